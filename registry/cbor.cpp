#include "registry/cbor.h"

#include <algorithm>
#include <limits>

#include "registry/entry_walk.h"

namespace corvanta::registry::cbor {
namespace {

using api::json::Array;
using api::json::Number;
using api::json::Object;

constexpr std::size_t MAX_DEPTH = 128;

// ---------------------------------------------------------------- writing

void head(base::Bytes& out, std::uint8_t major, std::uint64_t value)
{
    const auto m = static_cast<std::uint8_t>(major << 5);
    if (value < 24) {
        out.push_back(static_cast<std::uint8_t>(m | value));
        return;
    }
    int bytes = 8;
    std::uint8_t info = 27;
    if (value <= 0xff) { bytes = 1; info = 24; }
    else if (value <= 0xffff) { bytes = 2; info = 25; }
    else if (value <= 0xffffffff) { bytes = 4; info = 26; }
    out.push_back(static_cast<std::uint8_t>(m | info));
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void text(base::Bytes& out, std::string_view s)
{
    head(out, 3, s.size());
    out.insert(out.end(), s.begin(), s.end());
}

void bytes(base::Bytes& out, base::ByteSpan b)
{
    head(out, 2, b.size());
    out.insert(out.end(), b.begin(), b.end());
}

void null(base::Bytes& out) { out.push_back(0xf6); }

void json(base::Bytes& out, const JsonValue& value)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) null(out);
            else if constexpr (std::is_same_v<T, bool>) out.push_back(v ? 0xf5 : 0xf4);
            else if constexpr (std::is_same_v<T, Number>) {
                head(out, 5, 1);
                text(out, NUMBER_MARKER);
                text(out, v.text);
            } else if constexpr (std::is_same_v<T, std::string>) text(out, v);
            else if constexpr (std::is_same_v<T, Array>) {
                head(out, 4, v.size());
                for (const auto& item : v) json(out, item);
            } else {
                // Values are normalized on reading, but write sorted regardless.
                std::vector<const std::pair<std::string, JsonValue>*> members;
                for (const auto& m : v) members.push_back(&m);
                std::stable_sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->first < b->first; });
                head(out, 5, members.size());
                for (const auto* m : members) {
                    text(out, m->first);
                    json(out, m->second);
                }
            }
        },
        value.data);
}

template <typename Out>
void outpoint(base::Bytes& out, const Txid& txid, std::string_view index_name, std::uint32_t index)
{
    head(out, 5, 2);
    text(out, "txid");
    bytes(out, txid.bytes());
    text(out, index_name);
    head(out, 0, index);
}

void entry(base::Bytes& out, const AssetEntry& e)
{
    head(out, 5, 10);
    text(out, "asset_id");
    bytes(out, e.asset_id.bytes());
    text(out, "contract");
    json(out, e.contract);
    text(out, "entity");
    json(out, e.entity);
    text(out, "issuance_prevout");
    outpoint<Prevout>(out, e.issuance_prevout.txid, "vout", e.issuance_prevout.vout);
    text(out, "issuance_txin");
    outpoint<Txin>(out, e.issuance_txin.txid, "vin", e.issuance_txin.vin);
    text(out, "issuer_pubkey");
    text(out, e.issuer_pubkey);
    text(out, "name");
    text(out, e.name);
    text(out, "precision");
    head(out, 0, e.precision);
    text(out, "ticker");
    if (e.ticker) text(out, *e.ticker);
    else null(out);
    text(out, "version");
    head(out, 0, e.version);
}

void assets(base::Bytes& out, const AssetsMap& map)
{
    head(out, 5, map.size());
    for (const auto& [id, e] : map) {
        bytes(out, id.bytes());
        entry(out, e);
    }
}

void icons(base::Bytes& out, const IconsMap& map)
{
    head(out, 5, map.size());
    for (const auto& [id, icon] : map) {
        bytes(out, id.bytes());
        text(out, icon);
    }
}

void ids(base::Bytes& out, const std::vector<AssetId>& list)
{
    head(out, 4, list.size());
    for (const auto& id : list) bytes(out, id.bytes());
}

// ---------------------------------------------------------------- reading

struct Item {
    enum class Kind { uint, negative, bytes, text, array, map, boolean, null, other } kind = Kind::null;
    std::uint64_t number = 0;
    std::string string;  // bytes or text
    std::vector<Item> items;
    std::vector<Item> keys;    // a map's keys and values, side by side
    std::vector<Item> values;
    bool flag = false;
};

