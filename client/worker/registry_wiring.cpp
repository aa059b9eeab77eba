/*
 * Connects the worker to the process-wide asset registry: opening it, refreshing it in the
 * background and looking assets up. Refreshes and lookups share one cache key, which
 * master_pub_key_for_registry reads from the settings or creates and saves. A refresh takes its
 * network, URL and proxy from the worker state when it is started, so a changed proxy needs a new
 * refresh. The registry must be opened before it is refreshed or asked.
 */
#include "client/worker/registry_wiring.h"

#include <string>
#include <utility>

#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "liquid/crypto/keys.h"
#include "registry/asset_conversion.h"
#include "registry/registry.h"

namespace corvanta::client::worker {
namespace {

registry::RegistryNetwork registry_network(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid: return registry::RegistryNetwork::liquid;
    case env::Network::liquid_testnet: return registry::RegistryNetwork::liquid_testnet;
    case env::Network::liquid_regtest: return registry::RegistryNetwork::elements_regtest;
    }
    // Reached only by a value outside the listed networks.
    return registry::RegistryNetwork::liquid;
}

std::optional<std::string> socks5_text(const WorkerState& state)
{
    if (!state.proxy) return std::nullopt;
    return state.proxy->to_string();
}

}  // namespace

void init_worker_registry(const WorkerState& state)
{
    auto opened = registry::init_asset_registry(state.data_dir / "registry");
    if (!opened && opened.error().kind != registry::RegistryErrorKind::AlreadyInitialized) {
        common::panic("gdk_registry init failed: " + opened.error().display());
    }
}

void spawn_worker_registry_refresh(WorkerState& state)
{
    auto url = env::registry_url(state.env);
    if (url.empty()) {
        CORVANTA_LOG(debug, MODULE, "no registry refresh: no registry URL");
        return;
    }
    registry::RefreshParams params;
    params.config = {.network = registry_network(state.env), .base_url = std::move(url), .proxy = socks5_text(state)};
    // The cache follows the downloads only under its key; without one the lists still refresh.
    if (auto key = master_pub_key_for_registry(state)) {
        params.xpub = std::move(*key);
    } else {
        CORVANTA_LOG(error, MODULE, "registry key not available: {}", key.error().text());
    }
    // Created on first use; later refreshes start on the same object.
    if (!state.registry_refreshes) state.registry_refreshes = std::make_shared<registry::BackgroundRefreshes>();
    state.registry_refreshes->start(std::move(params));
}

base::Result<std::vector<api::server_api::Asset>> lookup_registry_assets(env::Env env,
                                                                         const liquid::ExtendedPublicKey& cache_key,
                                                                         const std::vector<api::AssetId>& ids)
{
    auto found = registry::lookup_assets(registry_network(env), cache_key, ids);
    if (!found) return found;
    // Registered assets the server does not list trade on its token markets.
    for (auto& asset : *found) asset.market_type = api::MarketType::Token;
    return found;
}

base::Result<liquid::ExtendedPublicKey> master_pub_key_for_registry(WorkerState& state)
{
    if (state.settings.master_pub_key) {
        // A stored key that parses is returned as it is, so repeated calls agree on the cache.
        if (auto key = liquid::ExtendedPublicKey::from_base58(state.settings.master_pub_key->text)) return *key;
        // A damaged stored key only costs the cache: a new key replaces it.
    }
    base::Secret<32> seed;
    // Nothing has been stored at this point, so a failure here leaves the settings untouched.
    if (auto filled = liquid::random_fill(seed.mutable_span()); !filled) return std::unexpected{filled.error()};
    auto master = liquid::ExtendedPrivateKey::from_seed(seed.span(), liquid::Bip32Network::mainnet);
    if (!master) return std::unexpected{master.error()};
    // Only the public half is stored; the seed and the private key end with this call.
    auto key = master->neuter();
    state.settings.master_pub_key = records::ExtendedPubKey{.text = key.to_base58()};
    // Saved at once, so the next start finds the same key.
    save_settings(state);
    return key;
}

std::function<base::Result<std::vector<api::server_api::Asset>>(const std::vector<api::AssetId>&)> registry_lookup(
    WorkerState& state)
{
    return [&state](const std::vector<api::AssetId>& ids) -> base::Result<std::vector<api::server_api::Asset>> {
        // Asked for on each lookup instead of being captured, so a replaced key is picked up. The
        // first lookup may therefore write the settings.
        auto key = master_pub_key_for_registry(state);
        if (!key) return std::unexpected{key.error()};
        return lookup_registry_assets(state.env, *key, ids);
    };
}

}  // namespace corvanta::client::worker
