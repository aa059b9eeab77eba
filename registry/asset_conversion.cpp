/*
 * Fetches registry data for a list of asset ids and turns the entries found into asset records.
 * lookup_assets makes one get_assets call for the whole list and then converts id by id from that
 * result; a failed fetch ends the lookup, while an id that cannot be converted is skipped.
 */
#include "registry/asset_conversion.h"

namespace corvanta::registry {

std::optional<api::server_api::Asset> asset_from_registry(const RegistryInfo& registry, const AssetId& asset_id)
{
    const auto entry = registry.assets.find(asset_id);
    if (entry == registry.assets.end()) return std::nullopt;
    const auto& e = entry->second;
    auto precision = common::types::AssetPrecision::make(e.precision);
    if (!precision) return std::nullopt;
    api::server_api::Asset asset;
    asset.asset_id = asset_id;
    asset.name = e.name;
    asset.ticker = api::Ticker{e.ticker ? *e.ticker : asset_id.to_display_hex().substr(0, 4)};
    if (const auto icon = registry.icons.find(asset_id); icon != registry.icons.end()) asset.icon = icon->second;
    asset.precision = *precision;
    asset.instant_swaps = false;
    // The entity is free-form JSON: if it is not an object, or its domain is not a string, the
    // domain stays unset and the asset is still returned.
    if (const auto* entity = std::get_if<api::json::Object>(&e.entity.data)) {
        for (const auto& [key, value] : *entity)
            if (key == "domain")
                if (const auto* text = std::get_if<std::string>(&value.data)) asset.domain = *text;
    }
    asset.issuance_prevout = api::IssuancePrevout{e.issuance_prevout.txid, e.issuance_prevout.vout};
    asset.issuer_pubkey = e.issuer_pubkey;
    asset.contract = e.contract;
    return asset;
}

base::Result<std::vector<api::server_api::Asset>> lookup_assets(RegistryNetwork network,
                                                               const liquid::ExtendedPublicKey& xpub,
                                                               const std::vector<AssetId>& ids)
{
    GetAssetsParams params;
    params.config.network = network;
    params.assets_id = ids;
    params.xpub = xpub;
    auto info = get_assets(params);
    if (!info)
        return base::fail(info.error().kind == RegistryErrorKind::Download ? base::ErrorCode::network : base::ErrorCode::io,
                          info.error().display());
    std::vector<api::server_api::Asset> out;
    // Follows the requested ids and not the registry's map, so records keep the order of the
    // request and an id given twice yields two records.
    for (const auto& id : ids)
        if (auto asset = asset_from_registry(*info, id)) out.push_back(std::move(*asset));
    return out;
}

}  // namespace corvanta::registry