std::unexpected<RegistryError> cbor_fail(std::string text) { return registry_fail(RegistryErrorKind::Cbor, std::move(text)); }

class Parser {
public:
    explicit Parser(base::ByteSpan data) : m_data{data} {}

    RegistryResult<Item> whole()
    {
        auto item = parse(0);
        if (!item) return item;
        if (m_pos != m_data.size()) return cbor_fail("trailing data at offset " + std::to_string(m_pos));
        return item;
    }

private:
    bool take(std::size_t n) { return m_data.size() - m_pos >= n; }

    RegistryResult<std::uint64_t> argument(std::uint8_t info)
    {
        if (info < 24) return info;
        std::size_t n = 0;
        if (info == 24) n = 1;
        else if (info == 25) n = 2;
        else if (info == 26) n = 4;
        else if (info == 27) n = 8;
        else return cbor_fail("invalid length encoding at offset " + std::to_string(m_pos));
        if (!take(n)) return cbor_fail("unexpected end of data");
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v = (v << 8) | m_data[m_pos++];
        return v;
    }

    RegistryResult<std::string> string_body(std::uint8_t major, std::uint8_t info, std::size_t depth)
    {
        if (info == 31) {  // indefinite: definite chunks of the same major type until the break
            std::string out;
            for (;;) {
                if (!take(1)) return cbor_fail("unexpected end of data");
                if (m_data[m_pos] == 0xff) {
                    ++m_pos;
                    return out;
                }
                const auto b = m_data[m_pos++];
                if ((b >> 5) != major || (b & 31) == 31) return cbor_fail("invalid string chunk");
                auto chunk = string_body(major, b & 31, depth);
                if (!chunk) return chunk;
                out += *chunk;
            }
        }
        auto length = argument(info);
        if (!length) return std::unexpected{length.error()};
        if (!take(*length)) return cbor_fail("unexpected end of data");
        std::string out(reinterpret_cast<const char*>(m_data.data() + m_pos), *length);
        m_pos += *length;
        return out;
    }

    RegistryResult<Item> parse(std::size_t depth)
    {
        if (depth > MAX_DEPTH) return cbor_fail("nesting too deep");
        if (!take(1)) return cbor_fail("unexpected end of data");
        const auto initial = m_data[m_pos++];
        const auto major = static_cast<std::uint8_t>(initial >> 5);
        const auto info = static_cast<std::uint8_t>(initial & 31);
        Item item;
        switch (major) {
        case 0:
        case 1: {
            auto v = argument(info);
            if (!v) return std::unexpected{v.error()};
            item.kind = major == 0 ? Item::Kind::uint : Item::Kind::negative;
            item.number = *v;
            return item;
        }
        case 2:
        case 3: {
            auto s = string_body(major, info, depth);
            if (!s) return std::unexpected{s.error()};
            item.kind = major == 2 ? Item::Kind::bytes : Item::Kind::text;
            item.string = std::move(*s);
            return item;
        }
        case 4:
        case 5: {
            item.kind = major == 4 ? Item::Kind::array : Item::Kind::map;
            const bool indefinite = info == 31;
            std::uint64_t count = 0;
            if (!indefinite) {
                auto c = argument(info);
                if (!c) return std::unexpected{c.error()};
                count = *c;
                // Each element needs at least one byte: refuse counts the data cannot hold.
                if (count > m_data.size() - m_pos) return cbor_fail("length exceeds the data");
            }
            for (std::uint64_t i = 0; indefinite || i < count; ++i) {
                if (indefinite) {
                    if (!take(1)) return cbor_fail("unexpected end of data");
                    if (m_data[m_pos] == 0xff) {
                        ++m_pos;
                        break;
                    }
                }
                auto first = parse(depth + 1);
                if (!first) return first;
                if (major == 4) {
                    item.items.push_back(std::move(*first));
                    continue;
                }
                auto second = parse(depth + 1);
                if (!second) return second;
                item.keys.push_back(std::move(*first));
                item.values.push_back(std::move(*second));
            }
            return item;
        }
        case 6: {  // a tag: keep the tagged item
            auto tag = argument(info);
            if (!tag) return std::unexpected{tag.error()};
            return parse(depth + 1);
        }
        default:
            if (info == 20 || info == 21) {
                item.kind = Item::Kind::boolean;
                item.flag = info == 21;
            } else if (info == 22) {
                item.kind = Item::Kind::null;
            } else {
                if (info >= 24 && info <= 27) {
                    auto skipped = argument(info);
                    if (!skipped) return std::unexpected{skipped.error()};
                } else if (info == 31) {
                    return cbor_fail("unexpected break");
                }
                item.kind = Item::Kind::other;
            }
            return item;
        }
    }

