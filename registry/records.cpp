/*
 * Turns JSON into registry entries and icon lists, and turns entries and caches back into text.
 * Text input is parsed first and then takes nearly the same path as an already parsed value:
 * read_list walks the top-level object and a callback reads the value under each asset id. For
 * assets that callback gives the shared entry walk a JsonReader, which finds members by name or
 * position and checks their types. The first failure ends the read with a Json error, so a caller
 * gets a complete map or none. No state is kept between calls.
 */
#include "registry/records.h"

#include <algorithm>
#include <charconv>

#include "api/json/diag.h"
#include "api/json/writer.h"
#include "base/secret.h"
#include "registry/entry_walk.h"

namespace corvanta::registry {
namespace {

using api::json::Array;
using api::json::Number;
using api::json::Object;

std::unexpected<RegistryError> json_fail(std::string text) { return registry_fail(RegistryErrorKind::Json, std::move(text)); }

// Parses the number's own text as 64 bits and then narrows it, so one routine serves the 8-bit and
// 32-bit fields. For an 8-bit field "255" passes and "256" is refused by the range test.
template <typename T>
RegistryResult<T> read_uint(const JsonValue& value, std::string_view field)
{
    const auto* number = std::get_if<Number>(&value.data);
    if (number == nullptr) return json_fail("invalid type for `" + std::string{field} + "`, expected an unsigned integer");
    const auto& text = number->text;
    std::uint64_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Three separate refusals: `ec` catches text without leading digits, such as "-1", and values
    // beyond 64 bits; the `end` test catches a rest such as the ".0" of "1.0" or the "e2" of
    // "1e2"; the last test catches values too wide for T. Together they make the cast below
    // lossless.
    if (ec != std::errc{} || end != text.data() + text.size() || parsed > std::numeric_limits<T>::max())
        return json_fail("invalid value: " + text + ", expected " + std::string{field} + " to fit its width");
    return static_cast<T>(parsed);
}

// The id type checks the hex itself; its error text is appended to the field name, so the message
// tells both where and why the read failed.
template <typename Id>
RegistryResult<Id> read_id(const JsonValue& value, std::string_view field)
{
    const auto* text = std::get_if<std::string>(&value.data);
    if (text == nullptr) return json_fail("invalid type for `" + std::string{field} + "`, expected a hex string");
    auto id = Id::from_display_hex(*text);
    if (!id) return json_fail("invalid `" + std::string{field} + "`: " + id.error().text());
    return *id;
}

// Nothing is converted: a number or null is refused, while an empty string passes.
RegistryResult<std::string> read_text(const JsonValue& value, std::string_view field)
{
    const auto* text = std::get_if<std::string>(&value.data);
    if (text == nullptr) return json_fail("invalid type for `" + std::string{field} + "`, expected a string");
    return *text;
}

// Collects the members of a record object by name (unknown ones skipped); `strict`
// refuses a repeated name, otherwise the later one wins. Array form: positional.
RegistryResult<std::vector<const JsonValue*>> record_fields(const JsonValue& value, std::span<const std::string_view> names,
                                                            bool strict, std::string_view record)
{
    // One slot per name, in the order of `names`; a slot still null at the end means the member
    // was absent, and the caller decides whether that is allowed. The pointers lead into `value`,
    // which must outlive the result.
    std::vector<const JsonValue*> fields(names.size(), nullptr);
    if (const auto* object = std::get_if<Object>(&value.data)) {
        for (const auto& [key, member] : *object) {
            const auto it = std::find(names.begin(), names.end(), key);
            // Unknown names leave before the duplicate test, so a repeated unknown name passes
            // even when `strict` is set.
            if (it == names.end()) continue;
            auto& slot = fields[static_cast<std::size_t>(it - names.begin())];
            // A member whose value is JSON null still fills its slot with a real pointer, so a
            // repeat after a null is caught too.
            if (slot != nullptr && strict) return json_fail("duplicate field `" + key + "`");
            slot = &member;
        }
        return fields;
    }
    if (const auto* array = std::get_if<Array>(&value.data)) {
        // A shorter array is accepted: with ten names and eight items, slots 8 and 9 stay null,
        // exactly as if those members were absent from an object.
        if (array->size() > names.size())
            return json_fail("invalid length " + std::to_string(array->size()) + ", expected " + std::string{record});
        for (std::size_t i = 0; i < array->size(); ++i) fields[i] = &(*array)[i];
        return fields;
    }
    return json_fail("invalid type, expected " + std::string{record});
}

// The JSON form for the shared entry walk: `strict` refuses repeated members.
struct JsonReader {
    using Value = JsonValue;
    // Reaches record_fields through `fields`; the other readers do not depend on it.
    bool strict = false;

