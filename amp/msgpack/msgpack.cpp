/*
 * Converts between MessagePack bytes, the Value tree and JSON, and renders values for logs and
 * error messages. Input goes through read, which runs a recursive Reader over the buffer and
 * accepts exactly one value; output goes through write, which walks the tree and appends to a byte
 * buffer with the single encoders that streaming callers can also use. The integer family seen on
 * input stays in the value's kind and decides the output form, so a signed 5 is written signed.
 * Header widths are not remembered: an overlong one is read, but the shortest is written.
 */
#include "amp/msgpack/msgpack.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "base/utf8.h"

namespace corvanta::amp::msgpack {
namespace {

base::Result<Value> truncated() { return base::fail(base::ErrorCode::invalid_input, "unexpected end of MessagePack data"); }

// A cursor over the input. m_pos never passes m_data.size(), because each advance follows a check
// of the bytes left; the unsigned subtractions of the two rely on that. After an error the
// position may lie inside a value, so reading cannot resume.
class Reader {
public:
    Reader(base::ByteSpan data, int depth_limit) : m_data{data}, m_limit{depth_limit} {}

    // Reads the value at the cursor, recursing through array and map. `depth` is the number of
    // containers around this value, 0 for the outermost. Heads that carry a small number or length
    // in their own bits are handled first, the rest by the switch.
    base::Result<Value> value(int depth)
    {
        if (m_pos >= m_data.size()) return truncated();
        const std::uint8_t head = m_data[m_pos++];
        if (head <= 0x7f) return Value::uint(head);
        // The byte is its own two's complement value: 0xff is -1 and 0xe0 is -32.
        if (head >= 0xe0) return Value::sint(static_cast<std::int8_t>(head));
        // The low bits hold the count: 0x83 is a map of 3 entries, and below, 0xa5 is a str of 5
        // bytes.
        if ((head & 0xf0) == 0x80) return map(head & 0x0f, depth);
        if ((head & 0xf0) == 0x90) return array(head & 0x0f, depth);
        if ((head & 0xe0) == 0xa0) return text(head & 0x1f, Kind::str);
        std::uint64_t n = 0;
        switch (head) {
        case 0xc0: return Value::nil();
        case 0xc2: return Value::boolean(false);
        case 0xc3: return Value::boolean(true);
        case 0xc4: case 0xc5: case 0xc6:
            // Consecutive heads double the width of the length, so the offset is a shift: 0xc5 -
            // 0xc4 = 1 gives 2 bytes. The other shifts in this switch work the same way.
            if (!number(std::size_t{1} << (head - 0xc4), n)) return truncated();
            return text(n, Kind::bin);
        case 0xc7: case 0xc8: case 0xc9:
            if (!number(std::size_t{1} << (head - 0xc7), n)) return truncated();
            return ext(n);
        case 0xca:
            if (!number(4, n)) return truncated();
            // bit_cast needs equal sizes, hence the narrowing to 32 bits first.
            return Value::f32(std::bit_cast<float>(static_cast<std::uint32_t>(n)));
        case 0xcb:
            if (!number(8, n)) return truncated();
            return Value::f64(std::bit_cast<double>(n));
        case 0xcc: case 0xcd: case 0xce: case 0xcf:
            if (!number(std::size_t{1} << (head - 0xcc), n)) return truncated();
            return Value::uint(n);
        case 0xd0:
            if (!number(1, n)) return truncated();
            // The cast to the narrow type restores the sign before widening: 0xd0 0xff reads n =
            // 255, which becomes -1. Going straight to 64 bits would give 255.
            return Value::sint(static_cast<std::int8_t>(n));
        case 0xd1:
            if (!number(2, n)) return truncated();
            return Value::sint(static_cast<std::int16_t>(n));
        case 0xd2:
            if (!number(4, n)) return truncated();
            return Value::sint(static_cast<std::int32_t>(n));
        case 0xd3:
            if (!number(8, n)) return truncated();
            return Value::sint(static_cast<std::int64_t>(n));
        case 0xd4: case 0xd5: case 0xd6: case 0xd7: case 0xd8:
            // The head itself fixes the size at 1, 2, 4, 8 or 16: 0xd8 - 0xd4 = 4 gives 16 bytes.
            return ext(std::size_t{1} << (head - 0xd4));
        case 0xd9: case 0xda: case 0xdb:
            if (!number(std::size_t{1} << (head - 0xd9), n)) return truncated();
            return text(n, Kind::str);
        case 0xdc: case 0xdd:
            // Arrays and maps have no 8-bit count, so the widths start at 2: 0xdc reads 2 bytes,
            // 0xdd reads 4.
            if (!number(std::size_t{2} << (head - 0xdc), n)) return truncated();
            return array(n, depth);
        case 0xde: case 0xdf:
            if (!number(std::size_t{2} << (head - 0xde), n)) return truncated();
            return map(n, depth);
        default:
            return base::fail(base::ErrorCode::invalid_input, "reserved MessagePack byte 0xc1");
        }
    }

