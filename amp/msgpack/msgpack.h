#pragma once
// MessagePack values as they travel on the wire. The Green backend's records are read
// field by field with rules that depend on the exact encoding (a key sent as a signed
// integer is not a field position, a name sent as bin is still a name), so a value
// remembers whether an integer came in an unsigned or a signed form and whether bytes
// came as str or bin. Pure data; any thread; variable time (never hand it secrets
// that must stay constant time).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::amp::msgpack {

/// The wire family of a value. `uint` is positive fixint and uint 8..64; `sint` is
/// negative fixint and int 8..64, whatever the sign of the number it holds.
enum class Kind : std::uint8_t { nil, boolean, uint, sint, f32, f64, str, bin, array, map, ext };

struct Entry;

/// One value. Only the members of its kind are meaningful.
struct Value {
    Kind kind = Kind::nil;
    bool flag = false;           ///< boolean
    std::uint64_t u = 0;         ///< uint
    std::int64_t i = 0;          ///< sint
    double f = 0;                ///< f32 (widened) and f64
    std::string bytes;           ///< str (as received, UTF-8 not checked), bin, ext data
    std::int8_t ext_type = 0;    ///< ext
    std::vector<Value> items;    ///< array
    std::vector<Entry> entries;  ///< map, in wire order

    [[nodiscard]] static Value nil();
    [[nodiscard]] static Value boolean(bool b);
    [[nodiscard]] static Value uint(std::uint64_t n);
    [[nodiscard]] static Value sint(std::int64_t n);
    [[nodiscard]] static Value f32(float x);
    [[nodiscard]] static Value f64(double x);
    [[nodiscard]] static Value str(std::string text);
    [[nodiscard]] static Value bin(std::string data);
    [[nodiscard]] static Value ext(std::int8_t type, std::string data);
    [[nodiscard]] static Value array(std::vector<Value> items);
    [[nodiscard]] static Value map(std::vector<Entry> entries);

    /// Whether the value is str, or bin holding valid UTF-8; `text` then gets its bytes.
    [[nodiscard]] bool as_text(std::string_view& text) const;
    /// The value of a non-negative integer in either encoding.
    [[nodiscard]] bool as_unsigned(std::uint64_t& n) const;

    friend bool operator==(const Value&, const Value&);
};

struct Entry {
    Value key;
    Value value;
    friend bool operator==(const Entry&, const Entry&) = default;
};

/// Nesting depth the readers accept (arrays and maps entered, the outermost included).
inline constexpr int DEFAULT_DEPTH_LIMIT = 1024;

/// Reads exactly one value from `data`. Errors (invalid_input): truncated input
/// ("unexpected end of MessagePack data"), the reserved byte 0xc1, nesting deeper than
/// `depth_limit` ("depth limit exceeded"), bytes after the value. Variable time.
[[nodiscard]] base::Result<Value> read(base::ByteSpan data, int depth_limit = DEFAULT_DEPTH_LIMIT);

/// Appends the value: integers, strings, binary data and container headers in their
/// shortest form of the value's own family (a non-negative `sint` stays signed), f32 as
/// float 32, f64 as float 64.
void write(const Value& value, base::Bytes& out);
[[nodiscard]] base::Bytes write(const Value& value);

/// Single encoders, for writers that stream their own layout.
void write_nil(base::Bytes& out);
void write_bool(base::Bytes& out, bool flag);
void write_uint(base::Bytes& out, std::uint64_t n);
/// Negative numbers in the shortest signed form, non-negative ones in the shortest
/// unsigned form (as a generic writer of a JSON number does).
void write_int(base::Bytes& out, std::int64_t n);
void write_f64(base::Bytes& out, double x);
void write_str(base::Bytes& out, std::string_view text);
void write_bin(base::Bytes& out, std::string_view data);
void write_array_header(base::Bytes& out, std::size_t count);
void write_map_header(base::Bytes& out, std::size_t count);

/// A one-line rendering for logs: JSON-like, bin as b"<hex>", ext as ext(<type>, <hex>).
[[nodiscard]] std::string debug_text(const Value& value);

/// The JSON form: nil null, booleans, numbers, str as a string (invalid UTF-8 replaced),
/// bin and ext as arrays of byte values, arrays, maps as objects whose keys are the
/// key's text (str) or its JSON text (anything else).
[[nodiscard]] nlohmann::json to_json(const Value& value);

/// The MessagePack value of a JSON value: null nil, booleans, integers as uint (or sint
/// when negative), floating point as f64, strings as str, arrays, objects as maps with
/// str keys in the object's order.
[[nodiscard]] Value from_json(const nlohmann::json& json);

/// A short description of what a value is, for decoding errors ("string \"x\"",
/// "unsigned integer `5`", "map", ...).
[[nodiscard]] std::string describe(const Value& value);

}  // namespace corvanta::amp::msgpack
