/*
 * Turns the registry's records into CBOR bytes and back. Writing appends to one output buffer, and
 * a map or array header states its count before the contents, so the count and the writes after it
 * must agree. Reading first parses the whole input into a tree of items and then walks it; the
 * walk passes pointers into that tree, so the tree must outlive them. Asset entries go through the
 * walk shared with the JSON reader, for which CborReader supplies the CBOR helpers. The first
 * error ends a decode, so a caller gets a whole record or an error.
 */
#include "registry/cbor.h"

#include <algorithm>
#include <limits>

#include "base/cbor/cbor.h"
#include "registry/entry_walk.h"

namespace corvanta::registry::cbor {
namespace {

namespace codec = ::corvanta::cbor;
using api::json::Array;
using api::json::Number;
using api::json::Object;
using codec::Item;

// ---------------------------------------------------------------- writing

void json(base::Bytes& out, const JsonValue& value)
{
    // One branch per alternative of the JSON value; the last `else` takes what remains, the
    // object. Arrays and objects call json again for their members, so the output nests as the
    // value does.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) codec::write_null(out);
            else if constexpr (std::is_same_v<T, bool>) codec::write_bool(out, v);
            else if constexpr (std::is_same_v<T, Number>) {
                // A number is stored as its text, so no digit is lost to a binary type: 1.50
                // becomes a one-pair map from NUMBER_MARKER to the text "1.50". read_json looks
                // for exactly this shape.
                codec::write_map(out, 1);
                codec::write_text(out, NUMBER_MARKER);
                codec::write_text(out, v.text);
            } else if constexpr (std::is_same_v<T, std::string>) codec::write_text(out, v);
            else if constexpr (std::is_same_v<T, Array>) {
                codec::write_array(out, v.size());
                for (const auto& item : v) json(out, item);
            } else {
                // Values are normalized on reading, but write sorted regardless.
                std::vector<const std::pair<std::string, JsonValue>*> members;
                for (const auto& m : v) members.push_back(&m);
                // Sorting pointers leaves the const value alone and copies no subtree. Keys
                // compare by byte, so "B" comes before "a", and the stable sort keeps members with
                // equal keys in their given order.
                std::stable_sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->first < b->first; });
                codec::write_map(out, members.size());
                for (const auto* m : members) {
                    codec::write_text(out, m->first);
                    json(out, m->second);
                }
            }
        },
        value.data);
}

// Serves both outpoint kinds: the index is stored under the name passed in, "vout" for a Prevout
// and "vin" for a Txin. Those names must match the ones read_entry asks for, or the stored entry
// fails to decode with a missing field.
void outpoint(base::Bytes& out, const Txid& txid, std::string_view index_name, std::uint32_t index)
{
    codec::write_map(out, 2);
    codec::write_text(out, "txid");
    codec::write_bytes(out, txid.bytes());
    codec::write_text(out, index_name);
    codec::write_uint(out, index);
}

// The ten pairs stand in the order of NAMES in read_entry, which matches them by name. A new field
// needs the count, its pair here and its slot in read_entry changed together; a wrong count makes
// the bytes that follow read as part of the wrong map.
void entry(base::Bytes& out, const AssetEntry& e)
{
    codec::write_map(out, 10);
    codec::write_text(out, "asset_id");
    codec::write_bytes(out, e.asset_id.bytes());
    codec::write_text(out, "contract");
    json(out, e.contract);
    codec::write_text(out, "entity");
    json(out, e.entity);
    codec::write_text(out, "issuance_prevout");
    outpoint(out, e.issuance_prevout.txid, "vout", e.issuance_prevout.vout);
    codec::write_text(out, "issuance_txin");
    outpoint(out, e.issuance_txin.txid, "vin", e.issuance_txin.vin);
    codec::write_text(out, "issuer_pubkey");
    codec::write_text(out, e.issuer_pubkey);
    codec::write_text(out, "name");
    codec::write_text(out, e.name);
    codec::write_text(out, "precision");
    codec::write_uint(out, e.precision);
    codec::write_text(out, "ticker");
    // An absent ticker is written as null, which keeps the pair count at ten; read_entry turns the
    // null back into no ticker.
    if (e.ticker) codec::write_text(out, *e.ticker);
    else codec::write_null(out);
    codec::write_text(out, "version");
    codec::write_uint(out, e.version);
}

