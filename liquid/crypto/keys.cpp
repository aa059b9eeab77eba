/*
 * Wraps libsecp256k1 keys and signatures in types that check outside input when they are built, so
 * later operations can treat a failure on a held key as a bug and abort. A PrivateKey is a 32-byte
 * scalar that passed the range check or came from a successful tweak; public and x-only keys are
 * derived from it or parsed. The signing, verification, recovery and key agreement functions take
 * these types and share one context, created on first use. Bad input, rejected tweaks and a
 * failing random source come back as results.
 */
#include "liquid/crypto/keys.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <secp256k1_ecdh.h>
#include <secp256k1_schnorrsig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace corvanta::liquid {
namespace {

using base::ErrorCode;
using base::fail;

// libsecp256k1 calls these only on API misuse (a null pointer) or internal failure:
// both are bugs in our code, never outside input.
void secp_abort(const char* message, void*)
{
    (void)message;
    std::abort();
}

secp256k1_context* make_context()
{
    secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    if (ctx == nullptr) std::abort();
    // Both callbacks are installed before the context is used for anything else, so misuse in
    // later calls ends in secp_abort.
    secp256k1_context_set_illegal_callback(ctx, secp_abort, nullptr);
    secp256k1_context_set_error_callback(ctx, secp_abort, nullptr);
    // Randomizing blinds the generator multiplications against side channels; without
    // a random source the context still works, only without that extra protection.
    base::Secret<32> seed;
    if (RAND_bytes(seed.data(), 32) == 1) {
        if (secp256k1_context_randomize(ctx, seed.data()) != 1) std::abort();
    }
    return ctx;
}

// Passes the pointer through unchanged; it compiles only where std::uint8_t is unsigned char.
const unsigned char* u8(const std::uint8_t* p) { return p; }

// Copies the shared point's x and the parity of y, so ecdh_point returns the compressed point.
int copy_point(unsigned char* out, const unsigned char* x32, const unsigned char* y32, void*)
{
    // The coordinates are big-endian, so the last byte of y holds its parity: even gives prefix
    // 0x02, odd gives 0x03.
    out[0] = static_cast<unsigned char>(0x02 | (y32[31] & 1));
    std::memcpy(out + 1, x32, 32);
    // A nonzero return tells secp256k1_ecdh that the output was produced; 0 would make the call
    // fail.
    return 1;
}

}  // namespace

// Initialization of the static is thread-safe, so concurrent first callers get the same context.
// It is handed out as const and stays alive until the process ends.
const secp256k1_context* secp_context()
{
    static secp256k1_context* const ctx = make_context();
    return ctx;
}

base::Result<void> random_fill(std::span<std::uint8_t> out)
{
    // Empty requests succeed without touching the random source, so they cannot fail.
    if (out.empty()) return {};
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        // A failed call may have written part of the buffer; wiping it keeps partial output from
        // being taken for random bytes.
        OPENSSL_cleanse(out.data(), out.size());
        return fail(ErrorCode::crypto, "random source failed");
    }
    return {};
}

// ---- PrivateKey ----

base::Result<PrivateKey> PrivateKey::from_secret(base::Secret<32> bytes)
{
    // A valid scalar is nonzero and below the group order. The aborts in later methods rely on
    // this check.
    if (secp256k1_ec_seckey_verify(secp_context(), bytes.data()) != 1) {
        return fail(ErrorCode::invalid_input, "invalid private key");
    }
    return PrivateKey{std::move(bytes)};
}

base::Result<PrivateKey> PrivateKey::from_bytes(std::span<const std::uint8_t, 32> bytes)
{
    return from_secret(base::Secret<32>{bytes});
}

base::Result<PrivateKey> PrivateKey::generate()
{
    // Only an out-of-range scalar leads to another round; a failing random source returns at once,
    // so it cannot make the loop spin.
    for (;;) {
        base::Secret<32> bytes;
        auto filled = random_fill(bytes.mutable_span());
        if (!filled) return std::unexpected(filled.error());
        auto key = from_secret(std::move(bytes));
        // Out of range with probability about 2^-128.
        if (key) return key;
    }
}

