#pragma once
// The asset registry: per network a local copy of the registry service's asset list
// and icon list, seeded from the built-in lists, refreshed by conditional downloads
// ("If-Modified-Since", 304 = unchanged), and queried by id (through a per-wallet
// cache), name, ticker or category.
//
// Only entries that pass the contract check (asset_entry::verify) are stored from a
// download and served from the stored files; the built-in entries are laid over them.
// Files are replaced atomically with mode 0600; directories are 0700.
//
// Thread: any; refreshes and queries may run at once. Locks: the cache lock before a
// list's lock before the network's freshness lock; a refresh releases the list's lock
// before it takes the cache lock. Variable time throughout (public data; the cache key
// is derived from a public key).

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/thread_group.h"
#include "registry/records.h"

namespace corvanta::registry {

struct RegistryConfig {
    RegistryNetwork network = RegistryNetwork::liquid;
    std::string base_url;              ///< the download paths are appended as they are
    std::optional<std::string> proxy;  ///< "socks5://addr:port"; none or empty: direct
};

struct RefreshParams {
    RegistryConfig config;
    std::optional<liquid::ExtendedPublicKey> xpub;  ///< whose cache follows the downloads
    bool assets = true;
    bool icons = true;
    /// When set, the downloads still running end (a Download error) within about a second.
    std::shared_ptr<const std::atomic<bool>> cancel = nullptr;
};

enum class AssetCategory : std::uint8_t { All, BuiltIn, WithIcons };

struct GetAssetsParams {
    RegistryConfig config;  ///< only the network is used
    std::optional<std::vector<AssetId>> assets_id;
    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<std::string>> tickers;
    std::optional<AssetCategory> category;
    std::optional<liquid::ExtendedPublicKey> xpub;  ///< with assets_id: answer through its cache
};

struct RegistryInfo {
    AssetsMap assets;
    IconsMap icons;
};

/// HTTP bounds of a download; tests shorten them.
struct DownloadTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    std::chrono::milliseconds request = std::chrono::seconds(30);
};

class Registry : public std::enable_shared_from_this<Registry> {
public:
    /// Creates the network directories, their "last-modified", "assets" and "icons" files
    /// when missing (empty freshness, built-in lists) and the directory "cached". Existing
    /// files are left as they are. Errors: Io.
    [[nodiscard]] static RegistryResult<std::shared_ptr<Registry>> open(const std::filesystem::path& dir,
                                                                        DownloadTimeouts timeouts = {});

    /// Refreshes the requested lists: the asset list on a thread of its own, the icon list
    /// on the caller's. Errors: BothAssetsIconsFalse; the icon list's error at once (the
    /// asset thread goes on alone, owned by the registry: wait_for_downloads or the
    /// registry's end joins it); else the asset list's error. A failed list keeps its
    /// file and freshness.
    [[nodiscard]] RegistryResult<void> load_registry_files(const RefreshParams& params);

    /// Answers a query. Errors: GetAssetsIdNotAlone, GetAssetsNoFields, Io, Cbor.
    [[nodiscard]] RegistryResult<RegistryInfo> get_assets(const GetAssetsParams& params);

    /// The network's stored lists (verified entries only), a damaged file replaced by the
    /// built-in list, with the built-in entries laid over. Errors: Io.
    [[nodiscard]] RegistryResult<RegistryInfo> read_local_registry(RegistryNetwork network);

    [[nodiscard]] const std::filesystem::path& directory() const { return m_dir; }

    /// Waits for the asset downloads that load_registry_files left running after an icon
    /// failure (bounded by their time-outs or their params' cancel flag). Not from one of them.
    void wait_for_downloads() { m_downloads.join_all(); }

private:
    Registry(std::filesystem::path dir, DownloadTimeouts timeouts) : m_dir{std::move(dir)}, m_timeouts{timeouts} {}
    RegistryResult<void> refresh_registry(const RefreshParams& params, RegistryFileKind kind);
    RegistryResult<RegistryInfo> lookup_by_ids(RegistryNetwork network, const std::vector<AssetId>& ids,
                                               const liquid::ExtendedPublicKey& xpub);
    RegistryResult<void> update_cache(RegistryFileKind kind, const AssetsMap* assets, const IconsMap* icons,
                                      const liquid::ExtendedPublicKey& xpub);
    std::filesystem::path list_path(RegistryNetwork network, RegistryFileKind kind) const;
    std::filesystem::path freshness_path(RegistryNetwork network) const;
    std::filesystem::path cache_dir() const { return m_dir / "cached"; }
    RegistryResult<std::string> stored_last_modified(RegistryNetwork network, RegistryFileKind kind);
    RegistryResult<void> store_last_modified(RegistryNetwork network, RegistryFileKind kind, const std::string& text);

    std::filesystem::path m_dir;
    DownloadTimeouts m_timeouts;
    std::mutex m_cache_lock;
    std::mutex m_list_locks[3][2];
    std::mutex m_freshness_locks[3];
    /// Last, so it goes first: the asset threads use everything above.
    base::ThreadGroup m_downloads;
};

/// Only the entries for which asset_entry::verify gives true.
[[nodiscard]] AssetsMap verified_only(const AssetsMap& assets);

// ---- The process-wide registry the worker uses.

/// Opens the process's registry in `dir` (the work directory's "registry"). Errors: Io;
/// AlreadyInitialized for a second call (its directory's files are still created; the
/// first directory stays in use).
[[nodiscard]] RegistryResult<void> init_asset_registry(const std::filesystem::path& dir);
/// As Registry::load_registry_files on the process's registry; RegistryUninitialized before init.
[[nodiscard]] RegistryResult<void> load_registry_files(const RefreshParams& params);
/// Refreshes of the process's registry in the background, for the worker's refreshes after
/// the network settings or the proxy change. Each runs load_registry_files on a thread of
/// this owner; nobody waits for it, and a failure is only logged (warning "registry refresh
/// failed: <error>"). The owner's end cancels the downloads still running and joins every
/// thread, so none outlives it (bounded: a cancelled download ends within about a second).
/// Owner: one thread (the worker's).
class BackgroundRefreshes {
public:
    BackgroundRefreshes() = default;
    BackgroundRefreshes(const BackgroundRefreshes&) = delete;
    BackgroundRefreshes& operator=(const BackgroundRefreshes&) = delete;
    ~BackgroundRefreshes();

    /// Starts one refresh (`params.cancel` is this owner's). A thread that cannot be
    /// started is logged the same way.
    void start(RefreshParams params);

private:
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    base::ThreadGroup m_threads;
};
/// As Registry::get_assets on the process's registry; RegistryUninitialized before init.
[[nodiscard]] RegistryResult<RegistryInfo> get_assets(const GetAssetsParams& params);

}  // namespace corvanta::registry
