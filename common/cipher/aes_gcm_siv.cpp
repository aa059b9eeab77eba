/*
 * Seals and opens messages with AES-256-GCM-SIV. Both directions derive two per-message keys from
 * the long-term key and the nonce: one drives the POLYVAL hash over associated data and plaintext,
 * the other encrypts that hash into the tag and produces the CTR keystream, which starts from the
 * tag. Sealing therefore needs the tag before it can encrypt, while opening has to decrypt first
 * and then recompute the tag to compare. Nothing here is random, so equal inputs give equal
 * output.
 */
#include "common/cipher/aes_gcm_siv.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

#include "common/log/panic_handler.h"

namespace corvanta::common::cipher {
namespace {

using Block = std::array<std::uint8_t, 16>;

// AES-256 in ECB mode on single blocks; the per-message keys are derived anew for
// every nonce, so a context lives only as long as one seal/open.
class Aes256 {
public:
    explicit Aes256(const std::uint8_t* key) : m_ctx{EVP_CIPHER_CTX_new()}
    {
        if (m_ctx == nullptr || EVP_EncryptInit_ex(m_ctx, EVP_aes_256_ecb(), nullptr, key, nullptr) != 1) {
            panic("AES-256 set-up failed");
        }
        EVP_CIPHER_CTX_set_padding(m_ctx, 0);
    }
    ~Aes256() { EVP_CIPHER_CTX_free(m_ctx); }
    // A copy would share the raw context pointer, and both destructors would free it.
    Aes256(const Aes256&) = delete;
    Aes256& operator=(const Aes256&) = delete;

    Block encrypt(const Block& in) const
    {
        Block out{};
        int len = 0;
        // ECB carries nothing over between updates, so one context serves any number of blocks,
        // and 16 bytes in give 16 out without a Final call.
        if (EVP_EncryptUpdate(m_ctx, out.data(), &len, in.data(), 16) != 1 || len != 16) panic("AES-256 block failed");
        return out;
    }

private:
    EVP_CIPHER_CTX* m_ctx;
};

// POLYVAL field element as two little-endian 64-bit halves (lo holds bytes 0..7).
struct Fe {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
};

Fe load(const std::uint8_t* p)
{
    Fe f;
    for (int i = 7; i >= 0; --i) f.lo = f.lo << 8 | p[i];
    for (int i = 15; i >= 8; --i) f.hi = f.hi << 8 | p[i];
    return f;
}

void store(const Fe& f, std::uint8_t* p)
{
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(f.lo >> (8 * i));
    for (int i = 0; i < 8; ++i) p[8 + i] = static_cast<std::uint8_t>(f.hi >> (8 * i));
}

// dot(a, b) = a * b * x^-128 in GF(2^128) mod x^128 + x^127 + x^126 + x^121 + 1.
// Bit-serial with masks instead of branches: the hash key is secret.
Fe dot(const Fe& a, const Fe& b)
{
    Fe acc;
    // The partial product added in round i is then divided by x 128 - i times, which yields both
    // the weight x^i and the overall x^-128 factor.
    for (int i = 0; i < 128; ++i) {
        const std::uint64_t bit = (i < 64 ? b.lo >> i : b.hi >> (i - 64)) & 1;
        // Bit 1 gives all ones and bit 0 gives zero, so the same two XORs run for either value.
        const std::uint64_t take = 0 - bit;
        acc.lo ^= a.lo & take;
        acc.hi ^= a.hi & take;
        // multiply by x^-1: shift right, folding the reduction in when bit 0 was set
        const std::uint64_t carry = 0 - (acc.lo & 1);
        // The low half must shift first, because it takes in bit 0 of the old high half.
        acc.lo = (acc.lo >> 1) | (acc.hi << 63);
        // x^-1 equals x^127 + x^126 + x^125 + x^120, which are bits 63, 62, 61 and 56 of hi. An
        // accumulator of 1 thus becomes lo = 0, hi = 0xe100000000000000.
        acc.hi = (acc.hi >> 1) ^ (carry & 0xe100000000000000ULL);
    }
    return acc;
}

class Polyval {
public:
    explicit Polyval(const std::uint8_t* key) : m_h{load(key)} {}

