/*
 * Converts PSET keys between typed and byte form and keeps one map's records in a list whose order
 * matters. Lookups serialize the wanted key and compare it with the stored key bytes, so records
 * are matched on type, prefix, subtype and key data together. Stored keys are parsed back only to
 * choose an insertion point or to gather records that share a type. The small helpers at the end
 * convert integer field values and reject those of the wrong size.
 */
#include "liquid/pset/pset_map.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "liquid/tx/encoding.h"

namespace corvanta::liquid {
namespace {

std::unexpected<base::Error> invalid(const std::string& why)
{
    return base::fail(base::ErrorCode::invalid_input, "invalid PSET: " + why);
}

// Where Elements puts a key: standard keys by type, then its own by subtype, then the rest.
std::tuple<int, std::uint64_t, base::Bytes> rank(const PsetKey& key)
{
    // Tuples compare left to right, so the group number decides first: a standard key of type 0x10
    // sorts before an Elements key of subtype 0x00.
    if (!key.prefix) return {0, key.type, key.data};
    if (key.is_elements()) return {1, key.subtype, key.data};
    // The prefix is not part of the rank, so foreign keys with equal subtype and data tie.
    return {2, key.subtype, key.data};
}

}  // namespace

PsetKey PsetKey::standard(std::uint64_t type, base::ByteSpan data)
{
    return PsetKey{type, std::nullopt, 0, base::Bytes(data.begin(), data.end())};
}

PsetKey PsetKey::elements(std::uint64_t subtype, base::ByteSpan data)
{
    return PsetKey{PSET_PROPRIETARY, std::string{PSET_ELEMENTS_PREFIX}, subtype, base::Bytes(data.begin(), data.end())};
}

base::Result<PsetKey> PsetKey::parse(base::ByteSpan key)
{
    // An empty key is refused here because a zero key length is what ends a map in the PSBT
    // format.
    if (key.empty()) return invalid("empty key");
    ByteReader r{key};
    auto type = r.compact_size();
    if (!type) return invalid("bad key type");
    PsetKey out;
    out.type = *type;
    if (*type == PSET_PROPRIETARY) {
        auto prefix = r.var_bytes();
        if (!prefix) return invalid("bad proprietary key prefix");
        out.prefix = std::string(prefix->begin(), prefix->end());
        auto subtype = r.compact_size();
        if (!subtype) return invalid("bad proprietary key subtype");
        out.subtype = *subtype;
    }
    // Whatever follows the type, or the subtype of a proprietary key, is key data and may be
    // empty.
    auto rest = r.take(r.remaining());
    out.data.assign(rest->begin(), rest->end());
    return out;
}

base::Bytes PsetKey::serialize() const
{
    ByteWriter w;
    w.compact_size(type);
    if (prefix) {
        w.var_bytes(base::as_bytes(*prefix));
        w.compact_size(subtype);
    }
    w.bytes(data);
    return w.take();
}

// The result is a view into the stored record, so it must not be used after a later set or erase
// changes the map.
std::optional<base::ByteSpan> PsetMap::get(const PsetKey& key) const
{
    const auto bytes = key.serialize();
    for (const auto& record : m_records) {
        if (record.key == bytes) return base::ByteSpan{record.value};
    }
    return std::nullopt;
}

// An existing key keeps its place and only its value changes. A new key goes before the first
// record of higher rank, or at the end if there is none; existing records are never reordered.
// With types 0x0e and 0x10 stored, 0x0f lands between them.
void PsetMap::set(const PsetKey& key, base::Bytes value)
{
    auto bytes = key.serialize();
    for (auto& record : m_records) {
        if (record.key == bytes) {
            record.value = std::move(value);
            return;
        }
    }
    const auto new_rank = rank(key);
    auto at = std::find_if(m_records.begin(), m_records.end(), [&](const PsetRecord& record) {
        auto parsed = PsetKey::parse(record.key);
        // A stored key that does not parse is passed over and never marks the insertion point.
        return parsed && rank(*parsed) > new_rank;
    });
    m_records.insert(at, PsetRecord{std::move(bytes), std::move(value)});
}

bool PsetMap::erase(const PsetKey& key)
{
    const auto bytes = key.serialize();
    const auto before = m_records.size();
    std::erase_if(m_records, [&](const PsetRecord& record) { return record.key == bytes; });
    return m_records.size() != before;
}

std::vector<std::pair<base::Bytes, base::Bytes>> PsetMap::all_of_type(std::uint64_t type) const
{
    std::vector<std::pair<base::Bytes, base::Bytes>> out;
    for (const auto& record : m_records) {
        auto key = PsetKey::parse(record.key);
        // The prefix test keeps proprietary records out; matches are copied in map order as key
        // data and value.
        if (key && !key->prefix && key->type == type) out.emplace_back(key->data, record.value);
    }
    return out;
}

std::vector<std::pair<base::Bytes, base::Bytes>> PsetMap::all_of_elements(std::uint64_t subtype) const
{
    std::vector<std::pair<base::Bytes, base::Bytes>> out;
    for (const auto& record : m_records) {
        auto key = PsetKey::parse(record.key);
        if (key && key->is_elements() && key->subtype == subtype) out.emplace_back(key->data, record.value);
    }
    return out;
}

base::Result<std::uint32_t> pset_read_le32(base::ByteSpan value, std::string_view field)
{
    if (value.size() != 4) return invalid(std::string{field} + " has a bad length");
    return ByteReader{value}.u32_le();
}

base::Result<std::uint64_t> pset_read_le64(base::ByteSpan value, std::string_view field)
{
    if (value.size() != 8) return invalid(std::string{field} + " has a bad length");
    return ByteReader{value}.u64_le();
}

base::Result<std::uint64_t> pset_read_compact(base::ByteSpan value, std::string_view field)
{
    ByteReader r{value};
    auto v = r.compact_size();
    // Leftover bytes are an error too: 02 reads as 2, but 02 00 fails.
    if (!v || !r.empty()) return invalid(std::string{field} + " is not a CompactSize");
    return *v;
}

base::Bytes pset_le32(std::uint32_t v)
{
    ByteWriter w;
    w.u32_le(v);
    return w.take();
}

base::Bytes pset_le64(std::uint64_t v)
{
    ByteWriter w;
    w.u64_le(v);
    return w.take();
}

// The length varies with the value: 5 gives one byte, 253 gives fd fd 00.
base::Bytes pset_compact(std::uint64_t v)
{
    ByteWriter w;
    w.compact_size(v);
    return w.take();
}

}  // namespace corvanta::liquid