    [[nodiscard]] bool at_end() const { return m_pos == m_data.size(); }

private:
    // Reads a big-endian number of `width` bytes, at most 8: the bytes 01 02 give 258. When too
    // few bytes are left it returns false with the cursor and `out` unchanged.
    bool number(std::size_t width, std::uint64_t& out)
    {
        if (m_data.size() - m_pos < width) return false;
        out = 0;
        for (std::size_t k = 0; k < width; ++k) out = (out << 8) | m_data[m_pos++];
        return true;
    }

    // Copies `size` bytes into a value of the given kind; str, bin and ext data share it. A size
    // of zero gives an empty value.
    base::Result<Value> text(std::uint64_t size, Kind kind)
    {
        // Compares with what is left instead of adding to m_pos, so a huge declared size cannot
        // wrap the sum.
        if (m_data.size() - m_pos < size) return truncated();
        Value v;
        v.kind = kind;
        v.bytes.assign(reinterpret_cast<const char*>(m_data.data() + m_pos), static_cast<std::size_t>(size));
        m_pos += static_cast<std::size_t>(size);
        return v;
    }

    base::Result<Value> ext(std::uint64_t size)
    {
        // The type byte sits between the length and the data and is not counted in the length: c7
        // 03 05 aa bb cc is type 5 with three data bytes.
        if (m_pos >= m_data.size()) return truncated();
        const auto type = static_cast<std::int8_t>(m_data[m_pos++]);
        auto data = text(size, Kind::ext);
        if (!data) return data;
        data->ext_type = type;
        return data;
    }

    base::Result<Value> array(std::uint64_t count, int depth)
    {
        // Bounds the recursion. With a limit of 1, [] is accepted, while the inner array of [[]]
        // arrives with depth 1 and is refused.
        if (depth + 1 > m_limit) return base::fail(base::ErrorCode::invalid_input, "depth limit exceeded");
        // Every element takes at least one byte: a count beyond the input is a lie.
        if (count > m_data.size() - m_pos) return truncated();
        Value v;
        v.kind = Kind::array;
        // The check above comes first so that the count reserved never exceeds the number of input
        // bytes left.
        v.items.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t k = 0; k < count; ++k) {
            auto item = value(depth + 1);
            if (!item) return item;
            v.items.push_back(std::move(*item));
        }
        return v;
    }

    base::Result<Value> map(std::uint64_t count, int depth)
    {
        if (depth + 1 > m_limit) return base::fail(base::ErrorCode::invalid_input, "depth limit exceeded");
        // An entry takes at least two bytes, one for the key and one for the value: 5 bytes left
        // allow at most 2 entries. Dividing avoids doubling the count.
        if (count > (m_data.size() - m_pos) / 2) return truncated();
        Value v;
        v.kind = Kind::map;
        v.entries.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t k = 0; k < count; ++k) {
            // A key may be of any kind, even a container. Repeated keys are kept as separate
            // entries; it is up to the consumer to refuse or merge them.
            auto key = value(depth + 1);
            if (!key) return key;
            auto item = value(depth + 1);
            if (!item) return item;
            v.entries.push_back(Entry{std::move(*key), std::move(*item)});
        }
        return v;
    }

