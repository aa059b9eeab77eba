#pragma once
// A generic CBOR data item (RFC 8949) as the Jade protocol carries it: the writer uses
// definite lengths, shortest integer heads and the shortest exact float; the reader also
// takes indefinite lengths and tells an item that is not complete yet apart from bytes
// that can never become one. Any thread; variable time (public data only).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::jade::cbor {

struct Item;
using Array = std::vector<Item>;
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
/// Simple values; `other` keeps the number of any other simple value.
struct Simple {
    std::uint8_t value = 22;  ///< 20 false, 21 true, 22 null, 23 undefined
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
    /// null or undefined: an absent optional entry.
    [[nodiscard]] bool is_absent() const;
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&data); }
    [[nodiscard]] const Map* map() const { return std::get_if<Map>(&data); }
    [[nodiscard]] const Array* array() const { return std::get_if<Array>(&data); }
    [[nodiscard]] std::optional<bool> boolean() const;
    /// The value of the first entry whose key is the text `key`, or null.
    [[nodiscard]] const Item* find(std::string_view key) const;

    friend bool operator==(const Item&, const Item&) = default;
};

/// A map with text keys, entries in the given order.
[[nodiscard]] Item text_map(std::vector<std::pair<std::string, Item>> entries);

[[nodiscard]] base::Bytes encode(const Item& item);
void encode_into(base::Bytes& out, const Item& item);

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

/// Longest string or count a reader accepts: more cannot be a Jade message, so such a
/// head is malformed instead of a reason to wait for ever.
inline constexpr std::uint64_t MAX_LENGTH = 1u << 22;

/// Decodes one item from the front of `data`, at most `max_depth` levels deep.
[[nodiscard]] DecodeResult decode_front(base::ByteSpan data, std::size_t max_depth = 256);
/// Decodes exactly one item filling `data`. Errors: invalid_input with the reason
/// ("incomplete CBOR item", "trailing bytes after CBOR item", ...).
[[nodiscard]] base::Result<Item> decode_all(base::ByteSpan data, std::size_t max_depth = 256);

/// A readable one-line dump (diagnostic notation, byte strings as h'..').
[[nodiscard]] std::string dump(const Item& item);

}  // namespace corvanta::jade::cbor
