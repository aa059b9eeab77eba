#include "liquid/ct/rng.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

// The block-level SHA-256 interface is deprecated in OpenSSL 3 but kept throughout 3.x;
// the EVP digest interface costs several times the hashing itself for inputs this
// short, and a range proof hashes some eight hundred blocks here.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace corvanta::liquid::ct {

// SHA-256 states after the key's inner (0x36) and outer (0x5c) padded blocks: every
// HMAC under one key starts from them, so it costs two compressions instead of four.
// Secret; wiped when the key changes and on destruction.
struct HmacDrbg::Keyed {
    SHA256_CTX inner;
    SHA256_CTX outer;

    void set_key(const std::uint8_t* key)
    {
        std::uint8_t pad[64];
        for (std::size_t i = 0; i < 64; ++i) pad[i] = static_cast<std::uint8_t>((i < 32 ? key[i] : 0) ^ 0x36);
        SHA256_Init(&inner);
        SHA256_Update(&inner, pad, sizeof pad);
        for (auto& b : pad) b = static_cast<std::uint8_t>(b ^ 0x36 ^ 0x5c);
        SHA256_Init(&outer);
        SHA256_Update(&outer, pad, sizeof pad);
        OPENSSL_cleanse(pad, sizeof pad);
    }

    // HMAC-SHA256 under the current key over the concatenation of up to three parts.
    // Constant time in: key and data contents.
    void hmac(std::uint8_t* out, base::ByteSpan a, base::ByteSpan b = {}, base::ByteSpan c = {}) const
    {
        SHA256_CTX ctx = inner;
        std::uint8_t digest[32];
        SHA256_Update(&ctx, a.data(), a.size());
        if (!b.empty()) SHA256_Update(&ctx, b.data(), b.size());
        if (!c.empty()) SHA256_Update(&ctx, c.data(), c.size());
        SHA256_Final(digest, &ctx);
        ctx = outer;
        SHA256_Update(&ctx, digest, sizeof digest);
        SHA256_Final(out, &ctx);
        OPENSSL_cleanse(digest, sizeof digest);
        OPENSSL_cleanse(&ctx, sizeof ctx);
    }

    ~Keyed() { OPENSSL_cleanse(this, sizeof *this); }
};

HmacDrbg::HmacDrbg(base::ByteSpan seed) : m_keyed{std::make_unique<Keyed>()}
{
    std::fill_n(m_value.data(), 32, std::uint8_t{0x01});
    std::fill_n(m_key.data(), 32, std::uint8_t{0x00});
    static constexpr std::uint8_t zero[1] = {0x00};
    static constexpr std::uint8_t one[1] = {0x01};
    m_keyed->set_key(m_key.data());
    m_keyed->hmac(m_key.data(), m_value.span(), zero, seed);
    m_keyed->set_key(m_key.data());
    m_keyed->hmac(m_value.data(), m_value.span());
    m_keyed->hmac(m_key.data(), m_value.span(), one, seed);
    m_keyed->set_key(m_key.data());
    m_keyed->hmac(m_value.data(), m_value.span());
}

HmacDrbg::~HmacDrbg() = default;

void HmacDrbg::generate(std::span<std::uint8_t, 32> out)
{
    if (m_drawn) {
        static constexpr std::uint8_t zero[1] = {0x00};
        m_keyed->hmac(m_key.data(), m_value.span(), zero);
        m_keyed->set_key(m_key.data());
        m_keyed->hmac(m_value.data(), m_value.span());
    }
    m_keyed->hmac(m_value.data(), m_value.span());
    std::memcpy(out.data(), m_value.data(), 32);
    m_drawn = true;
}

}  // namespace corvanta::liquid::ct
