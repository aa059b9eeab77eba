/*
 * Reads and writes single CBOR items over a byte buffer. Reader makes one forward pass, decoding a
 * head and then its payload, and calls itself for the children of arrays and maps; read() starts
 * it and insists that all input is used. The write functions append to the caller's buffer and
 * share head(), which picks the shortest length form. For containers they write only the head, so
 * the caller must follow with exactly the announced entries.
 */
#include "amp/cache/cbor.h"

namespace corvanta::amp::cbor {
namespace {

base::Result<Item> truncated() { return base::fail(base::ErrorCode::invalid_input, "unexpected end of CBOR data"); }

// m_pos never passes the end of m_data, so the remaining size can be computed by subtraction
// without wrapping.
class Reader {
public:
    Reader(base::ByteSpan data, int limit) : m_data{data}, m_limit{limit} {}

    base::Result<Item> item(int depth)
    {
        if (m_pos >= m_data.size()) return truncated();
        const std::uint8_t head = m_data[m_pos++];
        const auto major = static_cast<std::uint8_t>(head >> 5);
        const auto info = static_cast<std::uint8_t>(head & 0x1f);
        std::uint64_t arg = info;
        if (info == 24 || info == 25 || info == 26 || info == 27) {
            // Info 24 to 27 means 1, 2, 4 or 8 argument bytes follow, most significant first. The
            // bytes 19 01 f4 (hex) have major 0 and info 25, so two bytes are read and give 500.
            const std::size_t width = std::size_t{1} << (info - 24);
            if (m_data.size() - m_pos < width) return truncated();
            arg = 0;
            for (std::size_t k = 0; k < width; ++k) arg = (arg << 8) | m_data[m_pos++];
        } else if (info >= 28) {
            return base::fail(base::ErrorCode::invalid_input, "unsupported CBOR length encoding");
        }
        Item out;
        switch (major) {
        case 0:
            out.kind = Kind::uint;
            out.number = arg;
            return out;
        case 1:
            out.kind = Kind::negint;
            out.number = arg;
            return out;
        case 2:
        case 3:
            // The length is compared as 64 bits against what is left, so the narrowing casts below
            // cannot lose anything.
            if (m_data.size() - m_pos < arg) return truncated();
            out.kind = major == 2 ? Kind::bytes : Kind::text;
            out.data.assign(reinterpret_cast<const char*>(m_data.data() + m_pos), static_cast<std::size_t>(arg));
            m_pos += static_cast<std::size_t>(arg);
            return out;
        case 4:
        case 5: {
            // Only containers count towards the limit: with a limit of 2, an array in an array is
            // accepted and a third level fails. This also bounds the recursion.
            if (depth + 1 > m_limit) return base::fail(base::ErrorCode::invalid_input, "nesting deeper than 256 levels");
            const std::uint64_t per = major == 4 ? 1 : 2;
            // Every child takes at least one byte, so with 5 bytes left a map can announce at most
            // 2 pairs. Dividing avoids the overflow that arg * per could cause.
            if (arg > (m_data.size() - m_pos) / per) return truncated();
            out.kind = major == 4 ? Kind::array : Kind::map;
            for (std::uint64_t k = 0; k < arg; ++k) {
                auto first = item(depth + 1);
                if (!first) return first;
                if (major == 4) {
                    out.items.push_back(std::move(*first));
                    continue;
                }
                auto second = item(depth + 1);
                if (!second) return second;
                // Pairs keep their input order and repeated keys are kept; judging them is left to
                // the caller.
                out.pairs.push_back(Pair{std::move(*first), std::move(*second)});
            }
            return out;
        }
        case 6: return base::fail(base::ErrorCode::invalid_input, "CBOR tags are not used here");
        default:
            if (info == 20 || info == 21) {
                out.kind = Kind::boolean;
                out.flag = info == 21;
            } else if (info == 22) {
                out.kind = Kind::null;
            } else {
                // Floats and other simple values land here. Their argument bytes are already
                // consumed, so reading continues correctly, but the value is not kept.
                out.kind = Kind::other;
            }
            return out;
        }
    }

    [[nodiscard]] bool at_end() const { return m_pos == m_data.size(); }

private:
    base::ByteSpan m_data;
    std::size_t m_pos = 0;
    int m_limit;
};

void head(base::Bytes& out, std::uint8_t major, std::uint64_t n)
{
    const auto m = static_cast<std::uint8_t>(major << 5);
    auto put = [&](std::uint8_t info, std::size_t width) {
        out.push_back(static_cast<std::uint8_t>(m | info));
        // Emits the highest byte first, the order Reader expects; k runs from width - 1 down to 0.
        for (std::size_t k = width; k-- > 0;) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
    };
    if (n < 24) {
        out.push_back(static_cast<std::uint8_t>(m | n));
    } else if (n <= 0xff) {
        put(24, 1);
    } else if (n <= 0xffff) {
        put(25, 2);
    } else if (n <= 0xffffffffU) {
        put(26, 4);
    } else {
        put(27, 8);
    }
}

}  // namespace

base::Result<Item> read(base::ByteSpan data, int depth_limit)
{
    Reader reader{data, depth_limit};
    auto item = reader.item(0);
    if (!item) return item;
    if (!reader.at_end()) return base::fail(base::ErrorCode::invalid_input, "trailing bytes after the CBOR item");
    return item;
}

void write_uint(base::Bytes& out, std::uint64_t n) { head(out, 0, n); }
void write_int(base::Bytes& out, std::int64_t n)
{
    if (n >= 0) return head(out, 0, static_cast<std::uint64_t>(n));
    // Stores -1 - n, so -5 becomes 4. Adding 1 before negating keeps the lowest i64 from
    // overflowing.
    head(out, 1, static_cast<std::uint64_t>(-(n + 1)));
}
void write_bytes(base::Bytes& out, base::ByteSpan data)
{
    head(out, 2, data.size());
    out.insert(out.end(), data.begin(), data.end());
}
void write_text(base::Bytes& out, std::string_view text)
{
    head(out, 3, text.size());
    out.insert(out.end(), text.begin(), text.end());
}
void write_array(base::Bytes& out, std::size_t count) { head(out, 4, count); }
// `count` is in pairs, so twice as many items must follow.
void write_map(base::Bytes& out, std::size_t count) { head(out, 5, count); }
// 0xf6 is major 7 with info 22, which Reader maps to Kind::null.
void write_null(base::Bytes& out) { out.push_back(0xf6); }

}  // namespace corvanta::amp::cbor