PublicKey PrivateKey::public_key() const
{
    secp256k1_pubkey pub;
    if (secp256k1_ec_pubkey_create(secp_context(), &pub, m_key.data()) != 1) std::abort();
    return PublicKey::from_native(pub);
}

// Drops the parity of y, so callers that need it must go through public_key().x_only().
XOnlyPublicKey PrivateKey::x_only_public_key() const { return public_key().x_only().first; }

base::Result<PrivateKey> PrivateKey::tweak_add(std::span<const std::uint8_t, 32> tweak) const
{
    // The library tweaks in place, so the work is done on a clone and this key stays unchanged.
    base::Secret<32> out = m_key.clone();
    // Fails when the tweak is not below the group order or the sum is zero. On success the result
    // is a valid scalar again, so the new key skips from_secret.
    if (secp256k1_ec_seckey_tweak_add(secp_context(), out.data(), u8(tweak.data())) != 1) {
        return fail(ErrorCode::crypto, "invalid key tweak");
    }
    return PrivateKey{std::move(out)};
}

// Differs from tweak_add when the public point has an odd y: the secret is negated before the
// tweak is added. The result therefore belongs to the key that XOnlyPublicKey::tweak_add computes
// from the same tweak.
base::Result<PrivateKey> PrivateKey::x_only_tweak_add(std::span<const std::uint8_t, 32> tweak) const
{
    secp256k1_keypair pair;
    if (secp256k1_keypair_create(secp_context(), &pair, m_key.data()) != 1) std::abort();
    // The outcome is stored instead of returned at once, so the keypair, which contains the
    // secret, is wiped on success and on a rejected tweak alike.
    const bool ok = secp256k1_keypair_xonly_tweak_add(secp_context(), &pair, u8(tweak.data())) == 1;
    base::Secret<32> out;
    if (ok && secp256k1_keypair_sec(secp_context(), out.data(), &pair) != 1) std::abort();
    OPENSSL_cleanse(&pair, sizeof pair);
    if (!ok) return fail(ErrorCode::crypto, "invalid key tweak");
    return PrivateKey{std::move(out)};
}

// ---- PublicKey ----

base::Result<PublicKey> PublicKey::parse(base::ByteSpan bytes)
{
    secp256k1_pubkey pub;
    // libsecp256k1 also accepts the hybrid 0x06/0x07 form; nothing in Elements uses it.
    const bool standard = (bytes.size() == 33 && (bytes[0] == 0x02 || bytes[0] == 0x03)) ||
                          (bytes.size() == 65 && bytes[0] == 0x04);
    // The form test runs first and checks the size before the first byte, so an empty span is not
    // indexed. The library then checks that the encoding is a point on the curve.
    if (!standard || secp256k1_ec_pubkey_parse(secp_context(), &pub, bytes.data(), bytes.size()) != 1) {
        return fail(ErrorCode::invalid_input, "invalid public key");
    }
    return PublicKey{pub};
}

base::Result<PublicKey> PublicKey::from_hex(std::string_view text)
{
    auto bytes = base::from_hex(text);
    // The hex decoder's own error is replaced, so malformed text and a malformed key give the same
    // message.
    if (!bytes) return fail(ErrorCode::invalid_input, "invalid public key");
    return parse(*bytes);
}

base::Result<PublicKey> PublicKey::combine(std::span<const PublicKey> keys)
{
    // The library counts an empty list as misuse and would call the aborting callback, so it is
    // turned into an error here.
    if (keys.empty()) return fail(ErrorCode::invalid_input, "invalid public key sum");
    std::vector<const secp256k1_pubkey*> ptrs;
    ptrs.reserve(keys.size());
    // The library wants an array of pointers. They refer to the caller's keys and are used only
    // during this call.
    for (const auto& k : keys) ptrs.push_back(&k.m_key);
    secp256k1_pubkey sum;
    // Fails when the points cancel out, as a key and its negation do, because the point at
    // infinity is not a public key.
    if (secp256k1_ec_pubkey_combine(secp_context(), &sum, ptrs.data(), ptrs.size()) != 1) {
        return fail(ErrorCode::crypto, "invalid public key sum");
    }
    return PublicKey{sum};
}