    base::ByteSpan m_data;
    std::size_t m_pos = 0;
    int m_limit;
};

// Appends the low `width` bytes of n, highest first; bits above them are dropped, which the signed
// writers use to cut a negative number to its width. The loop tests k before decrementing it, so
// the unsigned counter ends after byte 0.
void put_be(base::Bytes& out, std::uint64_t n, std::size_t width)
{
    for (std::size_t k = width; k-- > 0;) out.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
}

// Writes the shortest length header of a family. fix_base has its low bits clear, so the size can
// be or-ed in: a 5-byte str gives 0xa5. A head8 of 0 means the family has no 8-bit form, so an
// array of 20 items becomes dc 00 14.
void put_sized(base::Bytes& out, std::size_t size, std::uint8_t fix_base, std::size_t fix_max,
               std::uint8_t head8, std::uint8_t head16, std::uint8_t head32)
{
    if (size <= fix_max) {
        out.push_back(static_cast<std::uint8_t>(fix_base | size));
    } else if (head8 != 0 && size <= 0xff) {
        out.push_back(head8);
        put_be(out, size, 1);
    } else if (size <= 0xffff) {
        out.push_back(head16);
        put_be(out, size, 2);
    } else {
        out.push_back(head32);
        put_be(out, size, 4);
    }
}

// Keeps a number in the signed family whatever its sign, so that it reads back as sint: 5 becomes
// d0 05, -1 the single byte ff, and -33, just outside the one-byte range, d0 df.
void write_signed_form(base::Bytes& out, std::int64_t n)
{
    if (n >= -32 && n < 0) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n >= INT8_MIN && n <= INT8_MAX) {
        out.push_back(0xd0);
        put_be(out, static_cast<std::uint8_t>(n), 1);
    } else if (n >= INT16_MIN && n <= INT16_MAX) {
        out.push_back(0xd1);
        put_be(out, static_cast<std::uint16_t>(n), 2);
    } else if (n >= INT32_MIN && n <= INT32_MAX) {
        out.push_back(0xd2);
        put_be(out, static_cast<std::uint32_t>(n), 4);
    } else {
        out.push_back(0xd3);
        put_be(out, static_cast<std::uint64_t>(n), 8);
    }
}