// Appends without clearing `out`, so the same function writes a whole assets file and the "assets"
// field inside a cache. The raw id is the key, and on reading the key decides where the entry is
// filed.
void assets(base::Bytes& out, const AssetsMap& map)
{
    codec::write_map(out, map.size());
    for (const auto& [id, e] : map) {
        codec::write_bytes(out, id.bytes());
        entry(out, e);
    }
}

void icons(base::Bytes& out, const IconsMap& map)
{
    codec::write_map(out, map.size());
    for (const auto& [id, icon] : map) {
        codec::write_bytes(out, id.bytes());
        codec::write_text(out, icon);
    }
}

// Keeps the list's order and any repeats. An empty list still writes an array header, which
// decode_cache needs because the field is required there.
void ids(base::Bytes& out, const std::vector<AssetId>& list)
{
    codec::write_array(out, list.size());
    for (const auto& id : list) codec::write_bytes(out, id.bytes());
}

// ---------------------------------------------------------------- reading

std::unexpected<RegistryError> cbor_fail(std::string text) { return registry_fail(RegistryErrorKind::Cbor, std::move(text)); }

// Tags carry nothing the registry's records use: a tagged value reads as the value.
const Item& untagged(const Item& item)
{
    // Peels one tag per step, so a tag around a tag also ends at the plain value. The reference
    // returned points into the caller's tree.
    const Item* at = &item;
    while (const auto* t = at->tagged()) at = &t->inner.front();
    return *at;
}

// Each decode function enters here. The codec's error is turned into a registry error of kind Cbor
// with its text kept.
RegistryResult<Item> parse(base::ByteSpan data)
{
    auto item = codec::decode_all(data);
    if (!item) return cbor_fail(item.error().text());
    return std::move(*item);
}

// Takes exactly 32 bytes: 31 or 33 bytes, or the id as hex text, are errors. The size check must
// come before the copy, which writes into a fixed array. `what` appears only in the message.
template <typename Id>
RegistryResult<Id> read_id(const Item& item, std::string_view what)
{
    const auto* bytes = untagged(item).bytes();
    if (bytes == nullptr || bytes->size() != 32)
        return cbor_fail("invalid " + std::string{what} + ": expected a 32-byte byte string");
    std::array<std::uint8_t, 32> b{};
    std::copy(bytes->begin(), bytes->end(), b.begin());
    return Id{b};
}

// Returns a copy, so the text stays valid once the parsed tree is gone.
RegistryResult<std::string> read_text(const Item& item, std::string_view what)
{
    const auto* text = untagged(item).text();
    if (text == nullptr) return cbor_fail("invalid type for `" + std::string{what} + "`, expected text");
    return *text;
}

// The range is checked before the cast: for a one-byte precision 255 passes and 256 is an error,
// where the cast alone would turn 256 into 0.
template <typename T>
RegistryResult<T> read_uint(const Item& item, std::string_view what)
{
    const auto* n = untagged(item).uint();
    if (n == nullptr || *n > std::numeric_limits<T>::max())
        return cbor_fail("invalid value for `" + std::string{what} + "`");
    return static_cast<T>(*n);
}

// Gives one slot per name, in the order of `names`. A slot stays nullptr when its field is absent,
// and the caller decides whether that is an error. The pointers lead into `tagged_item`, which
// must outlive the result.
RegistryResult<std::vector<const Item*>> fields(const Item& tagged_item, std::span<const std::string_view> names,
                                                std::string_view record)
{
    const auto& item = untagged(tagged_item);
    std::vector<const Item*> out(names.size(), nullptr);
    if (const auto* map = item.map()) {
        for (const auto& [key, value] : *map) {
            const auto* name = untagged(key).text();
            // A key that is not text cannot match a name, so it is passed over like an unknown
            // one.
            if (name == nullptr) continue;
            const auto it = std::find(names.begin(), names.end(), *name);
            if (it == names.end()) continue;
            auto& slot = out[static_cast<std::size_t>(it - names.begin())];
            // A filled slot means the name came earlier in the map. A null value fills its slot
            // too, so null followed by a second value is also a duplicate.
            if (slot != nullptr) return cbor_fail("duplicate field `" + *name + "`");
            slot = &value;
        }
        return out;
    }
    // A record may also come as an array read by position. With the names "txid" and "vout", an
    // array of two fills both slots, an array of one leaves "vout" absent, and an array of three
    // is an error, which also keeps `i` inside `out`.
    if (const auto* array = item.array(); array != nullptr && array->size() <= names.size()) {
        for (std::size_t i = 0; i < array->size(); ++i) out[i] = &(*array)[i];
        return out;
    }
    return cbor_fail("invalid type, expected " + std::string{record});
}

