/*
 * Decodes and encodes integers, CompactSize values and length-prefixed data over a byte buffer. On
 * the reading side, multi-byte reads go through take(), which checks the length and advances the
 * position, and the larger readers are built from the smaller ones, passing the first error up.
 * The writer mirrors these formats by appending to its own buffer.
 */
#include "liquid/tx/encoding.h"

#include <array>

namespace corvanta::liquid {

using base::ErrorCode;
using base::fail;
using base::Result;

namespace {
constexpr const char* TRUNCATED = "unexpected end of data";
}

Result<base::ByteSpan> ByteReader::take(std::size_t n)
{
    // Comparing n with what is left, instead of adding it to m_pos, keeps a huge n from wrapping
    // round and passing the test.
    if (n > remaining()) return fail(ErrorCode::invalid_input, TRUNCATED);
    auto out = m_data.subspan(m_pos, n);
    m_pos += n;
    return out;
}

Result<std::uint8_t> ByteReader::u8()
{
    if (remaining() < 1) return fail(ErrorCode::invalid_input, TRUNCATED);
    return m_data[m_pos++];
}

Result<std::uint32_t> ByteReader::u32_le()
{
    auto s = take(4);
    if (!s) return std::unexpected(s.error());
    std::uint32_t v = 0;
    // Starts at the last byte, the most significant one, and shifts it up: 01 02 00 00 gives
    // 0x0201, or 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | (*s)[static_cast<std::size_t>(i)];
    return v;
}

Result<std::uint64_t> ByteReader::u64_le()
{
    auto s = take(8);
    if (!s) return std::unexpected(s.error());
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | (*s)[static_cast<std::size_t>(i)];
    return v;
}

Result<std::uint64_t> ByteReader::u64_be()
{
    auto s = take(8);
    if (!s) return std::unexpected(s.error());
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) v = (v << 8) | (*s)[i];
    return v;
}

// The first byte is the value itself below 0xfd, otherwise it selects a 2, 4 or 8 byte integer.
// Each wide form has a minimum, so a number has one accepted encoding: fd 00 01 is 256, while fd
// fc 00 is refused because 252 fits in one byte.
Result<std::uint64_t> ByteReader::compact_size()
{
    auto first = u8();
    if (!first) return std::unexpected(first.error());
    std::uint64_t v = *first;
    std::uint64_t minimum = 0;
    if (*first == 0xfd) {
        auto s = take(2);
        if (!s) return std::unexpected(s.error());
        v = static_cast<std::uint64_t>((*s)[0]) | (static_cast<std::uint64_t>((*s)[1]) << 8);
        minimum = 0xfd;
    } else if (*first == 0xfe) {
        auto r = u32_le();
        if (!r) return std::unexpected(r.error());
        v = *r;
        minimum = 0x10000;
    } else if (*first == 0xff) {
        auto r = u64_le();
        if (!r) return std::unexpected(r.error());
        v = *r;
        // Values that reach this minimum are above MAX_COMPACT_SIZE, so the 9-byte form never
        // succeeds; the minimum only decides which error is given.
        minimum = 0x100000000ULL;
    }
    if (v < minimum) return fail(ErrorCode::invalid_input, "non-canonical compact size");
    if (v > MAX_COMPACT_SIZE) return fail(ErrorCode::invalid_input, "compact size too large");
    return v;
}

Result<std::size_t> ByteReader::count(std::size_t min_element_size)
{
    auto n = compact_size();
    if (!n) return std::unexpected(n.error());
    // Dividing avoids the overflow a multiplication could have. With 10 bytes left and elements of
    // at least 4, 10 / 4 is 2, so a count of 3 is refused. A minimum of zero skips the check and
    // the division by zero.
    if (min_element_size > 0 && *n > remaining() / min_element_size) {
        return fail(ErrorCode::invalid_input, "count exceeds the remaining data");
    }
    return static_cast<std::size_t>(*n);
}

Result<base::Bytes> ByteReader::bytes(std::size_t n)
{
    auto s = take(n);
    if (!s) return std::unexpected(s.error());
    return base::Bytes(s->begin(), s->end());
}

Result<base::Bytes> ByteReader::var_bytes()
{
    auto n = compact_size();
    if (!n) return std::unexpected(n.error());
    return bytes(static_cast<std::size_t>(*n));
}

Result<std::vector<base::Bytes>> ByteReader::stack()
{
    // Even an empty item takes one length byte, so a minimum of 1 is right and bounds the
    // reserve() below by the input size.
    auto n = count(1);
    if (!n) return std::unexpected(n.error());
    std::vector<base::Bytes> items;
    items.reserve(*n);
    for (std::size_t i = 0; i < *n; ++i) {
        auto item = var_bytes();
        if (!item) return std::unexpected(item.error());
        items.push_back(std::move(*item));
    }
    return items;
}

void ByteWriter::u32_le(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64_le(std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::u64_be(std::uint64_t v)
{
    for (int i = 7; i >= 0; --i) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::compact_size(std::uint64_t v)
{
    if (v < 0xfd) {
        u8(static_cast<std::uint8_t>(v));
    } else if (v <= 0xffff) {
        u8(0xfd);
        // Low byte first: 515 is 0x0203 and becomes fd 03 02.
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    } else if (v <= 0xffffffffULL) {
        u8(0xfe);
        u32_le(static_cast<std::uint32_t>(v));
    } else {
        u8(0xff);
        u64_le(v);
    }
}

void ByteWriter::stack(const std::vector<base::Bytes>& items)
{
    compact_size(items.size());
    for (const auto& item : items) var_bytes(item);
}

// The thresholds must stay equal to those in ByteWriter::compact_size, or computed sizes will
// differ from the bytes written.
std::size_t compact_size_length(std::uint64_t v)
{
    if (v < 0xfd) return 1;
    if (v <= 0xffff) return 3;
    if (v <= 0xffffffffULL) return 5;
    return 9;
}

}  // namespace corvanta::liquid