// Quotes and escapes through the JSON writer. Its default error handler throws on invalid UTF-8,
// which a received str may hold; `replace` substitutes the bad bytes.
std::string json_quoted(std::string_view s) { return nlohmann::json(std::string{s}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

// Out of line: a value's destructor needs `Entry` complete, which the header's
// declaration order cannot give an inline body.
Value Value::nil()
{
    return {};
}

namespace {

// A value of `kind` holding `v` in `member`.
template <typename T>
Value holding(Kind kind, T Value::*member, T v)
{
    Value out;
    out.kind = kind;
    out.*member = std::move(v);
    return out;
}

}  // namespace

Value Value::boolean(bool b) { return holding(Kind::boolean, &Value::flag, b); }
Value Value::uint(std::uint64_t n) { return holding(Kind::uint, &Value::u, n); }
Value Value::sint(std::int64_t n) { return holding(Kind::sint, &Value::i, n); }
Value Value::f32(float x) { return holding(Kind::f32, &Value::f, static_cast<double>(x)); }
Value Value::f64(double x) { return holding(Kind::f64, &Value::f, x); }
Value Value::str(std::string text) { return holding(Kind::str, &Value::bytes, std::move(text)); }
Value Value::bin(std::string data) { return holding(Kind::bin, &Value::bytes, std::move(data)); }
Value Value::ext(std::int8_t type, std::string data)
{
    auto v = holding(Kind::ext, &Value::bytes, std::move(data));
    v.ext_type = type;
    return v;
}
Value Value::array(std::vector<Value> items) { return holding(Kind::array, &Value::items, std::move(items)); }
Value Value::map(std::vector<Entry> entries) { return holding(Kind::map, &Value::entries, std::move(entries)); }

// The view points into `bytes`, so it must not outlive the value or a change to it. A str with
// invalid UTF-8 is refused just as a bin is. On false, `text` is left as it was.
bool Value::as_text(std::string_view& text) const
{
    if (kind != Kind::str && kind != Kind::bin) return false;
    if (base::utf8_error_position(bytes)) return false;
    text = bytes;
    return true;
}

// On false, `n` is left as it was.
bool Value::as_unsigned(std::uint64_t& n) const
{
    if (kind == Kind::uint) {
        n = u;
        return true;
    }
    if (kind == Kind::sint && i >= 0) {
        n = static_cast<std::uint64_t>(i);
        return true;
    }
    return false;
}

// Equality follows the wire family, so uint 5 and sint 5 differ, as do str and bin with the same
// bytes. Maps are equal only when their entries match in the same order.
bool operator==(const Value& a, const Value& b)
{
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Kind::nil: return true;
    case Kind::boolean: return a.flag == b.flag;
    case Kind::uint: return a.u == b.u;
    case Kind::sint: return a.i == b.i;
    case Kind::f32:
    // Comparing bits makes a NaN equal to itself and keeps 0.0 apart from -0.0.
    case Kind::f64: return std::bit_cast<std::uint64_t>(a.f) == std::bit_cast<std::uint64_t>(b.f);
    case Kind::str:
    case Kind::bin: return a.bytes == b.bytes;
    case Kind::ext: return a.ext_type == b.ext_type && a.bytes == b.bytes;
    case Kind::array: return a.items == b.items;
    case Kind::map: return a.entries == b.entries;
    }
    return false;
}

// Empty input is truncated input, not nil.
base::Result<Value> read(base::ByteSpan data, int depth_limit)
{
    Reader reader{data, depth_limit};
    auto value = reader.value(0);
    if (!value) return value;
    if (!reader.at_end()) return base::fail(base::ErrorCode::invalid_input, "trailing bytes after the MessagePack value");
    return value;
}

void write_nil(base::Bytes& out) { out.push_back(0xc0); }
void write_bool(base::Bytes& out, bool flag) { out.push_back(flag ? 0xc3 : 0xc2); }

// The boundaries in bytes: 127 is 7f, 128 is cc 80, 256 is cd 01 00.
void write_uint(base::Bytes& out, std::uint64_t n)
{
    if (n <= 0x7f) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n <= 0xff) {
        out.push_back(0xcc);
        put_be(out, n, 1);
    } else if (n <= 0xffff) {
        out.push_back(0xcd);
        put_be(out, n, 2);
    } else if (n <= 0xffffffffU) {
        out.push_back(0xce);
        put_be(out, n, 4);
    } else {
        out.push_back(0xcf);
        put_be(out, n, 8);
    }
}

// Unlike write on a sint value, a non-negative number leaves the signed family here: 5 becomes 05,
// not d0 05.
void write_int(base::Bytes& out, std::int64_t n)
{
    if (n >= 0) return write_uint(out, static_cast<std::uint64_t>(n));
    write_signed_form(out, n);
}

void write_f64(base::Bytes& out, double x)
{
    out.push_back(0xcb);
    put_be(out, std::bit_cast<std::uint64_t>(x), 8);
}

// 31 bytes still fit in the one-byte header bf; 32 bytes need d9 20.
void write_str(base::Bytes& out, std::string_view text)
{
    put_sized(out, text.size(), 0xa0, 31, 0xd9, 0xda, 0xdb);
    out.insert(out.end(), text.begin(), text.end());
}