CompressedKeyBytes PublicKey::compressed() const
{
    CompressedKeyBytes out{};
    // `len` carries the capacity in and the written size out; the buffer must hold the full 33
    // bytes, or the library reports misuse.
    std::size_t len = out.size();
    secp256k1_ec_pubkey_serialize(secp_context(), out.data(), &len, &m_key, SECP256K1_EC_COMPRESSED);
    return out;
}

UncompressedKeyBytes PublicKey::uncompressed() const
{
    UncompressedKeyBytes out{};
    std::size_t len = out.size();
    secp256k1_ec_pubkey_serialize(secp_context(), out.data(), &len, &m_key, SECP256K1_EC_UNCOMPRESSED);
    return out;
}

std::string PublicKey::to_hex() const { return base::to_hex(compressed()); }

base::Result<PublicKey> PublicKey::tweak_add(std::span<const std::uint8_t, 32> tweak) const
{
    secp256k1_pubkey out = m_key;
    // Adds tweak times the generator, so the result is the public key of PrivateKey::tweak_add
    // with the same tweak. It fails for a tweak outside the group order or a sum at infinity.
    if (secp256k1_ec_pubkey_tweak_add(secp_context(), &out, u8(tweak.data())) != 1) {
        return fail(ErrorCode::crypto, "invalid key tweak");
    }
    return PublicKey{out};
}

base::Result<PublicKey> PublicKey::tweak_mul(std::span<const std::uint8_t, 32> tweak) const
{
    secp256k1_pubkey out = m_key;
    // Multiplies the point itself by the tweak. Zero is rejected here, unlike in tweak_add, since
    // it would give the point at infinity.
    if (secp256k1_ec_pubkey_tweak_mul(secp_context(), &out, u8(tweak.data())) != 1) {
        return fail(ErrorCode::crypto, "invalid key tweak");
    }
    return PublicKey{out};
}

// Keeps x and flips the sign of y, so the compressed form changes only in its prefix byte.
PublicKey PublicKey::negate() const
{
    secp256k1_pubkey out = m_key;
    if (secp256k1_ec_pubkey_negate(secp_context(), &out) != 1) std::abort();
    return PublicKey{out};
}

// The flag is true when this key's y is odd. An x-only key stands for the even-y point, so the
// flag is what allows the original point to be rebuilt.
std::pair<XOnlyPublicKey, bool> PublicKey::x_only() const
{
    secp256k1_xonly_pubkey x;
    int parity = 0;
    if (secp256k1_xonly_pubkey_from_pubkey(secp_context(), &x, &parity, &m_key) != 1) std::abort();
    return {XOnlyPublicKey::from_native(x), parity == 1};
}

bool operator==(const PublicKey& a, const PublicKey& b)
{
    // The native struct is opaque and its bytes have no promised layout, so equality goes through
    // the library's comparison and not memcmp.
    return secp256k1_ec_pubkey_cmp(secp_context(), &a.m_key, &b.m_key) == 0;
}

// ---- XOnlyPublicKey ----

base::Result<XOnlyPublicKey> XOnlyPublicKey::parse(base::ByteSpan bytes)
{
    secp256k1_xonly_pubkey x;
    // The size is tested first because the parser reads 32 bytes without knowing the span's
    // length. It rejects an x that has no point on the curve.
    if (bytes.size() != 32 || secp256k1_xonly_pubkey_parse(secp_context(), &x, bytes.data()) != 1) {
        return fail(ErrorCode::invalid_input, "invalid x-only public key");
    }
    return XOnlyPublicKey{x};
}

Bytes32 XOnlyPublicKey::bytes() const
{
    Bytes32 out{};
    secp256k1_xonly_pubkey_serialize(secp_context(), out.data(), &m_key);
    return out;
}

