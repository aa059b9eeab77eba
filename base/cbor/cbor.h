#pragma once
// The library's one CBOR codec (RFC 8949), under the Jade protocol, the registry files
// and caches and the AMP cache file; each of them maps these items to its own records.
// libcbor reads and writes the heads. The writer uses definite lengths, shortest heads
// and the shortest float that holds a value exactly; the reader also takes indefinite
// lengths and non-shortest heads, and tells an item that is not complete yet apart from
// bytes that can never become one. Any thread; variable time (public data only).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::cbor {

struct Item;
using Array = std::vector<Item>;
/// Entries in the order read or given; a key may occur more than once.
using Map = std::vector<std::pair<Item, Item>>;

/// A negative integer: the value is -1 - n.
struct Negative {
    std::uint64_t n = 0;
    friend bool operator==(const Negative&, const Negative&) = default;
};
/// A tagged item; `inner` holds exactly one item.
struct Tagged {
    std::uint64_t tag = 0;
    std::vector<Item> inner;
    friend bool operator==(const Tagged&, const Tagged&) = default;
};
/// A simple value: 20 false, 21 true, 22 null, 23 undefined; any other number kept.
struct Simple {
    std::uint8_t value = 22;
    friend bool operator==(const Simple&, const Simple&) = default;
};

struct Item {
    Item() : data{Simple{}} {}
    Item(std::uint64_t v) : data{v} {}  // NOLINT: items are built from plain values
    Item(std::string v) : data{std::move(v)} {}
    Item(const char* v) : data{std::string{v}} {}
    Item(base::Bytes v) : data{std::move(v)} {}
    Item(Array v) : data{std::move(v)} {}
    Item(Map v) : data{std::move(v)} {}
    Item(bool v) : data{Simple{static_cast<std::uint8_t>(v ? 21 : 20)}} {}
    Item(Negative v) : data{v} {}
    Item(Tagged v) : data{std::move(v)} {}
    Item(Simple v) : data{v} {}
    Item(double v) : data{v} {}

    std::variant<std::uint64_t, Negative, base::Bytes, std::string, Array, Map, Tagged, Simple, double> data;

    [[nodiscard]] static Item null() { return Item{Simple{22}}; }
    [[nodiscard]] static Item undefined() { return Item{Simple{23}}; }
    [[nodiscard]] bool is_null() const;
    /// null or undefined: an absent optional entry.
    [[nodiscard]] bool is_absent() const;
    [[nodiscard]] const std::uint64_t* uint() const { return std::get_if<std::uint64_t>(&data); }
    [[nodiscard]] const Negative* negative() const { return std::get_if<Negative>(&data); }
    [[nodiscard]] const base::Bytes* bytes() const { return std::get_if<base::Bytes>(&data); }
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&data); }
    [[nodiscard]] const Map* map() const { return std::get_if<Map>(&data); }
    [[nodiscard]] const Array* array() const { return std::get_if<Array>(&data); }
    [[nodiscard]] const Tagged* tagged() const { return std::get_if<Tagged>(&data); }
    [[nodiscard]] std::optional<bool> boolean() const;
    /// The value of the first entry whose key is the text `key`, or null.
    [[nodiscard]] const Item* find(std::string_view key) const;

    friend bool operator==(const Item&, const Item&) = default;
};

/// A map with text keys, entries in the given order.
[[nodiscard]] Item text_map(std::vector<std::pair<std::string, Item>> entries);

// ---- Writing.

[[nodiscard]] base::Bytes encode(const Item& item);
void encode_into(base::Bytes& out, const Item& item);

/// Single heads and scalars, for writers that stream a layout of their own.
void write_uint(base::Bytes& out, std::uint64_t n);
/// Non-negative values as unsigned integers, negative ones as negative integers.
void write_int(base::Bytes& out, std::int64_t n);
void write_bytes(base::Bytes& out, base::ByteSpan data);
void write_text(base::Bytes& out, std::string_view text);
void write_array(base::Bytes& out, std::size_t count);
void write_map(base::Bytes& out, std::size_t count);
void write_bool(base::Bytes& out, bool value);
void write_null(base::Bytes& out);
/// Half, single or double precision: the shortest that holds the value exactly.
void write_float(base::Bytes& out, double value);

// ---- Reading.

/// Longest string or count the reader takes: nothing the library reads comes near it,
/// so a longer head is malformed instead of a reason to wait for ever.
inline constexpr std::uint64_t MAX_LENGTH = 1u << 22;
/// Deepest item the reader takes: the top item is at depth 0, the elements of an array,
/// the keys and values of a map and the item of a tag one level below their container.
inline constexpr std::size_t MAX_DEPTH = 256;

/// Outcome of decoding the front of a buffer.
struct Incomplete {};
struct Malformed {
    std::string reason;
};
struct Decoded {
    Item item;
    std::size_t consumed = 0;  ///< bytes of the item
};
using DecodeResult = std::variant<Decoded, Incomplete, Malformed>;

/// Decodes one item from the front of `data`.
[[nodiscard]] DecodeResult decode_front(base::ByteSpan data);
/// Decodes exactly one item filling `data`. Errors (invalid_input): the malformed
/// reason, "incomplete CBOR item", "trailing bytes after CBOR item".
[[nodiscard]] base::Result<Item> decode_all(base::ByteSpan data);

/// A readable one-line dump (diagnostic notation, byte strings as h'..').
[[nodiscard]] std::string dump(const Item& item);

}  // namespace corvanta::cbor
