#pragma once
// The small part of CBOR (RFC 8949) the AMP cache file uses: unsigned and negative
// integers, byte and text strings, arrays, maps, null and booleans, all with definite
// lengths. Any thread; variable time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::amp::cbor {

enum class Kind : std::uint8_t { uint, negint, bytes, text, array, map, null, boolean, other };

struct Pair;

/// One decoded item. `negint` holds n for the value -1 - n.
struct Item {
    Kind kind = Kind::null;
    std::uint64_t number = 0;
    bool flag = false;
    std::string data;  ///< bytes, text
    std::vector<Item> items;
    std::vector<Pair> pairs;
};
struct Pair {
    Item key;
    Item value;
};

/// Reads exactly one item. Errors (invalid_input): truncated data, indefinite lengths,
/// reserved additional information, nesting deeper than `depth_limit`, trailing bytes.
[[nodiscard]] base::Result<Item> read(base::ByteSpan data, int depth_limit = 256);

void write_uint(base::Bytes& out, std::uint64_t n);
void write_int(base::Bytes& out, std::int64_t n);
void write_bytes(base::Bytes& out, base::ByteSpan data);
void write_text(base::Bytes& out, std::string_view text);
void write_array(base::Bytes& out, std::size_t count);
void write_map(base::Bytes& out, std::size_t count);
void write_null(base::Bytes& out);

}  // namespace corvanta::amp::cbor
