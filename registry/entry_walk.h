#pragma once
// Internal: the walk over an asset entry's fields that the JSON reader (downloaded lists)
// and the CBOR reader (stored lists and cache) share. Each reader says how a value of its
// form is read and what its errors say; the order of the checks, and so which error a
// damaged entry gets, is the walk's.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "registry/records.h"

namespace corvanta::registry::detail {

/// A reader of one form, `Value` being the form's parsed value:
///  - fields(value, names, record): the record's members by name (or by position), nullptr
///    where absent;
///  - fail(text): the form's error; missing_outpoint_field(field, record): the error for an
///    outpoint record without member `field`;
///  - id<Id>(value, field): a 32-byte id; uint<T>(value, field): an unsigned integer that
///    fits T; text(value, field); json(value): a JSON value (contract, entity), normalised;
///  - is_null(value).
template <typename R>
concept EntryReader = requires(const R& r, const typename R::Value& value, std::span<const std::string_view> names,
                               std::string_view name) {
    r.fields(value, names, name);
    r.fail(std::string{});
    r.missing_outpoint_field(name, name);
    r.text(value, name);
    r.json(value);
    r.is_null(value);
};

template <typename Out, std::uint32_t Out::*Index, EntryReader R>
RegistryResult<Out> read_outpoint(const R& r, const typename R::Value& value, std::string_view index_name,
                                  std::string_view record)
{
    const std::string_view names[] = {"txid", index_name};
    auto fields = r.fields(value, names, record);
    if (!fields) return std::unexpected{fields.error()};
    for (std::size_t i = 0; i < 2; ++i) {
        if ((*fields)[i] == nullptr) return r.missing_outpoint_field(names[i], record);
    }
    Out out;
    auto txid = r.template id<Txid>(*(*fields)[0], "txid");
    if (!txid) return std::unexpected{txid.error()};
    out.txid = *txid;
    auto index = r.template uint<std::uint32_t>(*(*fields)[1], index_name);
    if (!index) return std::unexpected{index.error()};
    out.*Index = *index;
    return out;
}

/// One asset entry: asset_id is required, every other member optional (a null ticker is
/// no ticker); members not named here are skipped.
template <EntryReader R>
RegistryResult<AssetEntry> read_entry(const R& r, const typename R::Value& value)
{
    static constexpr std::string_view NAMES[] = {"asset_id",      "contract",      "entity", "issuance_prevout",
                                                 "issuance_txin", "issuer_pubkey", "name",   "precision",
                                                 "ticker",        "version"};
    auto fields = r.fields(value, NAMES, "struct AssetEntry");
    if (!fields) return std::unexpected{fields.error()};
    const auto& f = *fields;
    if (f[0] == nullptr) return r.fail("missing field `asset_id`");
    AssetEntry entry;
    auto id = r.template id<AssetId>(*f[0], "asset_id");
    if (!id) return std::unexpected{id.error()};
    entry.asset_id = *id;
    if (f[1] != nullptr) {
        auto contract = r.json(*f[1]);
        if (!contract) return std::unexpected{contract.error()};
        entry.contract = std::move(*contract);
    }
    if (f[2] != nullptr) {
        auto entity = r.json(*f[2]);
        if (!entity) return std::unexpected{entity.error()};
        entry.entity = std::move(*entity);
    }
    if (f[3] != nullptr) {
        auto prevout = read_outpoint<Prevout, &Prevout::vout>(r, *f[3], "vout", "struct Prevout");
        if (!prevout) return std::unexpected{prevout.error()};
        entry.issuance_prevout = *prevout;
    }
    if (f[4] != nullptr) {
        auto txin = read_outpoint<Txin, &Txin::vin>(r, *f[4], "vin", "struct Txin");
        if (!txin) return std::unexpected{txin.error()};
        entry.issuance_txin = *txin;
    }
    if (f[5] != nullptr) {
        auto text = r.text(*f[5], "issuer_pubkey");
        if (!text) return std::unexpected{text.error()};
        entry.issuer_pubkey = std::move(*text);
    }
    if (f[6] != nullptr) {
        auto text = r.text(*f[6], "name");
        if (!text) return std::unexpected{text.error()};
        entry.name = std::move(*text);
    }
    if (f[7] != nullptr) {
        auto precision = r.template uint<std::uint8_t>(*f[7], "precision");
        if (!precision) return std::unexpected{precision.error()};
        entry.precision = *precision;
    }
    if (f[8] != nullptr && !r.is_null(*f[8])) {
        auto text = r.text(*f[8], "ticker");
        if (!text) return std::unexpected{text.error()};
        entry.ticker = std::move(*text);
    }
    if (f[9] != nullptr) {
        auto version = r.template uint<std::uint8_t>(*f[9], "version");
        if (!version) return std::unexpected{version.error()};
        entry.version = *version;
    }
    return entry;
}

}  // namespace corvanta::registry::detail
