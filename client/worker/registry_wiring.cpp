#include "client/worker/registry_wiring.h"

#include <string>
#include <utility>

#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "registry/asset_conversion.h"
#include "registry/registry.h"

namespace corvanta::client::worker {
namespace {

constexpr std::string_view MODULE = "corvanta_client::worker";

registry::RegistryNetwork registry_network(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid: return registry::RegistryNetwork::liquid;
    case env::Network::liquid_testnet: return registry::RegistryNetwork::liquid_testnet;
    case env::Network::liquid_regtest: return registry::RegistryNetwork::elements_regtest;
    }
    return registry::RegistryNetwork::liquid;
}

std::optional<std::string> socks5_text(const WorkerState& state)
{
    if (!state.proxy) return std::nullopt;
    const auto& host = state.proxy->host;
    const bool v6 = host.find(':') != std::string::npos;
    return "socks5://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(state.proxy->port);
}

}  // namespace

void init_worker_registry(const WorkerState& state)
{
    auto opened = registry::init_asset_registry(state.data_dir / "registry");
    if (!opened && opened.error().kind != registry::RegistryErrorKind::AlreadyInitialized) {
        common::panic("gdk_registry init failed: " + opened.error().display());
    }
}

void spawn_worker_registry_refresh(const WorkerState& state)
{
    auto url = env::registry_url(state.env);
    if (url.empty()) {
        CORVANTA_LOG(debug, MODULE, "no registry refresh: no registry URL");
        return;
    }
    registry::RefreshParams params;
    params.config = {.network = registry_network(state.env), .base_url = std::move(url), .proxy = socks5_text(state)};
    registry::spawn_registry_refresh(std::move(params));
}

base::Result<std::vector<api::server_api::Asset>> lookup_registry_assets(env::Env env,
                                                                         const liquid::ExtendedPublicKey& cache_key,
                                                                         const std::vector<api::AssetId>& ids)
{
    return registry::lookup_assets(registry_network(env), cache_key, ids);
}

}  // namespace corvanta::client::worker
