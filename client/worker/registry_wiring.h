#pragma once
// The worker's use of the process-wide asset registry: opened at start, refreshed on a
// detached thread after network and proxy settings, and asked for asset records by id.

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
/// the current proxy on a detached thread; nothing waits for it. Without a registry URL
/// (local environments without a loopback registry) it does nothing.
void spawn_worker_registry_refresh(const WorkerState& state);

/// `lookup_registry_assets`: the records of `ids` found in the registry of `env`'s
/// network, through the cache of `cache_key` (the settings' registry master key). Ids
/// without an entry, and forged entries, are left out. Errors: the registry's, as text.
/// Blocking file work; no download.
[[nodiscard]] base::Result<std::vector<api::server_api::Asset>> lookup_registry_assets(
    env::Env env, const liquid::ExtendedPublicKey& cache_key, const std::vector<api::AssetId>& ids);

}  // namespace corvanta::client::worker
