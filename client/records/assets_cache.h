#pragma once
// The assets cache file ("assets_cache.json"): the last asset list the server sent, tagged with
// the identifier of the build that wrote it; another build ignores it. Also the built-in lists
// the worker starts from when no valid cache exists.

#include <string>
#include <string_view>
#include <vector>

#include "api/shared.h"
#include "base/error.h"

namespace corvanta::client::records {

struct AssetsCache {
    std::string git_commit_hash;
    std::vector<api::server_api::Asset> assets;
    CORVANTA_RECORD(AssetsCache, "AssetsCache", CORVANTA_FIELD(git_commit_hash), CORVANTA_FIELD(assets))
};

/// The identifier of this build (a 7-character commit hash, fixed at configure time).
[[nodiscard]] std::string_view build_commit_hash();

/// Compact text of the cache for `assets` (in the order given) written by build `build_id`.
[[nodiscard]] std::string write_assets_cache(const std::vector<api::server_api::Asset>& assets,
                                             std::string_view build_id = build_commit_hash());

/// Reads the cache and checks the build: errors are the reader's text or
/// "Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`" (invalid_input).
[[nodiscard]] base::Result<std::vector<api::server_api::Asset>> read_assets_cache(
    std::string_view text, std::string_view build_id = build_commit_hash());

/// Which built-in list: the local networks use the list of the network they imitate; the
/// local regtest network imitates neither and has none (its assets are its own).
enum class BuiltinAssets { liquid, liquid_testnet, none };

/// L-BTC, USDt, EURx and DePix of the network; empty for `none`. Never fails (stops with
/// "must not fail" otherwise).
[[nodiscard]] std::vector<api::server_api::Asset> builtin_assets(BuiltinAssets list);

}  // namespace corvanta::client::records
