#pragma once
// The worker's list of known assets: the trading server's list, registry records for icons and
// for assets the server did not list, and placeholders as a last resort. Every asset is reported
// to the UI as From.NewAsset; the list also decides which assets get price updates and which
// count as AMP assets.
//
// Owner: the worker thread. Registry lookups are blocking calls made through `RegistryLookup`.
// Variable time.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "api/server_api.h"
#include "base/error.h"
#include "client/protocol/messages.h"
#include "client/session/session.h"

namespace corvanta::client::assets {

inline constexpr std::string_view MODULE = "corvanta_client::assets";

/// Asks the asset registry for these ids (cache key, network, proxy are the caller's business).
using RegistryLookup = std::function<base::Result<std::vector<api::server_api::Asset>>(const std::vector<api::AssetId>&)>;

/// The built-in icon sent for every asset without one: the coin of default_icon.h, base64.
[[nodiscard]] std::string_view default_icon();

class AssetList {
public:
    AssetList(session::SessionHost& host, api::AssetId policy_asset, std::filesystem::path data_dir, RegistryLookup lookup)
        : m_host{host}, m_policy_asset{policy_asset}, m_data_dir{std::move(data_dir)}, m_lookup{std::move(lookup)}
    {
    }

    /// The Assets answer of the login sequence: saves the cache, subscribes the prices of the
    /// Stablecoin assets through `session`, reports the AMP assets, then applies the list.
    void process_assets(session::ServerSession& session, const session::ResponseResult& outcome);
    /// Takes icons from the registry (none when it has no record or fails) and reports every asset.
    void apply_asset_list(std::vector<api::server_api::Asset> list);
    /// Stores and sends From.NewAsset.
    void report_asset(api::server_api::Asset asset);
    /// Makes sure each id is known: registry first, then (with `placeholder`) a record named by
    /// the id's first 12 characters, ticker its first 6, precision 8.
    void load_unknown_assets(const std::vector<api::AssetId>& ids, bool placeholder);

    [[nodiscard]] bool contains(const api::AssetId& id) const { return m_assets.contains(id); }
    [[nodiscard]] bool empty() const { return m_assets.empty(); }
    [[nodiscard]] const std::set<api::AssetId>& amp_assets() const { return m_amp_assets; }
    [[nodiscard]] const std::map<api::AssetId, api::server_api::Asset>& all() const { return m_assets; }

private:
    session::SessionHost& m_host;
    api::AssetId m_policy_asset;
    std::filesystem::path m_data_dir;
    RegistryLookup m_lookup;
    std::map<api::AssetId, api::server_api::Asset> m_assets;
    std::set<api::AssetId> m_amp_assets;
};

/// The From.NewAsset record of one asset (see report_asset).
[[nodiscard]] protocol::Asset to_ui_asset(const api::server_api::Asset& asset, const api::AssetId& policy_asset);

}  // namespace corvanta::client::assets