// The sum is a full point that may have an odd y, so it is reduced to x-only form again. The
// returned flag is the parity of the tweaked point, not of this key.
base::Result<std::pair<XOnlyPublicKey, bool>> XOnlyPublicKey::tweak_add(std::span<const std::uint8_t, 32> tweak) const
{
    secp256k1_pubkey full;
    if (secp256k1_xonly_pubkey_tweak_add(secp_context(), &full, &m_key, u8(tweak.data())) != 1) {
        return fail(ErrorCode::crypto, "invalid key tweak");
    }
    return PublicKey::from_native(full).x_only();
}

// ---- EcdsaSignature ----

base::Result<EcdsaSignature> EcdsaSignature::from_compact(base::ByteSpan bytes)
{
    secp256k1_ecdsa_signature sig;
    const auto zero = [](base::ByteSpan half) {
        return std::all_of(half.begin(), half.end(), [](std::uint8_t b) { return b == 0; });
    };
    // The library's parser rejects halves at or above the group order but accepts zero, so zero is
    // tested here. The size test must stay first, as first() and last() need enough bytes.
    if (bytes.size() != 64 || zero(bytes.first(32)) || zero(bytes.last(32)) ||
        secp256k1_ecdsa_signature_parse_compact(secp_context(), &sig, bytes.data()) != 1) {
        return fail(ErrorCode::invalid_input, "invalid compact signature");
    }
    return EcdsaSignature{sig};
}

base::Result<EcdsaSignature> EcdsaSignature::from_der(base::ByteSpan sig)
{
    const auto bad = [] { return fail(ErrorCode::invalid_input, "invalid DER signature"); };
    // 0x30 len 0x02 rlen R 0x02 slen S, every length in one byte and exact.
    const std::size_t size = sig.size();
    // Six bytes of tags and lengths plus one byte for each integer make the minimum of 8; two
    // 33-byte integers make the maximum of 72.
    if (size < 8 || size > 72) return bad();
    if (sig[0] != 0x30 || sig[1] != size - 2) return bad();
    const std::size_t len_r = sig[3];
    // Shows that the length byte of S lies inside the input before the next line reads it.
    if (5 + len_r >= size) return bad();
    const std::size_t len_s = sig[5 + len_r];
    // The parts must fill the input exactly: two 32-byte integers need size 70, so trailing bytes
    // are refused.
    if (len_r + len_s + 6 != size) return bad();
    // `type_at` is the index of the integer's tag, and its content starts two bytes later. An
    // empty integer is refused before its first byte is read.
    const auto integer_ok = [&](std::size_t type_at, std::size_t len) {
        const std::size_t at = type_at + 2;
        if (sig[type_at] != 0x02 || len == 0) return false;
        if (sig[at] & 0x80) return false;                                      // negative
        if (len > 1 && sig[at] == 0x00 && !(sig[at + 1] & 0x80)) return false;  // not minimal
        return true;
    };
    // The tag of R is at 2 and that of S follows R's content: with a 32-byte R it is at 36.
    if (!integer_ok(2, len_r) || !integer_ok(4 + len_r, len_s)) return bad();

    std::array<std::uint8_t, 64> compact{};
    // Copies an integer right-aligned into its 32-byte half. A 31-byte S is written at offset 33,
    // and the zero at offset 32 remains as its leading byte.
    const auto put = [&](std::size_t at, std::size_t len, std::size_t out) {
        // One leading zero is allowed (sign padding); after it at most 32 bytes remain.
        if (len == 33) {
            if (sig[at] != 0) return false;
            ++at;
            --len;
        }
        if (len > 32) return false;
        std::memcpy(compact.data() + out + 32 - len, sig.data() + at, len);
        return true;
    };
    if (!put(4, len_r, 0) || !put(6 + len_r, len_s, 32)) return bad();
    // The group order and zero checks are left to from_compact; its message is replaced so that
    // DER callers see one error.
    auto parsed = from_compact(compact);
    if (!parsed) return bad();
    return parsed;
}

std::array<std::uint8_t, 64> EcdsaSignature::compact() const
{
    std::array<std::uint8_t, 64> out{};
    secp256k1_ecdsa_signature_serialize_compact(secp_context(), out.data(), &m_sig);
    return out;
}