    base::ByteSpan m_data;
    std::size_t m_pos = 0;
};

template <typename Id>
RegistryResult<Id> read_id(const Item& item, std::string_view what)
{
    if (item.kind != Item::Kind::bytes || item.string.size() != 32)
        return cbor_fail("invalid " + std::string{what} + ": expected a 32-byte byte string");
    std::array<std::uint8_t, 32> b{};
    std::copy(item.string.begin(), item.string.end(), b.begin());
    return Id{b};
}

RegistryResult<std::string> read_text(const Item& item, std::string_view what)
{
    if (item.kind != Item::Kind::text) return cbor_fail("invalid type for `" + std::string{what} + "`, expected text");
    return item.string;
}

template <typename T>
RegistryResult<T> read_uint(const Item& item, std::string_view what)
{
    if (item.kind != Item::Kind::uint || item.number > std::numeric_limits<T>::max())
        return cbor_fail("invalid value for `" + std::string{what} + "`");
    return static_cast<T>(item.number);
}

RegistryResult<std::vector<const Item*>> fields(const Item& item, std::span<const std::string_view> names,
                                                std::string_view record)
{
    std::vector<const Item*> out(names.size(), nullptr);
    if (item.kind == Item::Kind::map) {
        for (std::size_t i = 0; i < item.keys.size(); ++i) {
            const auto& key = item.keys[i];
            const auto& value = item.values[i];
            if (key.kind != Item::Kind::text) continue;
            const auto it = std::find(names.begin(), names.end(), key.string);
            if (it == names.end()) continue;
            auto& slot = out[static_cast<std::size_t>(it - names.begin())];
            if (slot != nullptr) return cbor_fail("duplicate field `" + key.string + "`");
            slot = &value;
        }
        return out;
    }
    if (item.kind == Item::Kind::array && item.items.size() <= names.size()) {
        for (std::size_t i = 0; i < item.items.size(); ++i) out[i] = &item.items[i];
        return out;
    }
    return cbor_fail("invalid type, expected " + std::string{record});
}

RegistryResult<JsonValue> read_json(const Item& item, std::size_t depth = 0)
{
    if (depth > MAX_DEPTH) return cbor_fail("nesting too deep");
    JsonValue out;
    switch (item.kind) {
    case Item::Kind::null: return out;
    case Item::Kind::boolean: out.data = item.flag; return out;
    case Item::Kind::text: out.data = item.string; return out;
    case Item::Kind::uint: out.data = Number{std::to_string(item.number)}; return out;
    case Item::Kind::array: {
        Array array;
        for (const auto& element : item.items) {
            auto v = read_json(element, depth + 1);
            if (!v) return v;
            array.push_back(std::move(*v));
        }
        out.data = std::move(array);
        return out;
    }
    case Item::Kind::map: {
        if (item.keys.size() == 1 && item.keys[0].kind == Item::Kind::text && item.keys[0].string == NUMBER_MARKER &&
            item.values[0].kind == Item::Kind::text) {
            // Only a valid number text becomes a number; anything else stays the object it is.
            JsonValue number;
            std::string error;
            if (api::json::parse_value(item.values[0].string, number, error) &&
                std::holds_alternative<Number>(number.data))
                return number;
        }
        Object object;
        for (std::size_t i = 0; i < item.keys.size(); ++i) {
            const auto& key = item.keys[i];
            const auto& value = item.values[i];
            if (key.kind != Item::Kind::text) return cbor_fail("a JSON object key must be text");
            auto v = read_json(value, depth + 1);
            if (!v) return v;
            object.emplace_back(key.string, std::move(*v));
        }
        out.data = std::move(object);
        normalize(out);
        return out;
    }
    default: return cbor_fail("not a JSON value");
    }
}

// The CBOR form for the shared entry walk.
struct CborReader {
    using Value = Item;

    RegistryResult<std::vector<const Item*>> fields(const Item& item, std::span<const std::string_view> names,
                                                    std::string_view record) const
    {
        return cbor::fields(item, names, record);
    }
    std::unexpected<RegistryError> fail(std::string text) const { return cbor_fail(std::move(text)); }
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
    bool is_null(const Item& item) const { return item.kind == Item::Kind::null; }
};

