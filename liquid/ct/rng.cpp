#include "liquid/ct/rng.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace corvanta::liquid::ct {
namespace {

// A range proof draws a hundred-odd blocks, three HMACs each; OpenSSL's one-shot HMAC
// looks the digest up on every call, so the digest is fetched once and one context is
// reused per stream.
const EVP_MD* sha256_md()
{
    static EVP_MD* md = [] {
        EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        if (fetched == nullptr) {
            std::fputs("rng: OpenSSL has no SHA256\n", stderr);
            std::abort();
        }
        return fetched;
    }();
    return md;
}

// HMAC-SHA256 with a 32-byte key over the concatenation of up to three parts.
// Constant time in: key and data contents.
void hmac(EVP_MD_CTX* ctx, std::uint8_t* out, const std::uint8_t* key, base::ByteSpan a, base::ByteSpan b = {},
          base::ByteSpan c = {})
{
    std::uint8_t pad[64];
    std::uint8_t inner[32];
    unsigned length = 0;
    for (std::size_t i = 0; i < 64; ++i) pad[i] = static_cast<std::uint8_t>((i < 32 ? key[i] : 0) ^ 0x36);
    EVP_DigestInit_ex(ctx, sha256_md(), nullptr);
    EVP_DigestUpdate(ctx, pad, 64);
    EVP_DigestUpdate(ctx, a.data(), a.size());
    if (!b.empty()) EVP_DigestUpdate(ctx, b.data(), b.size());
    if (!c.empty()) EVP_DigestUpdate(ctx, c.data(), c.size());
    EVP_DigestFinal_ex(ctx, inner, &length);
    for (std::size_t i = 0; i < 64; ++i) pad[i] = static_cast<std::uint8_t>(pad[i] ^ 0x36 ^ 0x5c);
    EVP_DigestInit_ex(ctx, sha256_md(), nullptr);
    EVP_DigestUpdate(ctx, pad, 64);
    EVP_DigestUpdate(ctx, inner, 32);
    EVP_DigestFinal_ex(ctx, out, &length);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(inner, sizeof inner);
}

}  // namespace

HmacDrbg::HmacDrbg(base::ByteSpan seed) : m_context{EVP_MD_CTX_new()}
{
    if (m_context == nullptr) {
        std::fputs("rng: out of memory\n", stderr);
        std::abort();
    }
    std::fill_n(m_value.data(), 32, std::uint8_t{0x01});
    std::fill_n(m_key.data(), 32, std::uint8_t{0x00});
    static constexpr std::uint8_t zero[1] = {0x00};
    static constexpr std::uint8_t one[1] = {0x01};
    hmac(m_context, m_key.data(), m_key.data(), m_value.span(), zero, seed);
    hmac(m_context, m_value.data(), m_key.data(), m_value.span());
    hmac(m_context, m_key.data(), m_key.data(), m_value.span(), one, seed);
    hmac(m_context, m_value.data(), m_key.data(), m_value.span());
}

HmacDrbg::~HmacDrbg() { EVP_MD_CTX_free(m_context); }

void HmacDrbg::generate(std::span<std::uint8_t, 32> out)
{
    if (m_drawn) {
        static constexpr std::uint8_t zero[1] = {0x00};
        hmac(m_context, m_key.data(), m_key.data(), m_value.span(), zero);
        hmac(m_context, m_value.data(), m_key.data(), m_value.span());
    }
    hmac(m_context, m_value.data(), m_key.data(), m_value.span());
    std::memcpy(out.data(), m_value.data(), 32);
    m_drawn = true;
}

}  // namespace corvanta::liquid::ct