base::Bytes EcdsaSignature::der() const
{
    // 72 bytes is the longest encoding, and the library reports the real length, to which the
    // buffer is then cut.
    base::Bytes out(72);
    std::size_t len = out.size();
    secp256k1_ecdsa_signature_serialize_der(secp_context(), out.data(), &len, &m_sig);
    out.resize(len);
    return out;
}

bool EcdsaSignature::is_low_s() const
{
    secp256k1_ecdsa_signature copy;
    // Normalizing returns 1 when it had to change a high S, so 0 means the signature was low
    // already. The copy is discarded.
    return secp256k1_ecdsa_signature_normalize(secp_context(), &copy, &m_sig) == 0;
}

EcdsaSignature EcdsaSignature::normalized() const
{
    secp256k1_ecdsa_signature copy;
    // The return value only tells whether S changed; `copy` is filled in both cases.
    secp256k1_ecdsa_signature_normalize(secp_context(), &copy, &m_sig);
    return EcdsaSignature{copy};
}

EcdsaSignature ecdsa_sign(const PrivateKey& key, const Digest32& digest)
{
    secp256k1_ecdsa_signature sig;
    // Null for the nonce function selects the library's deterministic default, so the same key and
    // digest give the same signature, with a low S.
    if (secp256k1_ecdsa_sign(secp_context(), &sig, digest.data(), key.secret().data(), nullptr, nullptr) != 1) {
        std::abort();  // only for an invalid key, which PrivateKey rules out
    }
    return EcdsaSignature::from_native(sig);
}

bool ecdsa_verify(const PublicKey& key, const Digest32& digest, const EcdsaSignature& sig)
{
    // The library accepts only low-S signatures here, so a high-S one fails unless the caller
    // passes normalized().
    return secp256k1_ecdsa_verify(secp_context(), &sig.native(), digest.data(), &key.native()) == 1;
}

std::array<std::uint8_t, 65> RecoverableSignature::to_bytes() const
{
    std::array<std::uint8_t, 65> out{};
    // Writes headers 31 to 34 for ids 0 to 3. from_bytes also takes 27 to 30, so a signature read
    // with header 27 is written back with 31.
    out[0] = static_cast<std::uint8_t>(31 + recovery_id);
    std::memcpy(out.data() + 1, compact.data(), 64);
    return out;
}

base::Result<RecoverableSignature> RecoverableSignature::from_bytes(base::ByteSpan bytes)
{
    if (bytes.size() != 65 || bytes[0] < 27 || bytes[0] > 34) {
        return fail(ErrorCode::invalid_input, "invalid recoverable signature");
    }
    RecoverableSignature sig;
    // Both header ranges map to the same ids: 27 and 31 give 0, 30 and 34 give 3.
    sig.recovery_id = static_cast<std::uint8_t>((bytes[0] - 27) & 3);
    std::memcpy(sig.compact.data(), bytes.data() + 1, 64);
    secp256k1_ecdsa_recoverable_signature native;
    // Parsed only to check the two halves against the group order; the compact bytes are what the
    // result keeps.
    if (secp256k1_ecdsa_recoverable_signature_parse_compact(secp_context(), &native, sig.compact.data(),
                                                            sig.recovery_id) != 1) {
        return fail(ErrorCode::invalid_input, "invalid recoverable signature");
    }
    return sig;
}

RecoverableSignature ecdsa_sign_recoverable(const PrivateKey& key, const Digest32& digest)
{
    secp256k1_ecdsa_recoverable_signature native;
    if (secp256k1_ecdsa_sign_recoverable(secp_context(), &native, digest.data(), key.secret().data(), nullptr,
                                         nullptr) != 1) {
        std::abort();  // only for an invalid key, which PrivateKey rules out
    }
    RecoverableSignature sig;
    int id = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(secp_context(), sig.compact.data(), &id, &native);
    sig.recovery_id = static_cast<std::uint8_t>(id);
    return sig;
}

