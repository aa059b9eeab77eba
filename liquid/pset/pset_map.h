#pragma once
// The key-value maps PSET v2 is made of. A record's key is cs(type) ‖ key data;
// Elements' own fields are proprietary keys: type 0xfc, key data cs(4) ‖ "pset" ‖
// cs(subtype) ‖ extra. Records keep the order they were read in, so a PSET we did not
// change is written back byte for byte; new records go where Elements writes them
// (standard keys by type, then "pset" keys by subtype, then everything else).
//
// Owner: whoever holds the map; not thread-safe for writes. Variable time.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::liquid {

inline constexpr std::uint8_t PSET_PROPRIETARY = 0xfc;
inline constexpr std::string_view PSET_ELEMENTS_PREFIX = "pset";

/// A key: the standard type, or for a proprietary key its prefix and subtype.
struct PsetKey {
    std::uint64_t type = 0;
    std::optional<std::string> prefix;  ///< set for type 0xfc
    std::uint64_t subtype = 0;          ///< proprietary subtype
    base::Bytes data;                   ///< key data after type (or after subtype)

    /// A standard key.
    [[nodiscard]] static PsetKey standard(std::uint64_t type, base::ByteSpan data = {});
    /// An Elements ("pset") proprietary key.
    [[nodiscard]] static PsetKey elements(std::uint64_t subtype, base::ByteSpan data = {});
    /// Parses the key bytes of a record. Errors: "invalid PSET: ..." (empty key,
    /// bad CompactSize, truncated proprietary prefix).
    [[nodiscard]] static base::Result<PsetKey> parse(base::ByteSpan key);
    [[nodiscard]] base::Bytes serialize() const;
    [[nodiscard]] bool is_elements() const { return prefix && *prefix == PSET_ELEMENTS_PREFIX; }
    friend bool operator==(const PsetKey&, const PsetKey&) = default;
};

struct PsetRecord {
    base::Bytes key;  ///< serialised key (cs(type) ‖ key data)
    base::Bytes value;
    friend bool operator==(const PsetRecord&, const PsetRecord&) = default;
};

/// One map (global, an input or an output).
class PsetMap {
public:
    /// The value of `key`, if present. The span lives until the map changes.
    [[nodiscard]] std::optional<base::ByteSpan> get(const PsetKey& key) const;
    [[nodiscard]] bool has(const PsetKey& key) const { return get(key).has_value(); }
    /// Sets or replaces `key`.
    void set(const PsetKey& key, base::Bytes value);
    /// Removes `key`; true when it was present.
    bool erase(const PsetKey& key);
    /// All records of standard `type` (keys with data, e.g. partial signatures) as
    /// (key data, value) pairs in map order.
    [[nodiscard]] std::vector<std::pair<base::Bytes, base::Bytes>> all_of_type(std::uint64_t type) const;
    /// All Elements records of `subtype`, as (extra key data, value) pairs.
    [[nodiscard]] std::vector<std::pair<base::Bytes, base::Bytes>> all_of_elements(std::uint64_t subtype) const;

    [[nodiscard]] const std::vector<PsetRecord>& records() const { return m_records; }
    /// Appends a record as read (the parser checks duplicates).
    void append_raw(PsetRecord record) { m_records.push_back(std::move(record)); }

    friend bool operator==(const PsetMap&, const PsetMap&) = default;

private:
    std::vector<PsetRecord> m_records;
};

// Little readers and writers for the fixed-size values of known fields. Each fails with
// "invalid PSET: <field> has a bad length" (or similar) on malformed values.
[[nodiscard]] base::Result<std::uint32_t> pset_read_le32(base::ByteSpan value, std::string_view field);
[[nodiscard]] base::Result<std::uint64_t> pset_read_le64(base::ByteSpan value, std::string_view field);
[[nodiscard]] base::Result<std::uint64_t> pset_read_compact(base::ByteSpan value, std::string_view field);
[[nodiscard]] base::Bytes pset_le32(std::uint32_t v);
[[nodiscard]] base::Bytes pset_le64(std::uint64_t v);
[[nodiscard]] base::Bytes pset_compact(std::uint64_t v);

}  // namespace corvanta::liquid
