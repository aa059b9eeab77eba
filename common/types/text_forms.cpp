/*
 * Converts bytes to Base64 text and back, packing three bytes or four symbols at a time into one
 * 32-bit word. The decoder accepts exactly the texts the encoder can produce, so each byte string
 * has a single valid text. It stops at the first bad group and returns an error instead of partial
 * output.
 */
#include "common/types/text_forms.h"

#include <array>

namespace corvanta::common::types {
namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of ALPHABET: 'A' gives 0, 'a' 26, '0' 52. Anything else gives -1, '=' included, so the
// decoder has to deal with padding before calling it.
int symbol_value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }
}  // namespace

std::string base64_encode(base::ByteSpan data)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        for (int s = 18; s >= 0; s -= 6) out.push_back(ALPHABET[(v >> s) & 63]);
    }
    const std::size_t rest = data.size() - i;
    // One leftover byte becomes two symbols and "==", two become three symbols and "=": "M"
    // encodes to "TQ==", "Ma" to "TWE=".
    if (rest > 0) {
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        out.push_back(ALPHABET[(v >> 18) & 63]);
        out.push_back(ALPHABET[(v >> 12) & 63]);
        out.push_back(rest == 2 ? ALPHABET[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

base::Result<base::Bytes> base64_decode(std::string_view text)
{
    // Empty text passes this test and decodes to no bytes.
    if (text.size() % 4 != 0) return std::unexpected(invalid("Invalid input length"));
    base::Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::array<int, 4> v{};
        int pad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=') {
                // Padding only in the last group, only in its last two places, and contiguous.
                if (!last || j < 2) return std::unexpected(invalid("Invalid padding"));
                ++pad;
                v[j] = 0;
                continue;
            }
            // A symbol after '=' in the same group, as in "TQ=A".
            if (pad > 0) return std::unexpected(invalid("Invalid padding"));
            v[j] = symbol_value(c);
            if (v[j] < 0) {
                return std::unexpected(invalid("Invalid symbol " + std::to_string(static_cast<unsigned char>(c)) +
                                               ", offset " + std::to_string(i + j) + "."));
            }
        }
        const std::uint32_t w = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) |
                                (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        // Canonical form: the bits that padding throws away must be zero.
        if ((pad == 1 && (w & 0xff) != 0) || (pad == 2 && (w & 0xffff) != 0)) {
            // Index of the last real symbol: i + 2 with one '=', i + 1 with two. In "TR==" the R
            // is 17, whose low four bits 0001 belong to no byte, so the error names offset 1.
            const std::size_t at = i + 3 - static_cast<std::size_t>(pad);
            return std::unexpected(invalid("Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[at])) +
                                           ", offset " + std::to_string(at) + "."));
        }
        out.push_back(static_cast<std::uint8_t>(w >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(w >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(w));
    }
    return out;
}

}  // namespace corvanta::common::types