base::Result<PublicKey> ecdsa_recover(const Digest32& digest, const RecoverableSignature& sig)
{
    secp256k1_ecdsa_recoverable_signature native;
    secp256k1_pubkey pub;
    // The id is tested first because the library treats a value above 3 as misuse and would abort
    // instead of failing.
    if (sig.recovery_id > 3 ||
        secp256k1_ecdsa_recoverable_signature_parse_compact(secp_context(), &native, sig.compact.data(),
                                                            sig.recovery_id) != 1 ||
        secp256k1_ecdsa_recover(secp_context(), &pub, &native, digest.data()) != 1) {
        return fail(ErrorCode::crypto, "cannot recover a public key from this signature");
    }
    return PublicKey::from_native(pub);
}

Digest32 signed_message_digest(std::string_view message)
{
    // The first byte, 0x18 or 24, is the length of the text after it. The literal is split because
    // the B would otherwise be read as another hex digit of the escape.
    static constexpr std::string_view PREFIX = "\x18" "Bitcoin Signed Message:\n";
    std::array<std::uint8_t, 9> length{};
    std::size_t n = 0;
    const std::uint64_t size = message.size();
    // Length prefix: below 0xfd one byte, otherwise a marker and a little-endian integer. Size 5
    // gives 05, and 300 gives fd 2c 01.
    if (size < 0xfd) {
        length[n++] = static_cast<std::uint8_t>(size);
    } else {
        const int width = size <= 0xffff ? 2 : size <= 0xffffffffULL ? 4 : 8;
        length[n++] = width == 2 ? 0xfd : width == 4 ? 0xfe : 0xff;
        for (int i = 0; i < width; ++i) length[n++] = static_cast<std::uint8_t>(size >> (8 * i));
    }
    Sha256 h;
    h.write(base::as_bytes(PREFIX)).write(base::ByteSpan{length.data(), n}).write(base::as_bytes(message));
    const auto once = h.finalize();
    return sha256(once);
}

base::Result<SchnorrSignature> schnorr_sign(const PrivateKey& key, const Digest32& message,
                                            const std::optional<Bytes32>& aux_rand)
{
    base::Secret<32> aux;
    // Passing aux_rand makes the signature reproducible; without it fresh random bytes are drawn,
    // and this is the only step that can return an error.
    if (aux_rand) {
        std::memcpy(aux.data(), aux_rand->data(), 32);
    } else {
        auto filled = random_fill(aux.mutable_span());
        if (!filled) return std::unexpected(filled.error());
    }
    secp256k1_keypair pair;
    if (secp256k1_keypair_create(secp_context(), &pair, key.secret().data()) != 1) std::abort();
    SchnorrSignature sig{};
    const int ok = secp256k1_schnorrsig_sign32(secp_context(), sig.data(), message.data(), &pair, aux.data());
    // The keypair holds the secret, so it is wiped before the result of signing is looked at.
    OPENSSL_cleanse(&pair, sizeof pair);
    if (ok != 1) std::abort();
    return sig;
}

bool schnorr_verify(const XOnlyPublicKey& key, const Digest32& message, const SchnorrSignature& sig)
{
    return secp256k1_schnorrsig_verify(secp_context(), sig.data(), message.data(), message.size(), &key.native()) == 1;
}

base::Secret<32> ecdh_sha256(const PublicKey& peer, const PrivateKey& own)
{
    base::Secret<32> out;
    // Null for the hash function selects the library's default, SHA-256 of the compressed shared
    // point, which fills the 32 bytes.
    if (secp256k1_ecdh(secp_context(), out.data(), &peer.native(), own.secret().data(), nullptr, nullptr) != 1) {
        std::abort();  // only for an invalid scalar, which PrivateKey rules out
    }
    return out;
}

base::Secret<33> ecdh_point(const PublicKey& peer, const PrivateKey& own)
{
    base::Secret<33> out;
    // copy_point stands in for the hash, so the output is the shared point itself. The buffer must
    // be 33 bytes, one more than for ecdh_sha256, to hold the prefix.
    if (secp256k1_ecdh(secp_context(), out.data(), &peer.native(), own.secret().data(), copy_point, nullptr) != 1) {
        std::abort();
    }
    return out;
}

}  // namespace corvanta::liquid
