/*
 * Provides one-shot digests, MACs, PBKDF2 and an incremental hasher on top of OpenSSL. SHA-256
 * work goes through low-level contexts, while SHA-512 and RIPEMD-160 share one EVP helper; the
 * double, tagged and 160-bit hashes are composed from these. Callers get no error value: a failed
 * EVP, HMAC or PBKDF2 call aborts the process.
 */
#include "liquid/crypto/hash.h"

#include "liquid/crypto/sha256_low_level.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdlib>

namespace corvanta::liquid {
namespace {

// OpenSSL reports failures of these digests only on allocation failure or a
// missing provider; neither is recoverable here.
[[noreturn]] void digest_failed() { std::abort(); }

// N must equal the digest size of `md`, since OpenSSL writes that many bytes into `out`; a
// differing reported length aborts.
template <std::size_t N>
std::array<std::uint8_t, N> evp_digest(const EVP_MD* md, base::ByteSpan data)
{
    std::array<std::uint8_t, N> out{};
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) digest_failed();
    return out;
}

const EVP_MD* ripemd160_md()
{
    // OpenSSL 3 keeps RIPEMD-160 in the default provider since 3.0.7; fetch it once.
    static EVP_MD* md = EVP_MD_fetch(nullptr, "RIPEMD160", nullptr);
    if (md == nullptr) digest_failed();
    return md;
}

}  // namespace

// SHA-256 is hashed through sha256_low_level.h (see there for why not EVP).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
Digest32 sha256(base::ByteSpan data)
{
    SHA256_CTX ctx;
    detail::sha256_init(ctx);
    detail::sha256_update(ctx, data);
    Digest32 out;
    detail::sha256_final(ctx, out);
    return out;
}

Digest32 hmac_sha256(base::ByteSpan key, base::ByteSpan data)
{
    Digest32 out;
    // The keyed object is a temporary, so its destructor wipes the key-derived states as soon as
    // the statement ends.
    detail::HmacSha256Key{key}.mac(out, {data});
    return out;
}
#pragma GCC diagnostic pop

Digest32 sha256d(base::ByteSpan data)
{
    const auto once = sha256(data);
    return sha256(once);
}

Digest64 sha512(base::ByteSpan data) { return evp_digest<64>(EVP_sha512(), data); }

Digest20 ripemd160(base::ByteSpan data) { return evp_digest<20>(ripemd160_md(), data); }

Digest20 hash160(base::ByteSpan data)
{
    const auto inner = sha256(data);
    return ripemd160(inner);
}

Digest64 hmac_sha512(base::ByteSpan key, base::ByteSpan data)
{
    Digest64 out{};
    unsigned int len = 0;
    // HMAC returns a pointer to its output, not a status code, so null is the failure signal.
    if (HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &len) ==
        nullptr)
        digest_failed();
    return out;
}

Digest32 tagged_hash(std::string_view tag, base::ByteSpan data)
{
    const auto tag_hash = sha256(base::as_bytes(tag));
    Sha256 h;
    // Two 32-byte tag hashes fill exactly one 64-byte block, so `data` starts on a block boundary.
    h.write(tag_hash).write(tag_hash).write(data);
    return h.finalize();
}

base::Secret<64> pbkdf2_hmac_sha512(base::ByteSpan password, base::ByteSpan salt, unsigned iterations)
{
    base::Secret<64> out;
    // The literal 64 is the output length and must stay equal to the size of `out`.
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha512(), 64,
                          out.data()) != 1)
        digest_failed();
    return out;
}

Digest32 sha256_midstate(std::span<const std::uint8_t, 64> block)
{
    // The low-level interface is the only way to get at the raw compression
    // function; it is deprecated in OpenSSL 3 but still provided.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    // Transform runs the compression alone: it neither counts the length nor pads, which is why
    // SHA256_Final is not used and the state words are read directly.
    SHA256_Transform(&ctx, block.data());
    Digest32 out{};
    for (int i = 0; i < 8; ++i) {
        const auto word = ctx.h[i];
        // Most significant byte first on any host: the word 0x01020304 is written as 01 02 03 04.
        out[4 * i] = static_cast<std::uint8_t>(word >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(word >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(word >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(word);
    }
    OPENSSL_cleanse(&ctx, sizeof ctx);
#pragma GCC diagnostic pop
    return out;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Defined here so that hash.h needs no OpenSSL header. The destructor clears the chaining state
// and any buffered input.
struct Sha256::State {
    SHA256_CTX ctx;
    State() { detail::sha256_init(ctx); }
    ~State() { OPENSSL_cleanse(&ctx, sizeof ctx); }
};

Sha256::Sha256() : m_state{std::make_unique<State>()} {}
// Destruction and moves are defined where State is complete, as unique_ptr needs the full type to
// delete it. A moved-from object has a null state and must be assigned before it is written again.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

Sha256& Sha256::write(base::ByteSpan data)
{
    detail::sha256_update(m_state->ctx, data);
    return *this;
}

Digest32 Sha256::finalize()
{
    Digest32 out;
    detail::sha256_final(m_state->ctx, out);
    return out;
}
#pragma GCC diagnostic pop

}  // namespace corvanta::liquid