// The reader's depth limit bounds the recursion.
RegistryResult<JsonValue> read_json(const Item& tagged_item)
{
    const auto& item = untagged(tagged_item);
    JsonValue out;
    if (item.is_null()) return out;
    if (const auto flag = item.boolean()) {
        out.data = *flag;
        return out;
    }
    if (const auto* text = item.text()) {
        out.data = *text;
        return out;
    }
    // A plain CBOR integer is taken as well as the marked form: 7 becomes a Number with the text
    // "7".
    if (const auto* n = item.uint()) {
        out.data = Number{std::to_string(*n)};
        return out;
    }
    if (const auto* items = item.array()) {
        Array array;
        for (const auto& element : *items) {
            auto v = read_json(element);
            if (!v) return v;
            array.push_back(std::move(*v));
        }
        out.data = std::move(array);
        return out;
    }
    const auto* map = item.map();
    if (map == nullptr) return cbor_fail("not a JSON value");
    // A marked number has exactly one pair. With a second key beside the marker the map is read as
    // an ordinary object below.
    if (map->size() == 1) {
        const auto* marker = untagged(map->front().first).text();
        const auto* digits = untagged(map->front().second).text();
        if (marker != nullptr && *marker == NUMBER_MARKER && digits != nullptr) {
            // Only a valid number text becomes a number; anything else stays the object it is.
            JsonValue number;
            std::string error;
            // Parsing alone is not enough: the text "true" is valid JSON but no number, so the
            // kind is tested too. A failed parse is not an error of the decode, and `error` is
            // dropped.
            if (api::json::parse_value(*digits, number, error) && std::holds_alternative<Number>(number.data))
                return number;
        }
    }
    Object object;
    for (const auto& [key, value] : *map) {
        const auto* name = untagged(key).text();
        if (name == nullptr) return cbor_fail("a JSON object key must be text");
        auto v = read_json(value);
        if (!v) return v;
        object.emplace_back(*name, std::move(*v));
    }
    out.data = std::move(object);
    // Runs once all members are in. Nested objects have been through it already, since read_json
    // returns them finished.
    normalize(out);
    return out;
}

// The CBOR form for the shared entry walk.
struct CborReader {
    using Value = Item;

    RegistryResult<std::vector<const Item*>> fields(const Item& item, std::span<const std::string_view> names,
                                                    std::string_view record) const
    {
        // The qualified name is needed: a bare `fields` would find this member function instead of
        // the free one.
        return cbor::fields(item, names, record);
    }
    std::unexpected<RegistryError> fail(std::string text) const { return cbor_fail(std::move(text)); }
    // The CBOR message names only the record, so the field name goes unused; the concept passes it
    // for readers that report it.
    std::unexpected<RegistryError> missing_outpoint_field(std::string_view, std::string_view record) const
    {
        return cbor_fail("missing field in " + std::string{record});
    }
    template <typename Id>
    RegistryResult<Id> id(const Item& item, std::string_view field) const
    {
        return read_id<Id>(item, field);
    }
    template <typename T>
    RegistryResult<T> uint(const Item& item, std::string_view field) const
    {
        return read_uint<T>(item, field);
    }
    RegistryResult<std::string> text(const Item& item, std::string_view field) const { return read_text(item, field); }
    RegistryResult<JsonValue> json(const Item& item) const { return read_json(item); }
    // Looks under tags first, so a tagged null ticker also counts as no ticker.
    bool is_null(const Item& item) const { return untagged(item).is_null(); }
};

// Binds the CBOR reader to the shared walk, giving a function of one item that read_map can take
// as `read_value`.
RegistryResult<AssetEntry> read_entry(const Item& item) { return detail::read_entry(CborReader{}, item); }

// Builds an id-keyed map, leaving the value's form to `read_value`, which returns a result. One
// bad key or value fails the whole map; no partial map is returned.
template <typename Map, typename ReadValue>
RegistryResult<Map> read_map(const Item& item, ReadValue read_value)
{
    const auto* map = untagged(item).map();
    if (map == nullptr) return cbor_fail("invalid type, expected a map of asset ids");
    Map out;
    for (const auto& [key, value] : *map) {
        auto id = read_id<AssetId>(key, "asset id key");
        if (!id) return std::unexpected{id.error()};
        auto v = read_value(value);
        if (!v) return std::unexpected{v.error()};
        // Should an id come twice, the later value replaces the earlier one; a repeated field name
        // in a record is refused instead.
        out.insert_or_assign(*id, std::move(*v));
    }
    return out;
}