RegistryResult<AssetEntry> read_entry(const Item& item) { return detail::read_entry(CborReader{}, item); }

template <typename Map, typename ReadValue>
RegistryResult<Map> read_map(const Item& item, ReadValue read_value)
{
    if (item.kind != Item::Kind::map) return cbor_fail("invalid type, expected a map of asset ids");
    Map out;
    for (std::size_t i = 0; i < item.keys.size(); ++i) {
        auto id = read_id<AssetId>(item.keys[i], "asset id key");
        if (!id) return std::unexpected{id.error()};
        auto v = read_value(item.values[i]);
        if (!v) return std::unexpected{v.error()};
        out.insert_or_assign(*id, std::move(*v));
    }
    return out;
}

RegistryResult<std::vector<AssetId>> read_ids(const Item& item)
{
    if (item.kind != Item::Kind::array) return cbor_fail("invalid type, expected a list of asset ids");
    std::vector<AssetId> out;
    for (const auto& element : item.items) {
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

base::Bytes encode(const LastModified& last_modified)
{
    base::Bytes out;
    head(out, 5, 2);
    text(out, "assets");
    text(out, last_modified.assets);
    text(out, "icons");
    text(out, last_modified.icons);
    return out;
}

base::Bytes encode(const Cache& cache)
{
    base::Bytes out;
    head(out, 5, 4);
    text(out, "assets");
    assets(out, cache.assets);
    text(out, "icons");
    icons(out, cache.icons);
    text(out, "missing_assets");
    ids(out, cache.missing_assets);
    text(out, "missing_icons");
    ids(out, cache.missing_icons);
    return out;
}

RegistryResult<AssetsMap> decode_assets(base::ByteSpan data)
{
    auto item = Parser{data}.whole();
    if (!item) return std::unexpected{item.error()};
    return read_map<AssetsMap>(*item, read_entry);
}

RegistryResult<IconsMap> decode_icons(base::ByteSpan data)
{
    auto item = Parser{data}.whole();
    if (!item) return std::unexpected{item.error()};
    return read_map<IconsMap>(*item, [](const Item& v) { return read_text(v, "icon"); });
}

RegistryResult<LastModified> decode_last_modified(base::ByteSpan data)
{
    auto item = Parser{data}.whole();
    if (!item) return std::unexpected{item.error()};
    static constexpr std::string_view NAMES[] = {"assets", "icons"};
    auto f = fields(*item, NAMES, "struct LastModified");
    if (!f) return std::unexpected{f.error()};
    if ((*f)[0] == nullptr || (*f)[1] == nullptr) return cbor_fail("missing field in struct LastModified");
    auto a = read_text(*(*f)[0], "assets");
    if (!a) return std::unexpected{a.error()};
    auto i = read_text(*(*f)[1], "icons");
    if (!i) return std::unexpected{i.error()};
    return LastModified{std::move(*a), std::move(*i)};
}

RegistryResult<Cache> decode_cache(base::ByteSpan data)
{
    auto item = Parser{data}.whole();
    if (!item) return std::unexpected{item.error()};
    static constexpr std::string_view NAMES[] = {"assets", "icons", "missing_assets", "missing_icons"};
    auto f = fields(*item, NAMES, "struct Cache");
    if (!f) return std::unexpected{f.error()};
    for (std::size_t i = 0; i < 4; ++i)
        if ((*f)[i] == nullptr) return cbor_fail("missing field `" + std::string{NAMES[i]} + "`");
    Cache cache;
    auto a = read_map<AssetsMap>(*(*f)[0], read_entry);
    if (!a) return std::unexpected{a.error()};
    cache.assets = std::move(*a);
    auto i = read_map<IconsMap>(*(*f)[1], [](const Item& v) { return read_text(v, "icon"); });
    if (!i) return std::unexpected{i.error()};
    cache.icons = std::move(*i);
    auto ma = read_ids(*(*f)[2]);
    if (!ma) return std::unexpected{ma.error()};
    cache.missing_assets = std::move(*ma);
    auto mi = read_ids(*(*f)[3]);
    if (!mi) return std::unexpected{mi.error()};
    cache.missing_icons = std::move(*mi);
    return cache;
}

}  // namespace corvanta::registry::cbor
