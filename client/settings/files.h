#pragma once
// The worker's own files in its data directory: "settings.json", "assets_cache.json" and the
// cookie "corvanta.cookie". Every write is atomic (temporary file, flush, rename) with mode 0600;
// a file that exists but cannot be used is kept aside as "<name>.bad" and logged, so the next
// save cannot destroy what may still be recoverable.
//
// Owner: the worker thread (single caller). Variable time; blocking file I/O.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/shared.h"
#include "base/error.h"
#include "base/secret.h"
#include "client/records/assets_cache.h"
#include "client/records/settings.h"

namespace corvanta::client::settings {

/// Logger target of these files' lines.
inline constexpr std::string_view MODULE = "corvanta_client::settings";

inline constexpr std::string_view SETTINGS_FILE = "settings.json";
inline constexpr std::string_view ASSETS_CACHE_FILE = "assets_cache.json";
inline constexpr std::string_view COOKIE_FILE = "corvanta.cookie";

/// Reads "settings.json". A missing file gives the defaults silently. A file that does not read
/// cleanly keeps every member that reads (the rest at defaults), is logged with what failed and
/// kept aside as "settings.json.bad".
[[nodiscard]] records::Settings load_settings(const std::filesystem::path& data_dir);

/// Writes "settings.json" atomically (0600). Errors carry the failing step; the caller logs
/// them as "saving settings failed: {}". On failure the old file is untouched.
[[nodiscard]] base::Result<void> save_settings(const std::filesystem::path& data_dir, const records::Settings& settings);

/// Writes the assets whose `always_show` is true, in list order, tagged with this build.
/// Debug "saved {} to assets cache". Errors as save_settings.
[[nodiscard]] base::Result<void> save_assets_cache(const std::filesystem::path& data_dir,
                                                   const std::vector<api::server_api::Asset>& assets);

/// Reads the cache; a read error, a parse error or another build's cache is an error (the
/// latter "Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`").
[[nodiscard]] base::Result<std::vector<api::server_api::Asset>> load_assets_cache(const std::filesystem::path& data_dir);

/// The cache, or the built-in list of `list` (debug "loading assets cache failed: {}, use default
/// cache instead").
[[nodiscard]] std::vector<api::server_api::Asset> load_assets_at_start(const std::filesystem::path& data_dir,
                                                                       records::BuiltinAssets list);

/// The cookie text, or nullopt when the file is missing or unreadable. Never logged.
[[nodiscard]] std::optional<api::SecretText> read_cookie(const std::filesystem::path& data_dir);

/// Replaces the cookie file atomically with mode 0600 (the cookie is a credential).
[[nodiscard]] base::Result<void> write_cookie(const std::filesystem::path& data_dir, const api::SecretText& cookie);

}  // namespace corvanta::client::settings