// bin has no one-byte header, so put_sized does not fit; empty data is c4 00.
void write_bin(base::Bytes& out, std::string_view data)
{
    if (data.size() <= 0xff) {
        out.push_back(0xc4);
        put_be(out, data.size(), 1);
    } else if (data.size() <= 0xffff) {
        out.push_back(0xc5);
        put_be(out, data.size(), 2);
    } else {
        out.push_back(0xc6);
        put_be(out, data.size(), 4);
    }
    out.insert(out.end(), data.begin(), data.end());
}

// Writes the count alone. The caller must append exactly that many values after it, or that many
// key and value pairs after a map header; nothing here checks it.
void write_array_header(base::Bytes& out, std::size_t count) { put_sized(out, count, 0x90, 15, 0, 0xdc, 0xdd); }
void write_map_header(base::Bytes& out, std::size_t count) { put_sized(out, count, 0x80, 15, 0, 0xde, 0xdf); }

void write(const Value& value, base::Bytes& out)
{
    switch (value.kind) {
    case Kind::nil: return write_nil(out);
    case Kind::boolean: return write_bool(out, value.flag);
    case Kind::uint: return write_uint(out, value.u);
    // Not write_int, which would turn a non-negative sint into the unsigned form.
    case Kind::sint: return write_signed_form(out, value.i);
    case Kind::f32:
        out.push_back(0xca);
        // `f` holds the number widened to double; one that came from a float narrows back to the
        // same number.
        put_be(out, std::bit_cast<std::uint32_t>(static_cast<float>(value.f)), 4);
        return;
    case Kind::f64: return write_f64(out, value.f);
    case Kind::str: return write_str(out, value.bytes);
    case Kind::bin: return write_bin(out, value.bytes);
    case Kind::ext: {
        const std::size_t size = value.bytes.size();
        if (size == 1 || size == 2 || size == 4 || size == 8 || size == 16) {
            // countr_zero is the base-2 logarithm of these sizes: 1 gives d4, 16 gives d8. Other
            // sizes, zero included, take an explicit length.
            out.push_back(static_cast<std::uint8_t>(0xd4 + std::countr_zero(size)));
        } else if (size <= 0xff) {
            out.push_back(0xc7);
            put_be(out, size, 1);
        } else if (size <= 0xffff) {
            out.push_back(0xc8);
            put_be(out, size, 2);
        } else {
            out.push_back(0xc9);
            put_be(out, size, 4);
        }
        out.push_back(static_cast<std::uint8_t>(value.ext_type));
        out.insert(out.end(), value.bytes.begin(), value.bytes.end());
        return;
    }
    case Kind::array:
        write_array_header(out, value.items.size());
        for (const auto& item : value.items) write(item, out);
        return;
    case Kind::map:
        write_map_header(out, value.entries.size());
        for (const auto& entry : value.entries) {
            write(entry.key, out);
            write(entry.value, out);
        }
        return;
    }
}

base::Bytes write(const Value& value)
{
    base::Bytes out;
    write(value, out);
    return out;
}

std::string debug_text(const Value& value)
{
    switch (value.kind) {
    case Kind::nil: return "nil";
    case Kind::boolean: return value.flag ? "true" : "false";
    case Kind::uint: return std::to_string(value.u);
    case Kind::sint: return std::to_string(value.i);
    case Kind::f32:
    case Kind::f64: return fmt::format("{}", value.f);
    case Kind::str: return json_quoted(value.bytes);
    case Kind::bin: return "b\"" + base::to_hex(base::as_bytes(value.bytes)) + "\"";
    case Kind::ext: return fmt::format("ext({}, {})", value.ext_type, base::to_hex(base::as_bytes(value.bytes)));
    case Kind::array: {
        std::string out = "[";
        for (std::size_t k = 0; k < value.items.size(); ++k) out += (k ? ", " : "") + debug_text(value.items[k]);
        return out + "]";
    }
    case Kind::map: {
        std::string out = "{";
        for (std::size_t k = 0; k < value.entries.size(); ++k) {
            out += (k ? ", " : "") + debug_text(value.entries[k].key) + ": " + debug_text(value.entries[k].value);
        }
        return out + "}";
    }
    }
    // Reached only when the kind is none of the enumerators; the ends of the other switches over
    // Kind are alike.
    return {};
}

