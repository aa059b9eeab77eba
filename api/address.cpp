// Encoding checks for Liquid address texts: base58check (plain and confidential) and
// bech32/bech32m (unconfidential segwit) or blech32/blech32m (confidential segwit).
// The network is not compared: the server may name addresses of any network.

#include <array>
#include <cstdint>
#include <string>

#include "api/types.h"
#include "liquid/crypto/hash.h"

namespace corvanta::api {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

constexpr std::string_view BASE58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
constexpr std::string_view BECH32 = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

bool base58check_ok(std::string_view text)
{
    auto payload = base58check_decode(text);
    // Plain P2PKH/P2SH: version + 20; confidential: prefix + version + 33-byte key + 20.
    return payload && (payload->size() == 21 || payload->size() == 55);
}

std::uint32_t bech32_polymod(const base::Bytes& v)
{
    constexpr std::array<std::uint32_t, 5> GEN{0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
    std::uint32_t c = 1;
    for (auto x : v) {
        const auto c0 = c >> 25;
        c = ((c & 0x1ffffff) << 5) ^ x;
        for (int i = 0; i < 5; ++i)
            if ((c0 >> i) & 1) c ^= GEN[static_cast<std::size_t>(i)];
    }
    return c;
}

std::uint64_t blech32_polymod(const base::Bytes& v)
{
    constexpr std::array<std::uint64_t, 5> GEN{0x7d52fba40bd886, 0x5e8dbf1a03950c, 0x1c3a3c74072a18, 0x385d72fa0e5139,
                                               0x7093e5a608865b};
    std::uint64_t c = 1;
    for (auto x : v) {
        const auto c0 = c >> 55;
        c = ((c & 0x7fffffffffffff) << 5) ^ x;
        for (int i = 0; i < 5; ++i)
            if ((c0 >> i) & 1) c ^= GEN[static_cast<std::size_t>(i)];
    }
    return c;
}

bool segwit_ok(std::string_view text)
{
    if (text.size() > 1000) return false;
    bool lower = false, upper = false;
    for (char c : text) {
        if (c < 33 || c > 126) return false;
        lower = lower || (c >= 'a' && c <= 'z');
        upper = upper || (c >= 'A' && c <= 'Z');
    }
    if (lower && upper) return false;
    std::string s{text};
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto sep = s.rfind('1');
    if (sep == std::string::npos || sep == 0) return false;
    const std::string hrp = s.substr(0, sep);
    const bool blech = hrp == "lq" || hrp == "tlq" || hrp == "el";
    const bool bech = hrp == "ex" || hrp == "tex" || hrp == "ert";
    if (!blech && !bech) return false;
    const std::size_t checksum = blech ? 12 : 6;
    base::Bytes values;
    for (char c : hrp) values.push_back(static_cast<std::uint8_t>(static_cast<unsigned char>(c) >> 5));
    values.push_back(0);
    for (char c : hrp) values.push_back(static_cast<std::uint8_t>(c & 31));
    std::size_t data_len = 0;
    for (std::size_t i = sep + 1; i < s.size(); ++i) {
        const auto d = BECH32.find(s[i]);
        if (d == std::string_view::npos) return false;
        values.push_back(static_cast<std::uint8_t>(d));
        ++data_len;
    }
    if (data_len < checksum + 1) return false;
    const auto version = values[values.size() - data_len];
    if (version > 16) return false;
    if (blech) {
        const auto m = blech32_polymod(values);
        return m == 1 || m == 0x455972a3350f7a1;
    }
    const auto m = bech32_polymod(values);
    return m == 1 || m == 0x2bc830a3;
}

}  // namespace

base::Result<base::Bytes> base58check_decode(std::string_view text)
{
    if (text.empty() || text.size() > 128) return std::unexpected(invalid("invalid base58 length"));
    base::Bytes num;  // big-endian base-256 accumulator
    for (char c : text) {
        const auto d = BASE58.find(c);
        if (d == std::string_view::npos) return std::unexpected(invalid("invalid base58 character"));
        unsigned carry = static_cast<unsigned>(d);
        for (auto it = num.rbegin(); it != num.rend(); ++it) {
            carry += 58u * *it;
            *it = static_cast<std::uint8_t>(carry & 0xff);
            carry >>= 8;
        }
        while (carry) {
            num.insert(num.begin(), static_cast<std::uint8_t>(carry & 0xff));
            carry >>= 8;
        }
    }
    std::size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == '1') ++zeros;
    base::Bytes bytes(zeros, 0);
    bytes.insert(bytes.end(), num.begin(), num.end());
    if (bytes.size() < 5) return std::unexpected(invalid("invalid base58 length"));
    const auto payload = base::ByteSpan{bytes.data(), bytes.size() - 4};
    const auto check = liquid::sha256d(payload);
    if (!std::equal(check.begin(), check.begin() + 4, bytes.end() - 4)) return std::unexpected(invalid("invalid base58 checksum"));
    bytes.resize(bytes.size() - 4);
    return bytes;
}

base::Result<Address> Address::parse(std::string_view text)
{
    if (!base58check_ok(text) && !segwit_ok(text)) return std::unexpected(invalid("invalid Liquid address"));
    Address a;
    a.m_text = std::string{text};
    return a;
}

}  // namespace corvanta::api
