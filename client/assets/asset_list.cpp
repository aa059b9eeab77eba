/*
 * Turns asset records into the form the UI shows and remembers each one reported, keyed by asset
 * id. A server answer is cached on disk, leads to price subscriptions and an AMP id list, then has
 * its icons filled in before its assets go out one by one. Ids met elsewhere are looked up on
 * demand, with an optional placeholder. Both paths end in report_asset, which keeps the stored map
 * and the UI in step.
 */
#include "client/assets/asset_list.h"

#include "client/assets/default_icon.h"
#include "client/settings/files.h"
#include "common/types/text_forms.h"
#include "common/log/log.h"

namespace corvanta::client::assets {
namespace {

namespace sa = api::server_api;
using protocol::From;

}  // namespace

std::string_view default_icon()
{
    // A picture a person sees (a plain coin), made once and never freed: a worker that
    // outlives the process's exit handlers (the exit waits for it only so long) may still
    // be reporting assets while they run.
    static const std::string* const icon = new std::string{common::types::base64_encode(default_icon_png())};
    return *icon;
}

protocol::Asset to_ui_asset(const sa::Asset& asset, const api::AssetId& policy_asset)
{
    protocol::Asset ui;
    ui.asset_id = asset.asset_id.to_display_hex();
    ui.name = asset.name;
    ui.ticker = asset.ticker.value;
    ui.icon = asset.icon ? *asset.icon : std::string{default_icon()};
    ui.precision = asset.precision.value();
    ui.swap_market = asset.market_type == api::MarketType::Stablecoin;
    ui.domain = asset.domain;
    // The policy asset is exempt: it counts as registered even without a domain.
    ui.unregistered = !asset.domain && asset.asset_id != policy_asset;
    ui.amp_market = asset.market_type == api::MarketType::Amp;
    ui.domain_agent = asset.domain_agent;
    ui.instant_swaps = asset.instant_swaps == true;
    ui.always_show = asset.always_show;
    ui.domain_agent_link = asset.domain_agent_link;
    // Restrictions that carry no country list are left out, so the UI sees none at all.
    if (asset.amp_asset_restrictions && asset.amp_asset_restrictions->allowed_countries) {
        ui.amp_asset_restrictions = protocol::AmpAssetRestrictions{*asset.amp_asset_restrictions->allowed_countries};
    }
    ui.payjoin = asset.payjoin;
    return ui;
}

void AssetList::process_assets(session::ServerSession& session, const session::ResponseResult& outcome)
{
    if (const auto* error = std::get_if<sa::Error>(&outcome.value)) {
        CORVANTA_LOG(debug, MODULE, "Assets failed: {}", sa::to_text(*error));
        return;
    }
    const auto* answer = std::get_if<sa::AssetsResponse>(&std::get<sa::Response>(outcome.value).value);
    if (!answer) {
        CORVANTA_LOG(error, MODULE, "unexpected Assets response");
        return;
    }
    // A failed save is only logged, since the rest works from the answer in memory. The list is
    // saved as received, before the icon step changes it.
    if (auto saved = settings::save_assets_cache(m_data_dir, answer->assets); !saved) {
        CORVANTA_LOG(error, MODULE, "saving assets cache failed: {}", saved.error().text());
    }
    for (const auto& asset : answer->assets) {
        if (asset.market_type == api::MarketType::Stablecoin) {
            session.send_request(sa::Request{sa::PriceUpdateSubscribe{asset.asset_id}});
        }
    }
    // Rebuilt from each answer, so an asset that is no longer an AMP one drops out; m_assets, in
    // contrast, only gains or replaces entries here.
    m_amp_assets.clear();
    for (const auto& asset : answer->assets) {
        if (asset.market_type == api::MarketType::Amp) m_amp_assets.insert(asset.asset_id);
    }
    // Ascending by the id's text, which is how the UI compares them.
    std::set<std::string> amp_texts;
    for (const auto& id : m_amp_assets) amp_texts.insert(id.to_display_hex());
    From::AmpAssets amp;
    amp.assets.assign(amp_texts.begin(), amp_texts.end());
    From event;
    event.msg = From::Msg::AmpAssets{std::move(amp)};
    m_host.send_ui(std::move(event));
    apply_asset_list(answer->assets);
}

void AssetList::apply_asset_list(std::vector<sa::Asset> list)
{
    std::vector<api::AssetId> ids;
    for (const auto& asset : list) ids.push_back(asset.asset_id);
    std::map<api::AssetId, std::optional<std::string>> icons;
    if (m_lookup) {
        if (auto found = m_lookup(ids)) {
            for (auto& record : *found) icons[record.asset_id] = std::move(record.icon);
        }
    }
    for (auto& asset : list) {
        const auto icon = icons.find(asset.asset_id);
        // The looked-up icon replaces whatever the list carried. Without a record the icon becomes
        // empty, and to_ui_asset then falls back to the default one.
        asset.icon = icon == icons.end() ? std::nullopt : icon->second;
        report_asset(std::move(asset));
    }
}

void AssetList::report_asset(sa::Asset asset)
{
    // Built before the next line moves the asset into the map.
    auto ui = to_ui_asset(asset, m_policy_asset);
    m_assets.insert_or_assign(asset.asset_id, std::move(asset));
    From event;
    event.msg = From::Msg::NewAsset{std::move(ui)};
    m_host.send_ui(std::move(event));
}

void AssetList::load_unknown_assets(const std::vector<api::AssetId>& ids, bool placeholder)
{
    std::vector<api::AssetId> missing;
    for (const auto& id : ids) {
        if (!m_assets.contains(id)) missing.push_back(id);
    }
    if (missing.empty()) return;
    if (m_lookup) {
        if (auto found = m_lookup(missing)) {
            for (auto& record : *found) report_asset(std::move(record));
        }
    }
    if (!placeholder) return;
    for (const auto& id : missing) {
        // Skips ids the lookup has just reported, and repeats: for ids {A, A} both are missing,
        // but the first placeholder stores A and the second pass stops here.
        if (m_assets.contains(id)) continue;
        const auto text = id.to_display_hex();
        sa::Asset asset;
        asset.asset_id = id;
        // For an id text starting "0123456789abcdef" the name is "0123456789ab" and the ticker
        // "012345". Once stored, the placeholder counts as known, so later calls here don't look
        // the id up again; a later report of the same id replaces it.
        asset.name = text.substr(0, 12);
        asset.ticker = api::Ticker{text.substr(0, 6)};
        asset.precision = api::AssetPrecision::make(8).value();
        report_asset(std::move(asset));
    }
}

}  // namespace corvanta::client::assets
