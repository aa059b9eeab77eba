#pragma once
// The worker's use of the process-wide asset registry: opened at start, refreshed in the
// background after network settings and after a change of proxy (threads the worker state
// owns and joins), and asked for asset records by id.

#include <functional>
#include <vector>

#include "api/server_api.h"
#include "base/error.h"
#include "client/env/env.h"
#include "liquid/crypto/bip32.h"

namespace corvanta::client::worker {

struct WorkerState;

/// Opens the registry in `<data dir>/registry`. A second client start in the same process
/// keeps the first registry; any other failure stops the process
/// ("gdk_registry init failed: <error>"). Blocking file work.
void init_worker_registry(const WorkerState& state);

/// `spawn_registry_refresh`: downloads the environment's lists (env::registry_url) through
/// the current proxy on a thread of `state.registry_refreshes`, keeping the cache of the
/// settings' registry key (made and saved on first need) in step; nothing waits for it. Without a registry URL
/// (local environments without a loopback registry) it does nothing.
void spawn_worker_registry_refresh(WorkerState& state);

/// `lookup_registry_assets`: the records of `ids` found in the registry of `env`'s
/// network, through the cache of `cache_key` (the settings' registry master key), each a
/// token-market asset. Ids without an entry, and forged entries, are left out. Errors: the
/// registry's, as text.
/// Blocking file work; no download.
[[nodiscard]] base::Result<std::vector<api::server_api::Asset>> lookup_registry_assets(
    env::Env env, const liquid::ExtendedPublicKey& cache_key, const std::vector<api::AssetId>& ids);

/// `master_pub_key_for_registry`: the settings' registry cache key; when missing, a fresh
/// random BIP32 master key's public key is stored and the settings saved. Errors: the
/// random source.
[[nodiscard]] base::Result<liquid::ExtendedPublicKey> master_pub_key_for_registry(WorkerState& state);

/// The asset list's registry lookup for this worker: lookup_registry_assets with the
/// worker's environment and master_pub_key_for_registry. Holds `state` by reference: call
/// it on the worker thread while the state lives.
[[nodiscard]] std::function<base::Result<std::vector<api::server_api::Asset>>(const std::vector<api::AssetId>&)>
registry_lookup(WorkerState& state);

}  // namespace corvanta::client::worker