RegistryResult<std::vector<AssetId>> read_ids(const Item& item)
{
    const auto* items = untagged(item).array();
    if (items == nullptr) return cbor_fail("invalid type, expected a list of asset ids");
    std::vector<AssetId> out;
    for (const auto& element : *items) {
        auto id = read_id<AssetId>(element, "asset id");
        if (!id) return std::unexpected{id.error()};
        out.push_back(*id);
    }
    return out;
}

}  // namespace

base::Bytes encode(const AssetsMap& map)
{
    base::Bytes out;
    assets(out, map);
    return out;
}

base::Bytes encode(const IconsMap& map)
{
    base::Bytes out;
    icons(out, map);
    return out;
}

// Both values are stored as the text they hold, with no parsing. The names must match those in
// decode_last_modified.
base::Bytes encode(const LastModified& last_modified)
{
    base::Bytes out;
    codec::write_map(out, 2);
    codec::write_text(out, "assets");
    codec::write_text(out, last_modified.assets);
    codec::write_text(out, "icons");
    codec::write_text(out, last_modified.icons);
    return out;
}

// The four names must match NAMES in decode_cache, which requires all of them, so an empty map or
// list is written too.
base::Bytes encode(const Cache& cache)
{
    base::Bytes out;
    codec::write_map(out, 4);
    codec::write_text(out, "assets");
    assets(out, cache.assets);
    codec::write_text(out, "icons");
    icons(out, cache.icons);
    codec::write_text(out, "missing_assets");
    ids(out, cache.missing_assets);
    codec::write_text(out, "missing_icons");
    ids(out, cache.missing_icons);
    return out;
}

RegistryResult<AssetsMap> decode_assets(base::ByteSpan data)
{
    auto item = parse(data);
    if (!item) return std::unexpected{item.error()};
    return read_map<AssetsMap>(*item, read_entry);
}

RegistryResult<IconsMap> decode_icons(base::ByteSpan data)
{
    auto item = parse(data);
    if (!item) return std::unexpected{item.error()};
    return read_map<IconsMap>(*item, [](const Item& v) { return read_text(v, "icon"); });
}

RegistryResult<LastModified> decode_last_modified(base::ByteSpan data)
{
    auto item = parse(data);
    if (!item) return std::unexpected{item.error()};
    static constexpr std::string_view NAMES[] = {"assets", "icons"};
    auto f = fields(*item, NAMES, "struct LastModified");
    if (!f) return std::unexpected{f.error()};
    // Unlike most members of an asset entry, both fields are required. This also catches a
    // one-element array, whose second slot stays nullptr.
    if ((*f)[0] == nullptr || (*f)[1] == nullptr) return cbor_fail("missing field in struct LastModified");
    auto a = read_text(*(*f)[0], "assets");
    if (!a) return std::unexpected{a.error()};
    auto i = read_text(*(*f)[1], "icons");
    if (!i) return std::unexpected{i.error()};
    return LastModified{std::move(*a), std::move(*i)};
}

RegistryResult<Cache> decode_cache(base::ByteSpan data)
{
    auto item = parse(data);
    if (!item) return std::unexpected{item.error()};
    static constexpr std::string_view NAMES[] = {"assets", "icons", "missing_assets", "missing_icons"};
    auto f = fields(*item, NAMES, "struct Cache");
    if (!f) return std::unexpected{f.error()};
    // All four are checked before any is decoded, so the dereferences below hold, and the error
    // names the first absent field in table order.
    for (std::size_t i = 0; i < 4; ++i)
        if ((*f)[i] == nullptr) return cbor_fail("missing field `" + std::string{NAMES[i]} + "`");
    Cache cache;
    auto a = read_map<AssetsMap>(*(*f)[0], read_entry);
    if (!a) return std::unexpected{a.error()};
    cache.assets = std::move(*a);
    auto i = read_map<IconsMap>(*(*f)[1], [](const Item& v) { return read_text(v, "icon"); });
    if (!i) return std::unexpected{i.error()};
    cache.icons = std::move(*i);
    // Slots 2 and 3 follow the order of NAMES. Reordering that table means changing these indexes,
    // and it changes how a cache stored as an array is read.
    auto ma = read_ids(*(*f)[2]);
    if (!ma) return std::unexpected{ma.error()};
    cache.missing_assets = std::move(*ma);
    auto mi = read_ids(*(*f)[3]);
    if (!mi) return std::unexpected{mi.error()};
    cache.missing_icons = std::move(*mi);
    return cache;
}

}  // namespace corvanta::registry::cbor