nlohmann::json to_json(const Value& value)
{
    switch (value.kind) {
    case Kind::nil: return nullptr;
    case Kind::boolean: return value.flag;
    case Kind::uint: return value.u;
    case Kind::sint: return value.i;
    case Kind::f32:
    case Kind::f64: return value.f;
    case Kind::str: return !base::utf8_error_position(value.bytes) ? nlohmann::json(value.bytes) : nlohmann::json(json_quoted(value.bytes));
    case Kind::bin:
    case Kind::ext: {
        auto out = nlohmann::json::array();
        // Without the cast, a platform with signed char would give -1 for the byte 0xff instead of
        // 255.
        for (const char c : value.bytes) out.push_back(static_cast<unsigned char>(c));
        return out;
    }
    case Kind::array: {
        auto out = nlohmann::json::array();
        for (const auto& item : value.items) out.push_back(to_json(item));
        return out;
    }
    case Kind::map: {
        auto out = nlohmann::json::object();
        for (const auto& entry : value.entries) {
            // Object keys must be text, so other kinds use their JSON form: uint 5 becomes "5" and
            // a bin holding ab becomes "[97,98]". Different keys can thus meet, such as uint 5 and
            // str "5"; the later entry then replaces the earlier one.
            std::string_view text;
            const std::string key = entry.key.kind == Kind::str && entry.key.as_text(text)
                                        ? std::string{text}
                                        : to_json(entry.key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            out[key] = to_json(entry.value);
        }
        return out;
    }
    }
    return nullptr;
}

Value from_json(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded: return Value::nil();
    case nlohmann::json::value_t::boolean: return Value::boolean(json.get<bool>());
    case nlohmann::json::value_t::number_unsigned: return Value::uint(json.get<std::uint64_t>());
    // A JSON number can be stored as signed though it is not negative, as one built from a plain
    // int is; the sign picks the family here, so 5 becomes uint either way.
    case nlohmann::json::value_t::number_integer: {
        const auto n = json.get<std::int64_t>();
        return n < 0 ? Value::sint(n) : Value::uint(static_cast<std::uint64_t>(n));
    }
    case nlohmann::json::value_t::number_float: return Value::f64(json.get<double>());
    case nlohmann::json::value_t::string: return Value::str(json.get<std::string>());
    case nlohmann::json::value_t::binary: {
        const auto& b = json.get_binary();
        return Value::bin(std::string(b.begin(), b.end()));
    }
    case nlohmann::json::value_t::array: {
        std::vector<Value> items;
        for (const auto& item : json) items.push_back(from_json(item));
        return Value::array(std::move(items));
    }
    case nlohmann::json::value_t::object: {
        std::vector<Entry> entries;
        // nlohmann::json keeps object keys sorted by default, so map entries come out in key
        // order, not in the order of insertion.
        for (const auto& [key, item] : json.items()) entries.push_back(Entry{Value::str(key), from_json(item)});
        return Value::map(std::move(entries));
    }
    }
    return Value::nil();
}

// Scalars and str show their content, while bin, ext and containers give only their kind, so a
// large nested value does not fill the error message.
std::string describe(const Value& value)
{
    switch (value.kind) {
    case Kind::nil: return "unit value";
    case Kind::boolean: return fmt::format("boolean `{}`", value.flag);
    case Kind::uint: return fmt::format("integer `{}`", value.u);
    case Kind::sint: return fmt::format("integer `{}`", value.i);
    case Kind::f32:
    case Kind::f64: return fmt::format("floating point `{}`", value.f);
    case Kind::str: return "string " + json_quoted(value.bytes);
    case Kind::bin: return "byte array";
    case Kind::ext: return "extension value";
    case Kind::array: return "sequence";
    case Kind::map: return "map";
    }
    return "value";
}

}  // namespace corvanta::amp::msgpack