    RegistryResult<std::vector<const JsonValue*>> fields(const JsonValue& value,
                                                         std::span<const std::string_view> names,
                                                         std::string_view record) const
    {
        return record_fields(value, names, strict, record);
    }
    std::unexpected<RegistryError> fail(std::string text) const { return json_fail(std::move(text)); }
    // The second argument is unused: the JSON message names just the missing field.
    std::unexpected<RegistryError> missing_outpoint_field(std::string_view field, std::string_view) const
    {
        return json_fail("missing field `" + std::string{field} + "`");
    }
    template <typename Id>
    RegistryResult<Id> id(const JsonValue& value, std::string_view field) const
    {
        return read_id<Id>(value, field);
    }
    template <typename T>
    RegistryResult<T> uint(const JsonValue& value, std::string_view field) const
    {
        return read_uint<T>(value, field);
    }
    RegistryResult<std::string> text(const JsonValue& value, std::string_view field) const
    {
        return read_text(value, field);
    }
    // Works on a copy because the input is const. Normalizing it here makes entries compare equal
    // when their contracts differ only in key order.
    RegistryResult<JsonValue> json(const JsonValue& value) const
    {
        JsonValue copy = value;
        normalize(copy);
        return copy;
    }
    // Separate from the test for an absent member: absence is a null pointer in the slot, JSON
    // null is a value behind a valid pointer.
    bool is_null(const JsonValue& value) const { return value.is_null(); }
};

// `read_value` supplies the type-specific part, returning a result whose error is passed on
// unchanged. An empty object gives an empty map; an array is refused at this level.
template <typename Map, typename ReadValue>
RegistryResult<Map> read_list(const JsonValue& value, ReadValue read_value)
{
    const auto* object = std::get_if<Object>(&value.data);
    if (object == nullptr) return json_fail("invalid type, expected a map of asset ids");
    Map out;
    for (const auto& [key, member] : *object) {
        auto id = AssetId::from_display_hex(key);
        if (!id) return json_fail("invalid asset id key `" + key + "`");
        auto item = read_value(member);
        if (!item) return std::unexpected{item.error()};
        // The entry is filed under the key as written in the list. Whether that key agrees with
        // the entry's own asset_id is not compared here; verified_only in the registry does that.
        out.insert_or_assign(*id, std::move(*item));
    }
    return out;
}

// The parser reports failure by its return value and an error string; this wraps both into the
// result type used by the readers.
RegistryResult<JsonValue> parse_text(std::string_view text)
{
    JsonValue value;
    std::string error;
    if (!api::json::parse_value(text, value, error)) return json_fail(error);
    return value;
}

}  // namespace

std::string_view display(RegistryFileKind kind) { return kind == RegistryFileKind::assets ? "assets" : "icons"; }

std::string_view display(RegistryNetwork network)
{
    switch (network) {
    case RegistryNetwork::liquid: return "liquid";
    case RegistryNetwork::liquid_testnet: return "liquid-testnet";
    case RegistryNetwork::elements_regtest: return "elements-regtest";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "liquid";
}

// Kinds with a fixed sentence ignore `detail`, so whatever is stored there never shows for them.
std::string RegistryError::display() const
{
    switch (kind) {
    case RegistryErrorKind::AlreadyInitialized: return "Cannot call `init` more than once";
    case RegistryErrorKind::BothAssetsIconsFalse: return "Neither assets nor icons were requested";
    case RegistryErrorKind::GetAssetsIdNotAlone:
        return "Cannot call `get_assets` with both `assets_id` and another field set";
    case RegistryErrorKind::GetAssetsNoFields:
        return "Specify either `assets_id` or one of more of the following fields when calling `get_assets`: "
               "`names`, `tickers`, `category`";
    case RegistryErrorKind::InvalidNetwork: return "InvalidNetwork(" + detail + ")";
    case RegistryErrorKind::MutexBusy: return "Another thread is holding the Mutex's lock";
    case RegistryErrorKind::CacheNotCreated: return "Registry cache for this wallet has not been created";
    case RegistryErrorKind::RegistryUninitialized: return "Registry has not been initialized";
    case RegistryErrorKind::BtcBip32Error:
    case RegistryErrorKind::Common:
    case RegistryErrorKind::Io:
    case RegistryErrorKind::Poison:
    case RegistryErrorKind::Json:
    case RegistryErrorKind::Download:
    case RegistryErrorKind::Cbor:
    case RegistryErrorKind::Generic: return detail;
    }
    return detail;
}

// Worked example: {"b":1,"a":2,"b":3} sorts to a:2, b:1, b:3 and ends as {"a":2,"b":3}.
void normalize(JsonValue& value)
{
    if (auto* array = std::get_if<Array>(&value.data)) {
        // Array order carries meaning, so items stay in place and only their contents are
        // normalized.
        for (auto& item : *array) normalize(item);
        return;
    }
    auto* object = std::get_if<Object>(&value.data);
    if (object == nullptr) return;
    for (auto& [key, member] : *object) normalize(member);
    // Stable, so that among repeated keys the later one ends up last and is kept.
    std::stable_sort(object->begin(), object->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Object unique;
    for (auto& member : *object) {
        // Comparing with the last kept member is enough, because sorting has put equal keys next
        // to each other. Overwriting it is what lets the later value win.
        if (!unique.empty() && unique.back().first == member.first) unique.back() = std::move(member);
        else unique.push_back(std::move(member));
    }
    *object = std::move(unique);
}

// `strict` travels inside the reader, so it governs the record_fields calls that the walk makes
// through it.
RegistryResult<AssetEntry> entry_from_value(const JsonValue& value, bool strict)
{
    return detail::read_entry(JsonReader{strict}, value);
}

// The result is only well formed, not verified: entries may still disagree with their contract or
// with their key, and refresh_registry filters them before storing.
RegistryResult<AssetsMap> assets_from_value(const JsonValue& value)
{
    return read_list<AssetsMap>(value, [](const JsonValue& v) { return entry_from_value(v, false); });
}

RegistryResult<AssetsMap> assets_from_json(std::string_view text)
{
    auto value = parse_text(text);
    if (!value) return std::unexpected{value.error()};
    // Strictness covers members within a record. The same asset id given twice at the top level
    // still keeps the later entry, since read_list has no such test.
    return read_list<AssetsMap>(*value, [](const JsonValue& v) { return entry_from_value(v, true); });
}

RegistryResult<IconsMap> icons_from_value(const JsonValue& value)
{
    // The icon stays text: its base64 is neither decoded nor checked here.
    return read_list<IconsMap>(value, [](const JsonValue& v) { return read_text(v, "icon"); });
}

RegistryResult<IconsMap> icons_from_json(std::string_view text)
{
    auto value = parse_text(text);
    if (!value) return std::unexpected{value.error()};
    return icons_from_value(*value);
}

// Members come out in the order of the calls below, so moving a call changes the output text.
std::string entry_to_json(const AssetEntry& entry)
{
    api::json::Writer w;
    w.begin_object();
    w.key("asset_id");
    w.string(entry.asset_id.to_display_hex());
    w.key("contract");
    api::json::write_value(w, entry.contract);
    w.key("entity");
    api::json::write_value(w, entry.entity);
    w.key("issuance_prevout");
    w.begin_object();
    w.key("txid");
    w.string(entry.issuance_prevout.txid.to_display_hex());
    w.key("vout");
    // raw_value writes the digits without quotes, which read_uint requires; a quoted number would
    // be refused on reading back.
    w.raw_value(std::to_string(entry.issuance_prevout.vout));
    w.end_object();
    w.key("issuance_txin");
    w.begin_object();
    w.key("txid");
    w.string(entry.issuance_txin.txid.to_display_hex());
    w.key("vin");
    w.raw_value(std::to_string(entry.issuance_txin.vin));
    w.end_object();
    w.key("issuer_pubkey");
    w.string(entry.issuer_pubkey);
    w.key("name");
    w.string(entry.name);
    w.key("precision");
    w.raw_value(std::to_string(entry.precision));
    w.key("ticker");
    // An absent ticker is written as null and the key is kept, so the set of members is the same
    // for each entry.
    if (entry.ticker) w.string(*entry.ticker);
    else w.null();
    w.key("version");
    w.raw_value(std::to_string(entry.version));
    w.end_object();
    return w.take();
}

std::string debug_text(const Cache& cache)
{
    std::string out = "Cache { assets: {";
    // Appends to `out` by reference; shared by the two lists of missing ids at the end.
    const auto ids = [&out](const std::vector<AssetId>& list) {
        out += "[";
        for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i].to_display_hex();
        out += "]";
    };
    // Puts the separator before an item rather than after it, so no trailing comma needs removing.
    // The flag is set again before the icons.
    bool first = true;
    for (const auto& [id, e] : cache.assets) {
        out += first ? "" : ", ";
        first = false;
        out += id.to_display_hex() + ": AssetEntry { asset_id: " + e.asset_id.to_display_hex() +
            ", contract: " + api::json::to_text(e.contract) + ", entity: " + api::json::to_text(e.entity) +
            ", issuance_prevout: Prevout { txid: " + e.issuance_prevout.txid.to_display_hex() +
            ", vout: " + std::to_string(e.issuance_prevout.vout) +
            " }, issuance_txin: Txin { txid: " + e.issuance_txin.txid.to_display_hex() +
            ", vin: " + std::to_string(e.issuance_txin.vin) + " }, issuer_pubkey: ";
        api::json::diag_quoted(out, e.issuer_pubkey);
        out += ", name: ";
        api::json::diag_quoted(out, e.name);
        out += ", precision: " + std::to_string(e.precision) + ", ticker: ";
        if (e.ticker) {
            out += "Some(";
            api::json::diag_quoted(out, *e.ticker);
            out += ")";
        } else {
            out += "None";
        }
        out += ", version: " + std::to_string(e.version) + " }";
    }
    out += "}, icons: {";
    first = true;
    for (const auto& [id, icon] : cache.icons) {
        out += first ? "" : ", ";
        first = false;
        // The size is that of the base64 text, not of the image: a 3-byte image is 4 characters
        // and counts as 4.
        out += id.to_display_hex() + ": " + base::mask_length(icon.size());
    }
    out += "}, missing_assets: ";
    ids(cache.missing_assets);
    out += ", missing_icons: ";
    ids(cache.missing_icons);
    return out + " }";
}

}  // namespace corvanta::registry
