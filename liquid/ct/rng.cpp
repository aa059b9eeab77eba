#include "liquid/ct/rng.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace corvanta::liquid::ct {
namespace {

// HMAC-SHA256 with a 32-byte key over the concatenation of up to three parts. The parts
// are gathered in a buffer sized by their (public) lengths, which is wiped afterwards.
void hmac(std::uint8_t* out, const std::uint8_t* key, base::ByteSpan a, base::ByteSpan b = {},
          base::ByteSpan c = {})
{
    std::vector<std::uint8_t> data;
    data.reserve(a.size() + b.size() + c.size());
    data.insert(data.end(), a.begin(), a.end());
    data.insert(data.end(), b.begin(), b.end());
    data.insert(data.end(), c.begin(), c.end());
    std::uint8_t digest[32];
    unsigned len = 0;
    HMAC(EVP_sha256(), key, 32, data.data(), data.size(), digest, &len);
    if (!data.empty()) OPENSSL_cleanse(data.data(), data.size());
    std::memcpy(out, digest, 32);
    OPENSSL_cleanse(digest, sizeof digest);
}

}  // namespace

HmacDrbg::HmacDrbg(base::ByteSpan seed)
{
    std::fill_n(m_value.data(), 32, std::uint8_t{0x01});
    std::fill_n(m_key.data(), 32, std::uint8_t{0x00});
    static constexpr std::uint8_t zero[1] = {0x00};
    static constexpr std::uint8_t one[1] = {0x01};
    hmac(m_key.data(), m_key.data(), m_value.span(), zero, seed);
    hmac(m_value.data(), m_key.data(), m_value.span());
    hmac(m_key.data(), m_key.data(), m_value.span(), one, seed);
    hmac(m_value.data(), m_key.data(), m_value.span());
}

void HmacDrbg::generate(std::span<std::uint8_t, 32> out)
{
    if (m_drawn) {
        static constexpr std::uint8_t zero[1] = {0x00};
        hmac(m_key.data(), m_key.data(), m_value.span(), zero);
        hmac(m_value.data(), m_key.data(), m_value.span());
    }
    hmac(m_value.data(), m_key.data(), m_value.span());
    std::memcpy(out.data(), m_value.data(), 32);
    m_drawn = true;
}

}  // namespace corvanta::liquid::ct