    // Each call zero-pads its own data to a block boundary: 20 bytes become two blocks, the second
    // with 4 data bytes and 12 zeros. Empty data absorbs nothing.
    void update_padded(base::ByteSpan data)
    {
        for (std::size_t off = 0; off < data.size(); off += 16) {
            std::uint8_t block[16] = {};
            std::memcpy(block, data.data() + off, std::min<std::size_t>(16, data.size() - off));
            absorb(block);
            OPENSSL_cleanse(block, sizeof block);
        }
    }
    void absorb(const std::uint8_t* block)
    {
        const Fe x = load(block);
        m_s.lo ^= x.lo;
        m_s.hi ^= x.hi;
        m_s = dot(m_s, m_h);
    }
    Block digest() const
    {
        Block out{};
        store(m_s, out.data());
        return out;
    }
    ~Polyval()
    {
        OPENSSL_cleanse(&m_h, sizeof m_h);
        OPENSSL_cleanse(&m_s, sizeof m_s);
    }

private:
    Fe m_h;
    Fe m_s;
};

struct MessageKeys {
    std::uint8_t auth[16];
    std::uint8_t enc[32];
    ~MessageKeys()
    {
        OPENSSL_cleanse(auth, sizeof auth);
        OPENSSL_cleanse(enc, sizeof enc);
    }
};

void derive_keys(const base::Secret<32>& key, std::span<const std::uint8_t, 12> nonce, MessageKeys& out)
{
    const Aes256 kgk{key.data()};
    for (std::uint32_t i = 0; i < 6; ++i) {
        // The index is a 32-bit little-endian number in bytes 0..3; it stays below 6, so the first
        // byte is enough. The nonce fills bytes 4..15.
        Block in{};
        in[0] = static_cast<std::uint8_t>(i);
        std::memcpy(in.data() + 4, nonce.data(), 12);
        Block block = kgk.encrypt(in);
        // Just the first 8 bytes of each block are used: blocks 0 and 1 form the 16-byte auth key,
        // blocks 2 to 5 the 32-byte enc key. Block 3, for instance, lands at enc + 8.
        std::uint8_t* dst = i < 2 ? out.auth + 8 * i : out.enc + 8 * (i - 2);
        std::memcpy(dst, block.data(), 8);
        OPENSSL_cleanse(block.data(), block.size());
    }
}

Block compute_tag(const MessageKeys& keys, const Aes256& enc, std::span<const std::uint8_t, 12> nonce,
                  base::ByteSpan plaintext, base::ByteSpan aad)
{
    Polyval pv{keys.auth};
    pv.update_padded(aad);
    pv.update_padded(plaintext);
    std::uint8_t lengths[16];
    const std::uint64_t aad_bits = static_cast<std::uint64_t>(aad.size()) * 8;
    const std::uint64_t pt_bits = static_cast<std::uint64_t>(plaintext.size()) * 8;
    for (int i = 0; i < 8; ++i) lengths[i] = static_cast<std::uint8_t>(aad_bits >> (8 * i));
    for (int i = 0; i < 8; ++i) lengths[8 + i] = static_cast<std::uint8_t>(pt_bits >> (8 * i));
    // Padding hides lengths: the plaintexts 01 and 01 00 fill the same block, and this final block
    // of bit counts tells them apart.
    pv.absorb(lengths);
    Block s = pv.digest();
    for (int i = 0; i < 12; ++i) s[i] ^= nonce[i];
    // The top bit is cleared here and set in ctr_xor, so a tag input can never equal a counter
    // block under the same key.
    s[15] &= 0x7f;
    Block tag = enc.encrypt(s);
    OPENSSL_cleanse(s.data(), s.size());
    return tag;
}

// CTR mode with a 32-bit little-endian counter in the first four bytes, which wraps.
void ctr_xor(const Aes256& enc, const Block& tag, base::ByteSpan in, std::uint8_t* out)
{
    Block counter = tag;
    counter[15] |= 0x80;
    std::uint32_t c = static_cast<std::uint32_t>(counter[0]) | static_cast<std::uint32_t>(counter[1]) << 8 |
                      static_cast<std::uint32_t>(counter[2]) << 16 | static_cast<std::uint32_t>(counter[3]) << 24;
    // XOR undoes itself, so this loop both encrypts and decrypts. The counter steps from
    // 0xffffffff to 0 without a carry into byte 4, and a short last block uses just the first n
    // keystream bytes.
    for (std::size_t off = 0; off < in.size(); off += 16) {
        for (int i = 0; i < 4; ++i) counter[i] = static_cast<std::uint8_t>(c >> (8 * i));
        Block stream = enc.encrypt(counter);
        const std::size_t n = std::min<std::size_t>(16, in.size() - off);
        for (std::size_t i = 0; i < n; ++i) out[off + i] = in[off + i] ^ stream[i];
        OPENSSL_cleanse(stream.data(), stream.size());
        ++c;
    }
}

}  // namespace

base::Bytes aes256_gcm_siv_seal(const base::Secret<32>& key, std::span<const std::uint8_t, GCM_SIV_NONCE_SIZE> nonce,
                                base::ByteSpan plaintext, base::ByteSpan aad)
{
    MessageKeys keys;
    derive_keys(key, nonce, keys);
    const Aes256 enc{keys.enc};
    const Block tag = compute_tag(keys, enc, nonce, plaintext, aad);
    base::Bytes out(plaintext.size() + GCM_SIV_TAG_SIZE);
    ctr_xor(enc, tag, plaintext, out.data());
    std::memcpy(out.data() + plaintext.size(), tag.data(), tag.size());
    return out;
}

std::optional<base::SecretBytes> aes256_gcm_siv_open(const base::Secret<32>& key,
                                                     std::span<const std::uint8_t, GCM_SIV_NONCE_SIZE> nonce,
                                                     base::ByteSpan sealed, base::ByteSpan aad)
{
    // Without this check the subtraction below would wrap around. Exactly 16 bytes is valid input:
    // an empty plaintext whose tag is still checked.
    if (sealed.size() < GCM_SIV_TAG_SIZE) return std::nullopt;
    const std::size_t n = sealed.size() - GCM_SIV_TAG_SIZE;
    Block tag{};
    std::memcpy(tag.data(), sealed.data() + n, tag.size());
    MessageKeys keys;
    derive_keys(key, nonce, keys);
    const Aes256 enc{keys.enc};
    base::SecretBytes plaintext{n};
    // The output is unauthenticated until the comparison below succeeds, so it must not leave this
    // function earlier.
    ctr_xor(enc, tag, sealed.first(n), plaintext.data());
    const Block expected = compute_tag(keys, enc, nonce, plaintext.span(), aad);
    // The comparison takes the same time wherever the first differing byte is, so timing does not
    // show how much of a tag matched.
    if (CRYPTO_memcmp(expected.data(), tag.data(), tag.size()) != 0) return std::nullopt;
    return plaintext;
}

}  // namespace corvanta::common::cipher
