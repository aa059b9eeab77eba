/*
 * Keeps the asset registry on disk and answers queries from it: an asset list, an icon list and a
 * freshness record for each network, plus caches selected by a wallet's xpub. A refresh downloads
 * a list if it changed, drops assets that fail verification, stores the list and then its date,
 * and finally updates the wallet's cache. A query reads built-in data, the local lists or the
 * cache, depending on its parameters. Locks nest in the order cache, list, freshness, and a
 * refresh gives up its list lock before it takes the cache lock. The free functions at the end
 * work on one process-wide registry, which must be initialized first.
 */
#include "registry/registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <chrono>
#include <set>
#include <system_error>
#include <thread>

#include "common/files/files.h"
#include "common/log/log.h"
#include "registry/cache.h"
#include "registry/cbor.h"
#include "registry/hard_coded.h"
#include "registry/http/http.h"
#include "registry/verify.h"

namespace corvanta::registry {
namespace {

using common::log::Level;
constexpr std::string_view LOG_START = "gdk_registry";
constexpr std::string_view LOG_REGISTRY = "gdk_registry::registry";
constexpr std::string_view LOG_HTTP = "gdk_registry::http";
constexpr std::string_view LOG_FILE = "gdk_registry::file";
constexpr std::string_view LOG_CACHE = "gdk_registry::cache";
// The networks that Registry::open prepares. One left out here would get no directory and no
// initial files.
constexpr RegistryNetwork NETWORKS[] = {RegistryNetwork::liquid, RegistryNetwork::liquid_testnet,
                                        RegistryNetwork::elements_regtest};

void log(Level level, std::string_view module, const std::string& text) { common::log::write(level, module, text); }

// The enumerator values serve as subscripts of the lock arrays, so they must stay dense and start
// at zero, and a new one needs arrays with room for it.
std::size_t index(RegistryNetwork network) { return static_cast<std::size_t>(network); }
std::size_t index(RegistryFileKind kind) { return static_cast<std::size_t>(kind); }

std::unexpected<RegistryError> io_fail(const base::Error& error) { return registry_fail(RegistryErrorKind::Io, error.text()); }

RegistryResult<void> make_private_dir(const std::filesystem::path& dir)
{
    if (auto made = common::files::create_private_dirs(dir); !made) return io_fail(made.error());
    return {};
}

RegistryResult<void> write_file(const std::filesystem::path& path, const base::Bytes& data)
{
    if (auto written = common::files::write_atomic(path, data); !written) return io_fail(written.error());
    return {};
}

// For callers to whom an unreadable file matters as an error. Code that can go on without the file
// calls read_all directly instead.
RegistryResult<base::Bytes> read_file(const std::filesystem::path& path)
{
    auto data = common::files::read_all(path);
    if (!data) return io_fail(data.error());
    // The level is tested first so that the text is not formatted when nobody will see it.
    if (common::log::enabled(Level::info, LOG_FILE))
        log(Level::info, LOG_FILE, fmt::format("file {} size {}", path.string(), data->size()));
    return std::move(*data);
}

std::string ids_text(const std::vector<AssetId>& ids)
{
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? ", " : "") + ids[i].to_display_hex();
    return out + "]";
}

// Changes only the bytes a to z, for instance 97 to 65, whatever the locale. Bytes of multi-byte
// UTF-8 characters are outside that range and stay intact.
std::string upper_ascii(std::string text)
{
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// A field that is not set passes; fields that are set must all match, while one hit within a
// field's list is enough. A list that is set but empty therefore matches nothing.
bool asset_matches(const GetAssetsParams& params, const AssetEntry& entry, bool has_icon)
{
    if (params.assets_id &&
        std::find(params.assets_id->begin(), params.assets_id->end(), entry.asset_id) == params.assets_id->end())
        return false;
    if (params.names) {
        const auto name = upper_ascii(entry.name);
        // A substring match without regard to ASCII case: "bit" finds "My Bitcoin". An empty
        // search string is found in any name.
        const bool any = std::any_of(params.names->begin(), params.names->end(),
                                     [&](const std::string& n) { return name.find(upper_ascii(n)) != std::string::npos; });
        if (!any) return false;
    }
    if (params.tickers) {
        // An entry without a ticker cannot match a ticker query. The comparison below is exact, so
        // unlike names it depends on case.
        if (!entry.ticker) return false;
        if (std::find(params.tickers->begin(), params.tickers->end(), *entry.ticker) == params.tickers->end()) return false;
    }
    // Comparing an unset optional with a value is false, so no category means no restriction.
    // Other categories are not tested here; get_assets uses them to choose which lists to filter.
    if (params.category == AssetCategory::WithIcons && !has_icon) return false;
    return true;
}

// Icons follow their assets: an icon is copied only when its asset passes, and an icon without an
// asset entry is left out.
RegistryInfo filtered(const GetAssetsParams& params, const RegistryInfo& lists)
{
    RegistryInfo out;
    for (const auto& [id, entry] : lists.assets) {
        const auto icon = lists.icons.find(id);
        if (!asset_matches(params, entry, icon != lists.icons.end())) continue;
        out.assets.emplace(id, entry);
        if (icon != lists.icons.end()) out.icons.emplace(id, icon->second);
    }
    return out;
}

// Test `modified` first: when it is false the server answered 304 and the other two fields were
// never filled.
struct Fetched {
    bool modified = false;
    JsonValue body;
    std::string last_modified;
};

RegistryResult<Fetched> fetch_if_modified(const std::string& url, const RegistryConfig& config,
                                          const std::string& last_modified, const DownloadTimeouts& timeouts,
                                          const std::atomic<bool>* cancel)
{
    // The steady clock is used because the measured time must not jump when the system clock is
    // set.
    const auto start = std::chrono::steady_clock::now();
    http::Request request;
    request.url = url;
    // curl drops a header given with an empty value; "Name;" sends it empty.
    request.headers = {last_modified.empty() ? std::string{"If-Modified-Since;"} : "If-Modified-Since: " + last_modified};
    // An empty proxy string counts as no proxy.
    if (config.proxy && !config.proxy->empty()) request.proxy = config.proxy;
    request.connect_timeout = timeouts.connect;
    request.total_timeout = timeouts.request;
    request.cancel = cancel;
    request.max_redirects = 5;
    auto response = http::perform(request);
    if (!response) return registry_fail(RegistryErrorKind::Download, response.error().text());
    // Measures at the moment of the call: the first log line gives the time of the exchange, the
    // second also includes parsing the body.
    const auto elapsed = [&] {
        return fmt::format("{}ms", std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start).count());
    };
    // An HTTP error arrives as a completed response rather than a transport failure, so it has to
    // be turned into an error here, before its body could be taken for a list.
    if (response->status >= 400)
        return registry_fail(RegistryErrorKind::Download, fmt::format("{}: status code {}", url, response->status));
    log(Level::info, LOG_HTTP, fmt::format("call to {} returned w/ status {} in {}", url, response->status, elapsed()));
    Fetched fetched;
    // A 304 carries no body, so parsing must not be attempted.
    if (response->status == 304) return fetched;
    fetched.modified = true;
    // The server's text is kept as received and sent back unchanged in the next request; it is
    // never interpreted as a date.
    fetched.last_modified = response->last_modified.value_or("");
    std::string error;
    if (!api::json::parse_value(response->body, fetched.body, error)) return registry_fail(RegistryErrorKind::Json, error);
    log(Level::info, LOG_HTTP, fmt::format("END call {} {} took: {}", url, response->status, elapsed()));
    return fetched;
}

// A linear search that keeps the order of first appearance.
template <typename T>
void add_unique(std::vector<T>& list, const T& value)
{
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Three conditions must hold: the check could be carried out, it succeeded, and the map key equals
// the entry's own id. The last one stops an otherwise valid entry from being filed under another
// asset's id.
AssetsMap verified_only(const AssetsMap& assets)
{
    AssetsMap out;
    for (const auto& [id, entry] : assets) {
        const auto ok = asset_entry::verify(entry);
        if (ok && *ok && id == entry.asset_id) out.emplace(id, entry);
    }
    return out;
}

// Creates what is absent and leaves existing files alone, so a restart keeps earlier downloads. No
// locks are taken, since the object is not shared before it is returned. The first failure gives
// up the registry but leaves the files made so far.
RegistryResult<std::shared_ptr<Registry>> Registry::open(const std::filesystem::path& dir, DownloadTimeouts timeouts)
{
    std::shared_ptr<Registry> registry{new Registry{dir, timeouts}};
    if (auto made = make_private_dir(dir); !made) return std::unexpected{made.error()};
    for (const auto network : NETWORKS) {
        if (auto made = make_private_dir(dir / display(network)); !made) return std::unexpected{made.error()};
        std::error_code ec;
        // This overload does not throw and answers false on an error. A path that cannot be
        // examined is thus treated as absent, and the write that follows reports the problem.
        if (!std::filesystem::exists(registry->freshness_path(network), ec))
            if (auto w = write_file(registry->freshness_path(network), cbor::encode(LastModified{})); !w) return std::unexpected{w.error()};
        // Seeding from the built-in data gives queries a list before any download. The freshness
        // record seeded above holds no date, so the seed is not mistaken for a downloaded list.
        if (!std::filesystem::exists(registry->list_path(network, RegistryFileKind::assets), ec))
            if (auto w = write_file(registry->list_path(network, RegistryFileKind::assets),
                                    cbor::encode(hard_coded::assets(network)));
                !w)
                return std::unexpected{w.error()};
        if (!std::filesystem::exists(registry->list_path(network, RegistryFileKind::icons), ec))
            if (auto w = write_file(registry->list_path(network, RegistryFileKind::icons),
                                    cbor::encode(hard_coded::icons(network)));
                !w)
                return std::unexpected{w.error()};
    }
    std::error_code ec;
    // Only decides whether to log; the directory is created or confirmed below in either case.
    if (!std::filesystem::exists(registry->cache_dir(), ec))
        log(Level::debug, LOG_CACHE, fmt::format("creating registry cache directory as {}", registry->cache_dir().string()));
    if (auto made = make_private_dir(registry->cache_dir()); !made) return std::unexpected{made.error()};
    // Every file of the directory counts, whatever its name: only those named after a key
    // are ever read. One that cannot be looked at is left out.
    std::size_t files = 0;
    // An error here ends the count early but does not fail the start: the number is used for log
    // lines only.
    std::error_code listing;
    for (std::filesystem::directory_iterator it{registry->cache_dir(), listing}, end; !listing && it != end;
         it.increment(listing)) {
        // A second code is needed because an error stored in `listing` would end the loop, while a
        // failure on one file should only skip that file.
        std::error_code kind;
        if (it->is_regular_file(kind)) ++files;
    }
    log(Level::debug, LOG_CACHE, fmt::format("populated the cache with {} files", files));
    log(Level::debug, LOG_START, fmt::format("loading {} cache files", files));
    return registry;
}

// For the icons of the test network this gives <dir>/liquid-testnet/icons. Networks thus never
// share a list file.
std::filesystem::path Registry::list_path(RegistryNetwork network, RegistryFileKind kind) const
{
    return m_dir / display(network) / display(kind);
}

std::filesystem::path Registry::freshness_path(RegistryNetwork network) const
{
    return m_dir / display(network) / "last-modified";
}

RegistryResult<std::string> Registry::stored_last_modified(RegistryNetwork network, RegistryFileKind kind)
{
    // One freshness file serves both lists of a network, and their refreshes run at the same time
    // under different list locks, so the file needs a lock of its own.
    std::lock_guard lock{m_freshness_locks[index(network)]};
    auto data = read_file(freshness_path(network));
    if (!data) return std::unexpected{data.error()};
    auto record = cbor::decode_last_modified(*data);
    if (!record) return std::unexpected{record.error()};
    return kind == RegistryFileKind::assets ? record->assets : record->icons;
}

RegistryResult<void> Registry::store_last_modified(RegistryNetwork network, RegistryFileKind kind, const std::string& text)
{
    // Held from reading to writing. Without it the asset and icon refreshes could both read the
    // old record, and the second write would put back the other list's old date.
    std::lock_guard lock{m_freshness_locks[index(network)]};
    LastModified record;
    // A damaged freshness file only costs the other list one unconditional download.
    if (auto data = common::files::read_all(freshness_path(network)))
        if (auto decoded = cbor::decode_last_modified(*data)) record = *decoded;
    (kind == RegistryFileKind::assets ? record.assets : record.icons) = text;
    return write_file(freshness_path(network), cbor::encode(record));
}

// A kind that was not requested counts as success, so load_registry_files can call this for both
// kinds without testing the flags itself.
RegistryResult<void> Registry::refresh_registry(const RefreshParams& params, RegistryFileKind kind)
{
    if (kind == RegistryFileKind::assets ? !params.assets : !params.icons) return {};
    const auto network = params.config.network;
    AssetsMap assets;
    IconsMap icons;
    {
        // Held through the download, so a second refresh of the same list waits instead of
        // downloading it in parallel; readers of that list wait as well. The enclosing block must
        // end before update_cache: lookup_by_ids takes the cache lock and then the list locks, and
        // the opposite order here could deadlock.
        std::lock_guard lock{m_list_locks[index(network)][index(kind)]};
        const auto path = list_path(network, kind);
        // Stays empty when the local list is unreadable. The request then carries no date, so the
        // server has nothing to compare with and sends the full list.
        std::string last_modified;
        auto data = common::files::read_all(path);
        // Decoded only to learn whether it can be; the decoded list is thrown away. An unreadable
        // file gives false here rather than an error.
        const bool decodes = data && (kind == RegistryFileKind::assets ? cbor::decode_assets(*data).has_value()
                                                                        : cbor::decode_icons(*data).has_value());
        // A damaged list is downloaded whatever its date.
        if (decodes) {
            auto stored = stored_last_modified(network, kind);
            if (!stored) return std::unexpected{stored.error()};
            last_modified = std::move(*stored);
        }
        const auto url = params.config.base_url + (kind == RegistryFileKind::assets ? "/index.json" : "/icons.json");
        auto fetched = fetch_if_modified(url, params.config, last_modified, m_timeouts, params.cancel.get());
        if (!fetched) return std::unexpected{fetched.error()};
        // Ends the whole refresh: the list, its date and the wallet's cache stay as they are.
        if (!fetched->modified) {
            log(Level::debug, LOG_REGISTRY, fmt::format("local {} are up to date", display(kind)));
            return {};
        }
        log(Level::debug, LOG_REGISTRY,
            fmt::format("fetched {} were last modified {}", display(kind), fetched->last_modified));
        std::size_t received = 0;
        if (kind == RegistryFileKind::assets) {
            auto downloaded = assets_from_value(fetched->body);
            if (!downloaded) return std::unexpected{downloaded.error()};
            // Counted before verification, so the final log line tells what was downloaded, not
            // what was stored. With 100 received and 97 kept, the warning below reports 3.
            received = downloaded->size();
            // Entries that disagree with their own contract are never stored, so no
            // later read can serve them.
            assets = verified_only(*downloaded);
            if (assets.size() != received)
                log(Level::warn, LOG_REGISTRY, fmt::format("{} assets didn't verify!", received - assets.size()));
            if (auto w = write_file(path, cbor::encode(assets)); !w) return w;
        } else {
            auto downloaded = icons_from_value(fetched->body);
            if (!downloaded) return std::unexpected{downloaded.error()};
            received = downloaded->size();
            icons = std::move(*downloaded);
            if (auto w = write_file(path, cbor::encode(icons)); !w) return w;
        }
        // The date must come after the list. If it were stored first and the list write then
        // failed, later requests would be answered 304 while the old list stayed in place. In this
        // order a failure in between costs just another download.
        if (auto stored = store_last_modified(network, kind, fetched->last_modified); !stored) return stored;
        log(Level::debug, LOG_REGISTRY, fmt::format("downloaded {} {}", received, display(kind)));
    }
    // The list lock is released by now; `assets` and `icons` are local copies, so a later refresh
    // cannot change them during the cache update.
    if (!params.xpub) return {};
    return kind == RegistryFileKind::assets ? update_cache(kind, &assets, nullptr, *params.xpub)
                                            : update_cache(kind, nullptr, &icons, *params.xpub);
}

// Runs both refreshes at once, the assets on a new thread and the icons on the caller's. An icon
// error is returned immediately and hides the outcome of the assets.
RegistryResult<void> Registry::load_registry_files(const RefreshParams& params)
{
    if (!params.assets && !params.icons) return registry_fail(RegistryErrorKind::BothAssetsIconsFalse);
    // Shared ownership is needed because the function may return on an icon error while the asset
    // thread is still running and has yet to write its result.
    struct Shared {
        std::mutex lock;
        std::condition_variable done_signal;
        bool done = false;
        RegistryResult<void> result;
    };
    auto shared = std::make_shared<Shared>();
    bool threaded = true;
    try {
        // The registry joins the thread before it goes, so the thread need not keep it alive.
        m_downloads.spawn([this, params, shared] {
            // The download runs without the lock, which is taken only to publish the result;
            // `done` is set under it so that the waiting side cannot miss the signal.
            auto result = refresh_registry(params, RegistryFileKind::assets);
            std::lock_guard lock{shared->lock};
            shared->result = std::move(result);
            shared->done = true;
            shared->done_signal.notify_all();
        });
    } catch (const std::system_error&) {
        threaded = false;  // no thread to spare: refresh the assets on this one
    }
    auto icons = refresh_registry(params, RegistryFileKind::icons);
    if (!icons) return icons;
    if (!threaded) return refresh_registry(params, RegistryFileKind::assets);
    std::unique_lock lock{shared->lock};
    // The predicate covers a thread that finished before the wait began as well as spurious
    // wake-ups.
    shared->done_signal.wait(lock, [&] { return shared->done; });
    return shared->result;
}

// Returns both lists with the built-in data laid over them, replacing an unreadable file on the
// way. The lists are locked one after the other, so a refresh may store one of them between the
// two reads.
RegistryResult<RegistryInfo> Registry::read_local_registry(RegistryNetwork network)
{
    RegistryInfo info;
    for (const auto kind : {RegistryFileKind::assets, RegistryFileKind::icons}) {
        std::lock_guard lock{m_list_locks[index(network)][index(kind)]};
        const auto path = list_path(network, kind);
        auto data = read_file(path);
        // Collects read and decode errors alike, so one repair path serves both.
        std::optional<RegistryError> damage;
        if (!data) {
            damage = data.error();
        } else if (kind == RegistryFileKind::assets) {
            auto decoded = cbor::decode_assets(*data);
            // Checked again on reading, so the result does not depend on how the file came to be.
            if (decoded) info.assets = verified_only(*decoded);
            else damage = decoded.error();
        } else {
            auto decoded = cbor::decode_icons(*data);
            if (decoded) info.icons = std::move(*decoded);
            else damage = decoded.error();
        }
        if (!damage) continue;
        log(Level::warn, LOG_REGISTRY,
            fmt::format("couldn't deserialize local {} due to {}", display(kind), damage->display()));
        (void)common::files::keep_aside(path);
        // The asset map is only emptied because the built-in entries are merged below anyway. The
        // file is rewritten so that the next read does not meet the same damage.
        if (kind == RegistryFileKind::assets) {
            info.assets.clear();
            if (auto w = write_file(path, cbor::encode(hard_coded::assets(network))); !w) return std::unexpected{w.error()};
        } else {
            info.icons = hard_coded::icons(network);
            if (auto w = write_file(path, cbor::encode(info.icons)); !w) return std::unexpected{w.error()};
        }
    }
    // Merged last and replacing equal ids, so a built-in entry wins over a downloaded one. These
    // entries do not pass through verified_only.
    for (auto& [id, entry] : hard_coded::assets(network)) info.assets.insert_or_assign(id, std::move(entry));
    for (auto& [id, icon] : hard_coded::icons(network)) info.icons.insert_or_assign(id, std::move(icon));
    return info;
}

RegistryResult<RegistryInfo> Registry::get_assets(const GetAssetsParams& params)
{
    // Tests whether the fields are set, not whether they hold anything: an empty `names` list
    // counts as given.
    const bool others = params.names || params.tickers || params.category;
    if (params.assets_id && others) return registry_fail(RegistryErrorKind::GetAssetsIdNotAlone);
    if (!params.assets_id && !others) return registry_fail(RegistryErrorKind::GetAssetsNoFields);
    const auto network = params.config.network;
    // Only a query by ids that also has an xpub uses the wallet's cache. Without the xpub the same
    // ids go through the local lists and the filter below.
    if (params.assets_id && params.xpub) return lookup_by_ids(network, *params.assets_id, *params.xpub);
    if (params.category == AssetCategory::All) return read_local_registry(network);
    // Answered without reading a file or taking a list lock.
    if (params.category == AssetCategory::BuiltIn)
        return filtered(params, RegistryInfo{hard_coded::assets(network), hard_coded::icons(network)});
    auto local = read_local_registry(network);
    if (!local) return local;
    return filtered(params, *local);
}

// Sorts the ids into cached, known to be missing, and new; only new ones cause the local lists to
// be read. Ids known to be missing are skipped until update_cache finds them in a download.
RegistryResult<RegistryInfo> Registry::lookup_by_ids(RegistryNetwork network, const std::vector<AssetId>& ids,
                                                     const liquid::ExtendedPublicKey& xpub)
{
    // Held from load to save, so no other update falls in between. read_local_registry takes the
    // list locks while this one is held, which fixes the order cache before list.
    std::lock_guard lock{m_cache_lock};
    auto cache = cache::load_cache(cache_dir(), xpub);
    // Rendering the whole cache is costly, hence the level test before debug_text is called.
    if (common::log::enabled(Level::debug, LOG_CACHE))
        log(Level::debug, LOG_CACHE, fmt::format("`get_assets` using cache {}", debug_text(cache)));
    std::vector<AssetId> cached;
    std::vector<AssetId> uncached;
    // Repeats in the request collapse here: for [A, A, B] with A cached, `cached` holds A once and
    // `uncached` holds B.
    for (const auto& id : ids) {
        if (cache.assets.contains(id)) add_unique(cached, id);
        else if (std::find(cache.missing_assets.begin(), cache.missing_assets.end(), id) == cache.missing_assets.end())
            add_unique(uncached, id);
    }
    if (!uncached.empty()) {
        log(Level::debug, LOG_CACHE, fmt::format("{} are not already cached", ids_text(uncached)));
        auto local = read_local_registry(network);
        if (!local) return std::unexpected{local.error()};
        std::vector<AssetId> found;
        std::vector<AssetId> not_in_assets;
        std::vector<AssetId> not_in_icons;
        for (const auto& id : uncached) {
            (local->assets.contains(id) ? found : not_in_assets).push_back(id);
            // Independent of the asset test: an id with an entry but no icon lands in both `found`
            // and `not_in_icons`, so its entry is cached while its icon is noted as missing.
            if (!local->icons.contains(id)) not_in_icons.push_back(id);
        }
        if (!found.empty()) {
            log(Level::debug, LOG_CACHE, fmt::format("{} found in the local asset registry", ids_text(found)));
            for (const auto& id : found) {
                // at() cannot throw, as `found` holds only ids that are present in local->assets.
                cache.assets.insert_or_assign(id, local->assets.at(id));
                if (const auto icon = local->icons.find(id); icon != local->icons.end())
                    cache.icons.insert_or_assign(id, icon->second);
                // A plain push_back is enough: `uncached` has no repeats and shares no id with
                // `cached`.
                cached.push_back(id);
            }
        }
        if (!not_in_assets.empty()) {
            log(Level::debug, LOG_CACHE, fmt::format("{} are not in the local asset registry", ids_text(not_in_assets)));
            // Remembering the failure spares later queries for the same id from reading the local
            // lists again.
            for (const auto& id : not_in_assets) add_unique(cache.missing_assets, id);
        }
        if (!not_in_icons.empty()) {
            log(Level::debug, LOG_CACHE, fmt::format("{} are not in the local icons registry", ids_text(not_in_icons)));
            for (const auto& id : not_in_icons) add_unique(cache.missing_icons, id);
        }
        // One save covers all three changes: the file is replaced whole either way.
        if (auto saved = cache::save_cache(cache_dir(), cache); !saved) return std::unexpected{saved.error()};
    }
    RegistryInfo info;
    // Built from the cache for old and new ids alike. An id that was not found is simply absent
    // from the answer; it is not an error.
    for (const auto& id : cached) {
        if (const auto entry = cache.assets.find(id); entry != cache.assets.end()) info.assets.emplace(id, entry->second);
        if (const auto icon = cache.icons.find(id); icon != cache.icons.end()) info.icons.emplace(id, icon->second);
    }
    return info;
}

// The pointer belonging to `kind` must be set; the other is not read and may be null.
RegistryResult<void> Registry::update_cache(RegistryFileKind kind, const AssetsMap* assets, const IconsMap* icons,
                                            const liquid::ExtendedPublicKey& xpub)
{
    // The asset and icon refreshes may both arrive here. Without the lock each could load the same
    // cache, and the later save would undo the earlier one.
    std::lock_guard lock{m_cache_lock};
    auto cache = cache::load_cache(cache_dir(), xpub);
    // Cached entries that no longer verify (from a cache written before entries were
    // checked) are dropped: only checked entries reach the wallet.
    cache.assets = verified_only(cache.assets);
    // Touches only ids the wallet has already asked for. With map {C:1}, missing [A, B] and
    // download {A:5, C:2, D:9}, the map becomes {A:5, C:2}, missing becomes [B], and D is ignored.
    auto apply = [](auto& map, const auto& downloaded, std::vector<AssetId>& missing) {
        std::set<AssetId> resolved;
        for (const auto& [id, value] : downloaded) {
            if (std::find(missing.begin(), missing.end(), id) != missing.end()) {
                map.insert_or_assign(id, value);
                resolved.insert(id);
            }
            // Refreshes an entry cached earlier whose value has changed. One inserted just above
            // is equal already and is left alone.
            if (const auto it = map.find(id); it != map.end() && !(it->second == value)) it->second = value;
        }
        // Removal waits until the loop is over because the loop searches `missing` for each
        // downloaded id.
        std::erase_if(missing, [&](const AssetId& id) { return resolved.contains(id); });
    };
    if (kind == RegistryFileKind::assets) apply(cache.assets, *assets, cache.missing_assets);
    else apply(cache.icons, *icons, cache.missing_icons);
    return cache::save_cache(cache_dir(), cache);
}

// ---------------------------------------------------------------- process-wide

namespace {
// Guards the pointer below, not the registry's own work, which has its own locks.
std::mutex g_lock;
std::shared_ptr<Registry> g_registry;

// Returns a copy of the pointer, so the global lock is not held during a query or download and the
// registry stays alive for as long as the caller uses it.
std::shared_ptr<Registry> current()
{
    std::lock_guard lock{g_lock};
    return g_registry;
}
}  // namespace

RegistryResult<void> init_asset_registry(const std::filesystem::path& dir)
{
    std::lock_guard lock{g_lock};
    // A later start keeps the first registry: no file work for a directory it will not use.
    if (g_registry) return registry_fail(RegistryErrorKind::AlreadyInitialized);
    // Runs under the global lock, so concurrent callers wait for the outcome. On failure
    // `g_registry` stays empty and a later call can try again.
    auto registry = Registry::open(dir);
    if (!registry) return std::unexpected{registry.error()};
    g_registry = std::move(*registry);
    return {};
}

RegistryResult<void> load_registry_files(const RefreshParams& params)
{
    auto registry = current();
    if (!registry) return registry_fail(RegistryErrorKind::RegistryUninitialized);
    return registry->load_registry_files(params);
}

BackgroundRefreshes::~BackgroundRefreshes()
{
    // Must precede the join: the flag tells running transfers to stop, whereas joining first would
    // wait for them to finish or time out.
    m_cancel->store(true);
    m_threads.join_all();
}

void BackgroundRefreshes::start(RefreshParams params)
{
    // Replaces a flag the caller may have set, so that the destructor's signal reaches this
    // refresh. The flag is shared by the refreshes started from this object.
    params.cancel = m_cancel;
    try {
        m_threads.spawn([params = std::move(params)] {
            // The caller has gone on by now, so a failure can only be logged.
            if (auto result = load_registry_files(params); !result)
                log(Level::warn, LOG_REGISTRY, fmt::format("registry refresh failed: {}", result.error().display()));
            // An icon failure returns while the asset list still downloads: this thread
            // ends after it, so the owner's join covers that download as well.
            if (auto registry = current()) registry->wait_for_downloads();
        });
    } catch (const std::system_error& e) {
        // Failing to get a thread is treated like a failed refresh: it is logged and the caller
        // sees no exception.
        log(Level::warn, LOG_REGISTRY, fmt::format("registry refresh failed: {}", e.what()));
    }
}

RegistryResult<RegistryInfo> get_assets(const GetAssetsParams& params)
{
    auto registry = current();
    if (!registry) return registry_fail(RegistryErrorKind::RegistryUninitialized);
    return registry->get_assets(params);
}

}  // namespace corvanta::registry
