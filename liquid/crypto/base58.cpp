/*
 * Converts bytes to Base58 text and back, with or without a four-byte double-SHA256 checksum. Two
 * shared routines do the base conversion into buffers supplied by the caller, and the checksum is
 * added before encoding or checked and removed after decoding. The plain and secret variants run
 * the same steps. They differ in who owns the buffers: the secret ones reserve space up front and
 * wipe each buffer they hold before returning.
 */
#include "liquid/crypto/base58.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "liquid/crypto/hash.h"

namespace corvanta::liquid {
namespace {

constexpr std::string_view ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// Builds the inverse of ALPHABET at compile time: a character's code indexes its digit value 0 to
// 57, and -1 marks characters outside the alphabet.
constexpr std::array<std::int8_t, 128> make_reverse()
{
    std::array<std::int8_t, 128> r{};
    for (auto& v : r) v = -1;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) r[static_cast<std::size_t>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return r;
}
constexpr auto REVERSE = make_reverse();

// Both directions are schoolbook base conversion; inputs are at most a few hundred bytes.
void encode_into(base::ByteSpan data, std::string& out, base::Bytes& digits)
{
    std::size_t zeros = 0;
    while (zeros < data.size() && data[zeros] == 0) ++zeros;
    // Room for the worst case: 138/100 is slightly above log(256)/log(58), about 1.366, and the 1
    // makes up for rounding down. 82 bytes without leading zeros get 114 digits.
    digits.assign((data.size() - zeros) * 138 / 100 + 1, 0);  // log(256)/log(58)
    std::size_t length = 0;
    for (std::size_t i = zeros; i < data.size(); ++i) {
        unsigned carry = data[i];
        std::size_t j = 0;
        // Multiplies the number so far by 256 and adds the next byte, working from the last digit
        // forwards. It runs on past a zero carry until the digits already in use are all updated.
        // For the byte 255, 255 = 4 * 58 + 23 gives the digits 4 and 23, hence "5Q".
        for (auto it = digits.rbegin(); (carry != 0 || j < length) && it != digits.rend(); ++it, ++j) {
            carry += 256u * *it;
            *it = static_cast<std::uint8_t>(carry % 58);
            carry /= 58;
        }
        length = j;
    }
    auto it = digits.begin() + static_cast<std::ptrdiff_t>(digits.size() - length);
    while (it != digits.end() && *it == 0) ++it;
    // Leading zero bytes add nothing to the number, so they are written separately as '1'
    // characters: the bytes 00 ff become "15Q".
    out.assign(zeros, '1');
    out.reserve(zeros + static_cast<std::size_t>(digits.end() - it));
    for (; it != digits.end(); ++it) out.push_back(ALPHABET[*it]);
}

base::Result<void> decode_into(std::string_view text, base::Bytes& out)
{
    std::size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == '1') ++zeros;
    base::Bytes b256((text.size() - zeros) * 733 / 1000 + 1, 0);  // log(58)/log(256)
    std::size_t length = 0;
    for (std::size_t i = zeros; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The range test must come first, because the table has only 128 entries.
        if (c >= 128 || REVERSE[c] < 0) {
            // Part of a secret may already be decoded here, so the scratch buffer is wiped on this
            // path too.
            OPENSSL_cleanse(b256.data(), b256.size());
            return base::fail(base::ErrorCode::invalid_input, "invalid base58 character");
        }
        unsigned carry = static_cast<unsigned>(REVERSE[c]);
        std::size_t j = 0;
        // The same scheme in the other direction: times 58 plus the next digit. "5Q" gives 4, then
        // 4 * 58 + 23 = 255.
        for (auto it = b256.rbegin(); (carry != 0 || j < length) && it != b256.rend(); ++it, ++j) {
            carry += 58u * *it;
            *it = static_cast<std::uint8_t>(carry % 256);
            carry /= 256;
        }
        length = j;
    }
    auto it = b256.begin() + static_cast<std::ptrdiff_t>(b256.size() - length);
    while (it != b256.end() && *it == 0) ++it;
    out.assign(zeros, 0);
    out.insert(out.end(), it, b256.end());
    OPENSSL_cleanse(b256.data(), b256.size());
    return {};
}

// Uses OPENSSL_cleanse because the compiler may drop a plain memset on a buffer that is not read
// again. It covers size() bytes, not spare capacity.
void wipe(base::Bytes& b)
{
    if (!b.empty()) OPENSSL_cleanse(b.data(), b.size());
}
void wipe(std::string& s)
{
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
}

base::Bytes with_checksum(base::ByteSpan payload)
{
    base::Bytes full(payload.begin(), payload.end());
    const auto check = sha256d(payload);
    full.insert(full.end(), check.begin(), check.begin() + 4);
    return full;
}

base::Result<void> strip_checksum(base::Bytes& full)
{
    // Keeps the subtraction below from wrapping. Exactly four bytes are allowed and stand for an
    // empty payload.
    if (full.size() < 4) return base::fail(base::ErrorCode::invalid_input, "invalid base58 checksum");
    const std::size_t n = full.size() - 4;
    const auto check = sha256d(base::ByteSpan{full.data(), n});
    if (CRYPTO_memcmp(check.data(), full.data() + n, 4) != 0) {
        return base::fail(base::ErrorCode::invalid_input, "invalid base58 checksum");
    }
    // Must precede the resize: afterwards these bytes lie beyond size(), where a later wipe()
    // would not reach them.
    OPENSSL_cleanse(full.data() + n, 4);
    full.resize(n);
    return {};
}

}  // namespace

std::string base58_encode(base::ByteSpan data)
{
    std::string out;
    base::Bytes digits;
    encode_into(data, out, digits);
    return out;
}

base::Result<base::Bytes> base58_decode(std::string_view text)
{
    base::Bytes out;
    auto ok = decode_into(text, out);
    if (!ok) return std::unexpected(ok.error());
    return out;
}

std::string base58check_encode(base::ByteSpan payload) { return base58_encode(with_checksum(payload)); }

base::Result<base::Bytes> base58check_decode(std::string_view text)
{
    base::Bytes out;
    auto ok = decode_into(text, out);
    if (!ok) return std::unexpected(ok.error());
    auto stripped = strip_checksum(out);
    if (!stripped) return std::unexpected(stripped.error());
    return out;
}

base::SecretBytes base58check_encode_secret(base::ByteSpan payload)
{
    base::Bytes full = with_checksum(payload);
    base::Bytes digits;
    std::string text;
    // Base58 needs about 1.37 characters for each byte, so twice the size is ample.
    text.reserve(full.size() * 2);  // no reallocation leaves copies behind
    encode_into(full, text, digits);
    base::SecretBytes out{std::string_view{text}};
    wipe(full);
    wipe(digits);
    wipe(text);
    return out;
}

base::Result<base::SecretBytes> base58check_decode_secret(std::string_view text)
{
    base::Bytes full;
    // Decoding never yields more bytes than there are characters, so filling this buffer does not
    // reallocate and leave an unwiped copy behind.
    full.reserve(text.size());
    auto ok = decode_into(text, full);
    if (ok) ok = strip_checksum(full);
    if (!ok) {
        // After a checksum mismatch the buffer still holds the whole decoded secret; after a bad
        // character it is empty.
        wipe(full);
        return std::unexpected(ok.error());
    }
    base::SecretBytes out{base::ByteSpan{full}};
    wipe(full);
    return out;
}

}  // namespace corvanta::liquid
