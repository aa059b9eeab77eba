/*
 * Converts bytes to lowercase hex and back, high digit first; decoding takes either case and
 * yields the whole result or an error.
 */
#include "base/bytes.h"

namespace corvanta::base {
namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative, so it cannot be mistaken for a digit value of 0 to 15.
    return -1;
}

}  // namespace

std::string to_hex(ByteSpan data)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.resize(data.size() * 2);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Byte 0xaf gives 'a' from its high four bits, then 'f' from the low four.
        out[2 * i] = DIGITS[data[i] >> 4];
        out[2 * i + 1] = DIGITS[data[i] & 0x0f];
    }
    return out;
}

Result<Bytes> from_hex(std::string_view text)
{
    // Empty text passes and decodes to no bytes.
    if (text.size() % 2 != 0) return fail(ErrorCode::invalid_input, "invalid hex string: odd length");
    Bytes out(text.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = hex_value(text[2 * i]);
        const int lo = hex_value(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return fail(ErrorCode::invalid_input, "invalid hex string: bad character");
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return out;
}

}  // namespace corvanta::base
