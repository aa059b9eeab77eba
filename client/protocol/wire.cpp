/*
 * Moves values between bytes in the protocol buffer wire format and in-memory fields. The merge
 * functions check the wire type, pull bytes through a Reader that checks them against the end of
 * its range, and then store the result. Failure has two halves: the function returns false and the
 * Reader keeps the description, so callers return at once and the error is collected with
 * take_error. Encoding has no such checks: Writer trusts that the length functions sized the
 * buffer, so each length calculation here must match its writing counterpart byte for byte.
 */
#include "client/protocol/wire.h"

#include <bit>
#include <cstring>
#include <limits>

namespace corvanta::client::protocol::wire {

std::string_view wire_type_name(WireType type)
{
    switch (type) {
    case WireType::varint: return "varint";
    case WireType::fixed64: return "64-bit";
    case WireType::length_delimited: return "length-delimited";
    case WireType::start_group: return "start group";
    case WireType::end_group: return "end group";
    case WireType::fixed32: return "32-bit";
    }
    // Only a value cast from outside the enumeration gets here; read_key refuses wire types above
    // 5 before it casts.
    return "unknown";
}

// The constant false lets callers write `return fail(...)`. A second call replaces the earlier
// error together with its path.
bool Reader::fail(std::string description)
{
    m_error.emplace(std::move(description));
    return false;
}

// Called while the calls unwind, so the path grows from the innermost field outwards. Without a
// recorded error it adds nothing.
bool Reader::push(std::string_view message, std::string_view field)
{
    if (m_error) m_error->push(std::string{message}, std::string{field});
    return false;
}

// Hands the error over and clears it, so a second call yields the "internal decoder error"
// fallback. The read position is not rewound.
DecodeError Reader::take_error()
{
    DecodeError error = m_error ? std::move(*m_error) : DecodeError{"internal decoder error"};
    m_error.reset();
    return error;
}

// Takes seven bits per byte, lowest group first: 0xAC 0x02 gives 44 + (2 << 7) = 300. `value` is
// set only on success, but the position has moved past the bytes consumed even on failure.
bool Reader::read_varint(std::uint64_t& value)
{
    std::uint64_t result = 0;
    for (int i = 0; i < 10; ++i) {
        if (m_pos == m_end) return fail("invalid varint");
        const std::uint8_t byte = *m_pos++;
        // The tenth byte holds the 64th bit only.
        if (i == 9 && byte > 1) return fail("invalid varint");
        result |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
        if (byte < 0x80) {
            value = result;
            return true;
        }
    }
    return fail("invalid varint");
}

// Splits the key into field number and wire type: 0x0A is number 1, type 2. The order of the
// checks decides the message, so key 7 reports wire type 7 and not tag 0.
bool Reader::read_key(std::uint32_t& number, WireType& type)
{
    std::uint64_t key = 0;
    if (!read_varint(key)) return false;
    if (key > std::numeric_limits<std::uint32_t>::max()) return fail("invalid key value: " + std::to_string(key));
    const auto wire = static_cast<std::uint32_t>(key & 7);
    if (wire > 5) return fail("invalid wire type value: " + std::to_string(wire));
    const auto tag = static_cast<std::uint32_t>(key >> 3);
    if (tag == 0) return fail("invalid tag value: 0");
    number = tag;
    type = static_cast<WireType>(wire);
    return true;
}

bool Reader::read_length(std::size_t& length)
{
    std::uint64_t value = 0;
    if (!read_varint(value)) return false;
    // Compared as 64 bits before narrowing, so a huge length cannot shrink into a valid one.
    // Callers rely on this when they form pos() + length.
    if (value > remaining()) return fail("buffer underflow");
    length = static_cast<std::size_t>(value);
    return true;
}

bool Reader::read_fixed64(std::uint64_t& value)
{
    if (remaining() < 8) return fail("buffer underflow");
    std::uint64_t result = 0;
    // Assembles the little-endian value byte by byte, so neither host byte order nor alignment of
    // the input matters.
    for (int i = 0; i < 8; ++i) result |= static_cast<std::uint64_t>(m_pos[i]) << (8 * i);
    m_pos += 8;
    value = result;
    return true;
}

// The view points into the input and copies nothing, so it must not outlive that buffer.
bool Reader::read_bytes(std::string_view& bytes)
{
    std::size_t length = 0;
    if (!read_length(length)) return false;
    bytes = {reinterpret_cast<const char*>(m_pos), length};
    m_pos += length;
    return true;
}

bool Reader::skip(std::size_t count)
{
    if (count > remaining()) return fail("buffer underflow");
    m_pos += count;
    return true;
}

// A group carries no length, so its fields are parsed one by one until its end key; each nested
// group costs one unit of budget. A budget of 0 fails even for a scalar.
bool Reader::skip_field(WireType type, std::uint32_t number, int budget)
{
    if (budget == 0) return fail("recursion limit reached");
    switch (type) {
    case WireType::varint: {
        std::uint64_t ignored = 0;
        return read_varint(ignored);
    }
    case WireType::fixed64: return skip(8);
    case WireType::length_delimited: {
        std::uint64_t length = 0;
        if (!read_varint(length)) return false;
        if (length > remaining()) return fail("buffer underflow");
        return skip(static_cast<std::size_t>(length));
    }
    case WireType::start_group:
        for (;;) {
            std::uint32_t inner_number = 0;
            WireType inner_type{};
            if (!read_key(inner_number, inner_type)) return false;
            if (inner_type == WireType::end_group) {
                // The end key must repeat the opening number: 0x0B opens group 1 and 0x0C closes
                // it, while 0x14 would close group 2 and fails.
                if (inner_number != number) return fail("unexpected end group tag");
                return true;
            }
            if (!skip_field(inner_type, inner_number, budget - 1)) return false;
        }
    case WireType::end_group: return fail("unexpected end group tag");
    case WireType::fixed32: return skip(4);
    }
    return fail("invalid wire type value: " + std::to_string(static_cast<int>(type)));
}

bool Reader::expect(WireType found, WireType expected)
{
    if (found == expected) return true;
    return fail("invalid wire type: " + std::string{wire_type_name(found)} + " (expected " +
                std::string{wire_type_name(expected)} + ")");
}

// Decodes each sequence to its code point and then checks the range. E2 82 AC gives 0x20AC, above
// the three-byte minimum 0x800; C0 80 gives 0, below 0x80, and is refused. Empty text passes.
bool is_utf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const std::uint8_t c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t min = 0;
        std::uint32_t cp = 0;
        if ((c & 0xe0) == 0xc0) {
            extra = 1, min = 0x80, cp = c & 0x1fu;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2, min = 0x800, cp = c & 0x0fu;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3, min = 0x10000, cp = c & 0x07u;
        } else {
            return false;
        }
        // `end - p` counts the lead byte too, so a three-byte form (extra 2) needs at least 3
        // bytes left before p[2] may be read.
        if (static_cast<std::size_t>(end - p) <= extra) return false;
        for (std::size_t i = 1; i <= extra; ++i) {
            if ((p[i] & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        p += extra + 1;
    }
    return true;
}

namespace {

bool read_varint_field(std::uint64_t& value, WireType type, Reader& r)
{
    if (!r.expect(type, WireType::varint)) return false;
    return r.read_varint(value);
}

// `text` may already be set when the UTF-8 check fails, so callers must ignore it after false.
bool read_text(std::string_view& text, WireType type, Reader& r)
{
    if (!r.expect(type, WireType::length_delimited)) return false;
    if (!r.read_bytes(text)) return false;
    if (!is_utf8(text)) return r.fail("invalid string value: data is not UTF-8 encoded");
    return true;
}

}  // namespace

bool merge_value(std::int32_t& out, WireType type, Reader& r, int)
{
    std::uint64_t v = 0;
    if (!read_varint_field(v, type, r)) return false;
    // Keeps the low 32 bits without a range error: -1 arrives as ten bytes of sign extension and
    // becomes 0xFFFFFFFF, then -1 again.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return true;
}

bool merge_value(std::uint32_t& out, WireType type, Reader& r, int)
{
    std::uint64_t v = 0;
    if (!read_varint_field(v, type, r)) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

bool merge_value(std::int64_t& out, WireType type, Reader& r, int)
{
    std::uint64_t v = 0;
    if (!read_varint_field(v, type, r)) return false;
    out = static_cast<std::int64_t>(v);
    return true;
}

bool merge_value(std::uint64_t& out, WireType type, Reader& r, int)
{
    return read_varint_field(out, type, r);
}

bool merge_value(bool& out, WireType type, Reader& r, int)
{
    std::uint64_t v = 0;
    if (!read_varint_field(v, type, r)) return false;
    // Tests all 64 bits, so 1 << 32 is true although narrowing it to 32 bits first would give 0.
    out = v != 0;
    return true;
}

bool merge_value(double& out, WireType type, Reader& r, int)
{
    if (!r.expect(type, WireType::fixed64)) return false;
    std::uint64_t bits = 0;
    if (!r.read_fixed64(bits)) return false;
    out = std::bit_cast<double>(bits);
    return true;
}

// A repeated occurrence replaces the text, and a failed one clears it, so no older value survives
// a bad field.
bool merge_value(std::string& out, WireType type, Reader& r, int)
{
    std::string_view text;
    if (!read_text(text, type, r)) {
        out.clear();
        return false;
    }
    out.assign(text);
    return true;
}

// Same rules as for std::string, but the text goes from the input view straight into SecretBytes
// without an ordinary string in between.
bool merge_value(base::SecretBytes& out, WireType type, Reader& r, int)
{
    std::string_view text;
    if (!read_text(text, type, r)) {
        out.wipe();
        return false;
    }
    out = base::SecretBytes{text};
    return true;
}

// Each call reads one map entry, laid out like a nested message with the key as field 1 and the
// value as field 2, in either order. Other fields are skipped.
bool merge_map(std::map<std::string, double>& out, WireType type, Reader& r, int budget)
{
    if (!r.expect(type, WireType::length_delimited)) return false;
    if (budget == 0) return r.fail("recursion limit reached");
    std::size_t length = 0;
    if (!r.read_length(length)) return false;
    const std::uint8_t* limit = r.pos() + length;
    // An entry without key or value stands for the empty key or 0.0.
    std::string key;
    double value = 0.0;
    while (r.pos() < limit) {
        std::uint32_t number = 0;
        WireType inner{};
        if (!r.read_key(number, inner)) return false;
        bool ok = false;
        if (number == 1) {
            ok = merge_value(key, inner, r, budget - 1);
        } else if (number == 2) {
            ok = merge_value(value, inner, r, budget - 1);
        } else {
            ok = r.skip_field(inner, number, budget - 1);
        }
        if (!ok) return false;
        // Inner reads are bounded by the whole input, not by this entry, so an overrun into the
        // following bytes shows up only here.
        if (r.pos() > limit) return r.fail("delimited length exceeded");
    }
    // Inserted only after the whole entry was read; a later entry with the same key replaces the
    // earlier value.
    out.insert_or_assign(std::move(key), value);
    return true;
}

void Writer::bytes(const std::uint8_t* data, std::size_t size)
{
    // An empty source may have a null pointer, which memcpy must not be given even for size 0.
    if (size == 0) return;
    std::memcpy(m_pos, data, size);
    m_pos += size;
}

void write_value(Writer& w, double v) { w.fixed64(std::bit_cast<std::uint64_t>(v)); }

namespace {

// The tags are 10 and 17, both below 0x80, so each takes the single byte that entry_len counts for
// it.
constexpr std::uint32_t ENTRY_KEY_TAG = (1u << 3) | 2u;
constexpr std::uint32_t ENTRY_VALUE_TAG = (2u << 3) | 1u;

// Key "USD" with 1.5 takes 1 + (1 + 3) + (1 + 8) = 14 bytes; an empty key with 0.0 takes none.
std::size_t entry_len(const std::string& key, double value)
{
    std::size_t n = 0;
    if (!key.empty()) n += 1 + value_len(key);
    // Zero of either sign is the default and left out; NaN is written.
    if (value != 0.0) n += 1 + 8;
    return n;
}

}  // namespace

std::size_t field_len(std::uint32_t key, const std::map<std::string, double>& map)
{
    std::size_t n = 0;
    for (const auto& [k, v] : map) {
        const std::size_t entry = entry_len(k, v);
        n += varint_len(key) + varint_len(entry) + entry;
    }
    return n;
}

// Must apply the same omission tests as entry_len, or the written length would be wrong. An entry
// with empty key and 0.0 is still written, as key and length 0, and merge_map restores it.
void write_field(Writer& w, std::uint32_t key, const std::map<std::string, double>& map)
{
    for (const auto& [k, v] : map) {
        w.varint(key);
        w.varint(entry_len(k, v));
        if (!k.empty()) {
            w.varint(ENTRY_KEY_TAG);
            write_value(w, k);
        }
        if (v != 0.0) {
            w.varint(ENTRY_VALUE_TAG);
            write_value(w, v);
        }
    }
}

}  // namespace corvanta::client::protocol::wire
