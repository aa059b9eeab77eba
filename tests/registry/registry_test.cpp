// The registry against its double: start from the built-in lists, conditional
// downloads (304), failed answers, damaged files, the contract check on the way to
// queries, and the encrypted per-wallet cache.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <utility>

#include "common/files/files.h"
#include "common/log/log.h"
#include "registry/asset_conversion.h"
#include "registry/cache.h"
#include "registry/cbor.h"
#include "registry/hard_coded.h"
#include "registry/registry.h"
#include "tests/registry/registry_double.h"

namespace corvanta::registry {
namespace {

namespace fs = std::filesystem;
using test_support::RegistryDouble;
using test_support::test_xpub;

// Owns a fresh directory for one test and removes it with its content at the end of the scope.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string and
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "registry-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Gives the permission bits only: the mask drops the file type, so a regular file with mode
// 0100600 gives 0600. If stat fails, st stays zeroed and the result 0 matches neither mode the
// tests expect.
unsigned mode_of(const fs::path& p)
{
    struct stat st{};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// Takes an entry as the double's issue command returns it; its asset_id must parse as display hex
// for the dereference to hold.
AssetId id_of(const nlohmann::json& entry) { return *AssetId::from_display_hex(entry["asset_id"].get<std::string>()); }

base::Bytes file_bytes(const fs::path& p) { return *common::files::read_all(p); }

// A registry on its own directory with its own double, so tests share no files or dates. Members
// are destroyed in reverse order: the registry handle is released first, then the double is
// killed, and the directory goes last.
struct Fixture {
    TempDir dir;
    RegistryDouble service;
    std::shared_ptr<Registry> registry;

    Fixture()
    {
        DownloadTimeouts timeouts;
        timeouts.request = std::chrono::seconds(5);
        auto opened = Registry::open(dir.path() / "registry", timeouts);
        EXPECT_TRUE(opened.has_value());
        registry = *opened;
    }
    // Asks for both lists; the two trailing flags are assets and icons. With an xpub the refresh
    // also brings that wallet's cache up to date, which PerWalletCache relies on.
    RefreshParams refresh(std::optional<liquid::ExtendedPublicKey> xpub = std::nullopt) const
    {
        return RefreshParams{RegistryConfig{RegistryNetwork::liquid, service.url(), std::nullopt}, std::move(xpub), true, true};
    }
    // Names only the network. get_assets rejects this as it stands with GetAssetsNoFields, so each
    // test adds the ids, names, tickers or category it is about.
    GetAssetsParams query() const
    {
        GetAssetsParams p;
        p.config.network = RegistryNetwork::liquid;
        return p;
    }
    fs::path file(const std::string& name) const { return dir.path() / "registry" / "liquid" / name; }
    // The category All returns the whole list, so this shows what the registry serves at the
    // moment. A failed query is recorded as a test failure and gives an empty RegistryInfo, so the
    // caller still reaches its own checks.
    RegistryInfo all()
    {
        auto p = query();
        p.category = AssetCategory::All;
        auto info = registry->get_assets(p);
        EXPECT_TRUE(info.has_value());
        return info ? *info : RegistryInfo{};
    }
};

TEST(Registry, FirstStartWritesBuiltInsPrivately)
{
    // No refresh runs in this test, so everything checked below comes from Registry::open alone,
    // for all three networks and not just the one queried.
    Fixture f;
    for (const char* network : {"liquid", "liquid-testnet", "elements-regtest"}) {
        for (const char* name : {"last-modified", "assets", "icons"}) {
            const auto p = f.dir.path() / "registry" / network / name;
            ASSERT_TRUE(fs::exists(p)) << p;
            EXPECT_EQ(mode_of(p), 0600u) << p;
        }
        EXPECT_EQ(mode_of(f.dir.path() / "registry" / network), 0700u);
    }
    EXPECT_TRUE(fs::is_directory(f.dir.path() / "registry" / "cached"));
    // Empty dates stand for lists that were never downloaded; they make the first refresh
    // unconditional.
    EXPECT_EQ(*cbor::decode_last_modified(file_bytes(f.file("last-modified"))), LastModified{});
    EXPECT_EQ(f.all().assets, hard_coded::assets(RegistryNetwork::liquid));
    // A second open of the same directory leaves the files alone.
    const auto before = file_bytes(f.file("assets"));
    ASSERT_TRUE(Registry::open(f.dir.path() / "registry").has_value());
    EXPECT_EQ(file_bytes(f.file("assets")), before);
}

TEST(Registry, DownloadsThenRefreshesWith304)
{
    Fixture f;
    const auto coin = f.service.issue("Good Coin", {{"ticker", "GOOD"}});
    // nlohmann turns a list of pairs that start with a string into an object, so icons becomes a
    // map from asset id to icon text.
    f.service.command({{"cmd", "set_icons"}, {"icons", {{coin["asset_id"], "aWNvbg=="}}}});
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    auto requests = f.service.requests();
    // One request for each list. Reading the log also empties it: after the second refresh the
    // count is again 2, not 4.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) EXPECT_EQ(r["if_modified_since"], "") << r.dump();

    const auto info = f.all();
    EXPECT_TRUE(info.assets.contains(id_of(coin)));
    EXPECT_EQ(info.icons.at(id_of(coin)), "aWNvbg==");
    const auto lm = *cbor::decode_last_modified(file_bytes(f.file("last-modified")));
    // The date is kept as the header's own text, and the next refresh sends exactly this text back
    // as If-Modified-Since.
    EXPECT_EQ(lm.assets, "Wed, 21 Oct 2026 07:28:00 GMT");
    EXPECT_EQ(mode_of(f.file("assets")), 0600u);

    // Unchanged: 304 for both, files untouched.
    const auto assets_before = file_bytes(f.file("assets"));
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    requests = f.service.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) EXPECT_EQ(r["if_modified_since"], "Wed, 21 Oct 2026 07:28:00 GMT");
    EXPECT_EQ(file_bytes(f.file("assets")), assets_before);

    // Changed, without a Last-Modified header: stored empty, so the next refresh downloads again.
    f.service.issue("Second Coin");
    // The null takes the header away from the asset list only; the icon list keeps its date.
    f.service.command({{"cmd", "last_modified"}, {"kind", "assets"}, {"value", nullptr}});
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    // The two extra entries are Good Coin and Second Coin: downloaded entries are served together
    // with the built-in ones and do not replace them.
    EXPECT_EQ(f.all().assets.size(), hard_coded::assets(RegistryNetwork::liquid).size() + 2);
    EXPECT_EQ(cbor::decode_last_modified(file_bytes(f.file("last-modified")))->assets, "");

    RefreshParams none = f.refresh();
    // Asking for neither list is an error of its own, not a refresh that succeeds with nothing to
    // do.
    none.assets = none.icons = false;
    EXPECT_EQ(f.registry->load_registry_files(none).error().kind, RegistryErrorKind::BothAssetsIconsFalse);
}

TEST(Registry, FailedAnswersLeaveTheListsAlone)
{
    Fixture f;
    const auto coin = f.service.issue("Kept Coin");
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    const auto assets_before = file_bytes(f.file("assets"));
    const auto lm_before = file_bytes(f.file("last-modified"));
    f.service.issue("Never Stored");
    // New content and a new date now wait at the service, so a failed refresh that stored either
    // one would change the bytes compared below.
    f.service.command({{"cmd", "last_modified"}, {"kind", "assets"}, {"value", "Thu, 22 Oct 2026 07:28:00 GMT"}});

    // An HTTP error status is reported as Download. A body that arrives but cannot be read as a
    // list of records is reported as Json.
    const struct {
        std::string mode;
        RegistryErrorKind kind;
    } cases[] = {{"404", RegistryErrorKind::Download},
                 {"500", RegistryErrorKind::Download},
                 {"malformed", RegistryErrorKind::Json},
                 {"not_records", RegistryErrorKind::Json}};
    for (const auto& c : cases) {
        f.service.fault("assets", c.mode);
        const auto result = f.registry->load_registry_files(f.refresh());
        ASSERT_FALSE(result.has_value()) << c.mode;
        EXPECT_EQ(result.error().kind, c.kind) << c.mode << ": " << result.error().display();
        EXPECT_EQ(file_bytes(f.file("assets")), assets_before) << c.mode;
        EXPECT_EQ(file_bytes(f.file("last-modified")), lm_before) << c.mode;
        // Kept Coin is not built in, so finding it shows that queries still serve the last good
        // download and have not fallen back to the built-in list.
        EXPECT_TRUE(f.all().assets.contains(id_of(coin)));
    }
    f.service.fault("assets", "none");

    // An icon failure is returned without waiting for the asset list, which is still stored.
    f.service.fault("assets", "slow");
    f.service.fault("icons", "500");
    const auto result = f.registry->load_registry_files(f.refresh());
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, RegistryErrorKind::Download);
    // The refresh has already returned with the icon error, so the late asset list has to be
    // awaited by polling: 50 rounds of 100 ms, about 5 s at most.
    for (int i = 0; i < 50 && file_bytes(f.file("assets")) == assets_before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Never Stored is in the list by now: the slow answer is a good one, and only the failed
    // answers above had to keep that coin out.
    EXPECT_NE(file_bytes(f.file("assets")), assets_before);

    // No service at all (regtest has no base URL).
    RefreshParams nowhere = f.refresh();
    // An empty base URL gives the same error kind as an HTTP failure, so a caller handles both in
    // one case.
    nowhere.config.base_url = "";
    EXPECT_EQ(f.registry->load_registry_files(nowhere).error().kind, RegistryErrorKind::Download);
    // A proxy text that is not a proxy.
    RefreshParams bad_proxy = f.refresh();
    bad_proxy.config.proxy = "http://127.0.0.1:1";
    EXPECT_EQ(f.registry->load_registry_files(bad_proxy).error().kind, RegistryErrorKind::Download);
}

TEST(Registry, ForgedEntriesNeverReachQueries)
{
    Fixture f;
    const auto good = f.service.issue("Honest Dollar", {{"ticker", "HUSD"}});
    // With forge the double serves an entry that does not pass the contract check, next to the
    // good one in the same list. The refresh still succeeds: the bad entry is dropped and the rest
    // is kept.
    const auto forged = f.service.issue("Honest Euro", {{"ticker", "HEUR"}, {"forge", true}});
    const auto xpub = test_xpub(7);
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh(xpub)).has_value());

    EXPECT_TRUE(f.all().assets.contains(id_of(good)));
    EXPECT_FALSE(f.all().assets.contains(id_of(forged)));
    auto by_name = f.query();
    // Both issued names contain honest once ASCII case is ignored, so the count of 1 comes from
    // the dropped entry and not from the filter.
    by_name.names = std::vector<std::string>{"honest"};
    EXPECT_EQ(f.registry->get_assets(by_name)->assets.size(), 1u);
    auto by_ids = f.query();
    // Lookups by id with a key go through the wallet's cache, a different path from the name
    // filter. The forged id is left out of the answer and does not turn it into an error.
    by_ids.assets_id = std::vector<AssetId>{id_of(good), id_of(forged)};
    by_ids.xpub = xpub;
    const auto answer = f.registry->get_assets(by_ids);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->assets.contains(id_of(good)));
    EXPECT_FALSE(answer->assets.contains(id_of(forged)));
    // Not even the stored file holds it.
    EXPECT_FALSE(cbor::decode_assets(file_bytes(f.file("assets")))->contains(id_of(forged)));
    auto cache = cache::load_cache(f.dir.path() / "registry" / "cached", xpub);
    EXPECT_FALSE(cache.assets.contains(id_of(forged)));

    // A forged entry planted in the stored file (an older build, tampering) is not served either.
    auto stored = *cbor::decode_assets(file_bytes(f.file("assets")));
    // Starts from an entry that passed the check and changes only its name, so the name no longer
    // agrees with the contract. The id stays the same, so insert_or_assign replaces the genuine
    // entry and the query then finds nothing under that id.
    auto planted = stored.at(id_of(good));
    planted.name = "Dishonest Dollar";
    stored.insert_or_assign(planted.asset_id, planted);
    // The open registry is not told of this write. The query after it shows that entries are
    // checked when the stored list is served, not only when it is downloaded.
    ASSERT_TRUE(common::files::write_atomic(f.file("assets"), cbor::encode(stored)).has_value());
    EXPECT_FALSE(f.all().assets.contains(id_of(good)));
}

TEST(Registry, DamagedFilesAreRepairedAndRedownloaded)
{
    Fixture f;
    const auto coin = f.service.issue("Coin");
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    // Empties the double's request log, so the later read holds the requests of the last refresh
    // alone.
    f.service.requests();
    {
        std::ofstream out{f.file("assets"), std::ios::binary | std::ios::trunc};
        // The second hex escape ends before the g, which is not a hex digit, so this writes two
        // raw bytes followed by the word.
        out << "\xff\x01garbage";
    }
    // A query answers with the built-in list and rewrites the file.
    EXPECT_EQ(f.all().assets, hard_coded::assets(RegistryNetwork::liquid));
    EXPECT_TRUE(cbor::decode_assets(file_bytes(f.file("assets"))).has_value());
    // The unreadable file is kept under this name while a readable list takes its place.
    EXPECT_TRUE(fs::exists(f.file("assets.bad")));
    {
        // The query above repaired the file, so it has to be damaged again for the refresh to meet
        // a broken one.
        std::ofstream out{f.file("assets"), std::ios::binary | std::ios::trunc};
        out << "\x01";
    }
    // A refresh ignores the stored date of a damaged list.
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    const auto requests = f.service.requests();
    // Only the asset list was damaged, so only its path is checked; the icon request may still
    // carry its stored date.
    for (const auto& r : requests)
        if (r["path"] == "/index.json") {
            EXPECT_EQ(r["if_modified_since"], "");
        }
    // Coin is not built in and was lost with the damaged file, so its return shows a full download
    // and not a 304.
    EXPECT_TRUE(f.all().assets.contains(id_of(coin)));
}

TEST(Registry, QueriesByNameTickerAndCategory)
{
    Fixture f;
    const auto a = f.service.issue("Alpha Token", {{"ticker", "ALP"}});
    const auto b = f.service.issue("Beta token", {{"ticker", "BET"}});
    f.service.command({{"cmd", "set_icons"}, {"icons", {{a["asset_id"], "aWNvbg=="}}}});
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());

    // A nullopt means that the filter is not used, while an empty vector is a filter that matches
    // nothing. The rows that call all() take their count while the table is built, after the
    // refresh, so both issued tokens are in it.
    const struct {
        std::optional<std::vector<std::string>> names;
        std::optional<std::vector<std::string>> tickers;
        std::optional<AssetCategory> category;
        std::size_t count;
        std::string why;
    } cases[] = {
        {std::vector<std::string>{"TOKEN"}, std::nullopt, std::nullopt, 2, "names ignore ASCII case"},
        {std::vector<std::string>{""}, std::nullopt, std::nullopt, f.all().assets.size(), "empty name matches all"},
        {std::vector<std::string>{}, std::nullopt, std::nullopt, 0, "empty names keep nothing"},
        {std::nullopt, std::vector<std::string>{"ALP"}, std::nullopt, 1, "exact ticker"},
        {std::nullopt, std::vector<std::string>{"alp"}, std::nullopt, 0, "ticker case counts"},
        {std::nullopt, std::nullopt, AssetCategory::WithIcons, 1, "with icons"},
        {std::nullopt, std::nullopt, AssetCategory::BuiltIn, hard_coded::assets(RegistryNetwork::liquid).size(), "built-in"},
        {std::vector<std::string>{"nothing"}, std::nullopt, AssetCategory::All, f.all().assets.size(), "All ignores names"},
    };
    for (const auto& c : cases) {
        auto p = f.query();
        p.names = c.names;
        p.tickers = c.tickers;
        p.category = c.category;
        const auto info = f.registry->get_assets(p);
        ASSERT_TRUE(info.has_value()) << c.why;
        EXPECT_EQ(info->assets.size(), c.count) << c.why;
    }
    auto both = f.query();
    both.assets_id = std::vector<AssetId>{id_of(b)};
    // Ids must come without other filters. The name x would match neither token, but the query is
    // refused before any matching matters.
    both.names = std::vector<std::string>{"x"};
    EXPECT_EQ(f.registry->get_assets(both).error().kind, RegistryErrorKind::GetAssetsIdNotAlone);
    EXPECT_EQ(f.registry->get_assets(f.query()).error().kind, RegistryErrorKind::GetAssetsNoFields);
    auto ids_only = f.query();
    ids_only.assets_id = std::vector<AssetId>{id_of(b)};
    EXPECT_EQ(f.registry->get_assets(ids_only)->assets.size(), 1u);
}

TEST(Registry, PerWalletCache)
{
    Fixture f;
    const auto known = f.service.issue("Known");
    const auto cache_dir = f.dir.path() / "registry" / "cached";
    const auto xpub = test_xpub(1);
    // The name depends on the key alone, so the test can work out which file get_assets will
    // write.
    const auto cache_file = cache_dir / cache::cache_file_name(xpub);
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());

    const auto later = f.service.issue("Later");  // not downloaded yet
    auto p = f.query();
    p.assets_id = std::vector<AssetId>{id_of(known), id_of(later)};
    p.xpub = xpub;
    auto first = f.registry->get_assets(p);
    ASSERT_TRUE(first.has_value());
    // Known is found; Later is left out of the answer and noted as missing. Neither has an icon,
    // hence the two missing icons below.
    EXPECT_EQ(first->assets.size(), 1u);
    EXPECT_EQ(mode_of(cache_file), 0600u);
    auto cache = cache::load_cache(cache_dir, xpub);
    EXPECT_TRUE(cache.assets.contains(id_of(known)));
    EXPECT_EQ(cache.missing_assets, std::vector<AssetId>{id_of(later)});
    EXPECT_EQ(cache.missing_icons.size(), 2u);

    // All answered from the cache: nothing written.
    const auto bytes_before = file_bytes(cache_file);
    // Ids noted as missing count as answered too, so Later does not cause another search and save.
    ASSERT_TRUE(f.registry->get_assets(p).has_value());
    EXPECT_EQ(file_bytes(cache_file), bytes_before);

    // A download that holds the missing asset and an icon resolves them.
    f.service.command({{"cmd", "set_icons"}, {"icons", {{known["asset_id"], "aWNvbg=="}}}});
    // Both dates move so that the stored ones are out of date: a 304 would bring neither the new
    // asset nor the icon.
    f.service.command({{"cmd", "last_modified"}, {"kind", "assets"}, {"value", "Fri, 23 Oct 2026 07:28:00 GMT"}});
    f.service.command({{"cmd", "last_modified"}, {"kind", "icons"}, {"value", "Fri, 23 Oct 2026 07:28:00 GMT"}});
    // The key tells the refresh which wallet's cache to update; a refresh without it could not
    // open the encrypted file.
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh(xpub)).has_value());
    const auto second = f.registry->get_assets(p);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->assets.size(), 2u);
    EXPECT_EQ(second->icons.at(id_of(known)), "aWNvbg==");
    cache = cache::load_cache(cache_dir, xpub);
    EXPECT_TRUE(cache.missing_assets.empty());
    // Later now has an entry but still no icon, so it leaves one missing list and stays in the
    // other.
    EXPECT_EQ(cache.missing_icons, std::vector<AssetId>{id_of(later)});

    // The file is bound to its key; another key has its own file; names are stable.
    EXPECT_NE(cache::cache_file_name(test_xpub(2)), cache::cache_file_name(xpub));
    EXPECT_EQ(cache::cache_file_name(test_xpub(1)), cache::cache_file_name(xpub));
    EXPECT_TRUE(cache::load_cache(cache_dir, test_xpub(2)).assets.empty());
    // Puts the content written for key 1 under the file name of key 2. It loads as an empty cache,
    // so a matching name is not enough to open a file.
    fs::copy_file(cache_file, cache_dir / cache::cache_file_name(test_xpub(2)));
    EXPECT_TRUE(cache::load_cache(cache_dir, test_xpub(2)).assets.empty());

    // Damaged: one flipped byte, then a file shorter than a nonce. Lookups still answer.
    auto damaged = file_bytes(cache_file);
    // One changed bit in the middle makes the whole file unreadable. load_cache then gives an
    // empty cache instead of an error or a partly filled one.
    damaged[damaged.size() / 2] ^= 1;
    ASSERT_TRUE(common::files::write_atomic(cache_file, damaged).has_value());
    EXPECT_TRUE(cache::load_cache(cache_dir, xpub).assets.empty());
    ASSERT_TRUE(common::files::write_atomic(cache_file, base::Bytes{1, 2, 3}).has_value());
    const auto after_damage = f.registry->get_assets(p);
    ASSERT_TRUE(after_damage.has_value());
    // Both assets are in the registry's own files by now, so the lookup finds them there and saves
    // a new cache over the damaged one, which the next line reads back.
    EXPECT_EQ(after_damage->assets.size(), 2u);
    EXPECT_EQ(cache::load_cache(cache_dir, xpub).assets.size(), 2u);
}

/// The messages of one log module, in the order written.
class ModuleLog : public common::log::Sink {
public:
    // The spaces on both sides make the match exact: the marker for gdk_registry does not match a
    // line of gdk_registry::cache.
    explicit ModuleLog(std::string module) : m_marker{" " + std::move(module) + " "} {}
    void write_line(std::string_view line) override
    {
        // Lines may come from threads other than the one that calls take(), so both methods hold
        // the lock while they touch m_messages.
        const std::lock_guard lock{m_mutex};
        if (const auto at = line.find(m_marker); at != std::string_view::npos) {
            // Keeps only what follows the marker and drops one closing newline, so tests compare
            // the bare message without what the logger puts before it.
            auto message = line.substr(at + m_marker.size());
            if (message.ends_with('\n')) message.remove_suffix(1);
            m_messages.emplace_back(message);
        }
    }
    std::vector<std::string> take()
    {
        const std::lock_guard lock{m_mutex};
        // Leaves the list empty, so each call returns only the messages written since the one
        // before.
        return std::exchange(m_messages, {});
    }

private:
    std::string m_marker;
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

/// Counts the files that replace `name` in `dir` (each save renames a finished file over it).
class SaveCounter {
public:
    // The descriptor is non-blocking so that take() can read until the queue is empty: the read
    // then returns -1 and ends the loop instead of waiting for the next event.
    SaveCounter(const fs::path& dir, std::string name)
        : m_fd{::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)}, m_name{std::move(name)}
    {
        // The watch is on the directory because a rename puts a new file under the name; a watch
        // on the old file would stay with the replaced one.
        EXPECT_GE(::inotify_add_watch(m_fd, dir.c_str(), IN_MOVED_TO), 0);
    }
    ~SaveCounter() { ::close(m_fd); }
    int take()
    {
        int saves = 0;
        // The buffer is read through inotify_event pointers, so it needs that type's alignment.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // len is 0 when an event carries no name. Renames onto other names in the
                // directory are read as well but not counted.
                if (event->len && m_name == event->name) ++saves;
                // Events vary in size: len covers the name with its padding, so this step lands on
                // the next event, and one read may hold several.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return saves;
    }

private:
    int m_fd;
    std::string m_name;
};

TEST(Registry, CacheLookupLogsItsStepsAndSavesOncePerLookup)
{
    auto cache_log = std::make_shared<ModuleLog>("gdk_registry::cache");
    // Installed before the Fixture, because opening the registry already writes the two lines
    // checked first.
    common::log::install(cache_log, common::log::Filter{});
    Fixture f;
    const auto cache_dir = f.dir.path() / "registry" / "cached";
    EXPECT_EQ(cache_log->take(),
              (std::vector<std::string>{"creating registry cache directory as " + cache_dir.string(),
                                        "populated the cache with 0 files"}));
    const auto known = f.service.issue("Known");
    const auto with_icon = f.service.issue("WithIcon");
    f.service.command({{"cmd", "set_icons"}, {"icons", {{with_icon["asset_id"], "aWNvbg=="}}}});
    ASSERT_TRUE(f.registry->load_registry_files(f.refresh()).has_value());
    const auto later = f.service.issue("Later");  // not downloaded
    const auto known_id = id_of(known).to_display_hex();
    const auto icon_id = id_of(with_icon).to_display_hex();
    const auto later_id = id_of(later).to_display_hex();

    const auto xpub = test_xpub(3);
    // The watch has to start after the registry created the directory and before the first lookup:
    // inotify needs an existing path and does not report earlier renames.
    SaveCounter saves{cache_dir, cache::cache_file_name(xpub)};
    auto p = f.query();
    p.assets_id = std::vector<AssetId>{id_of(known), id_of(with_icon), id_of(later)};
    p.xpub = xpub;
    (void)cache_log->take();
    ASSERT_TRUE(f.registry->get_assets(p).has_value());
    // Found, missing from the assets and missing from the icons all go into the one save.
    EXPECT_EQ(saves.take(), 1);
    // The ids in brackets keep the order of the request. Only with_icon has an icon, so known is
    // found among the assets and still missing among the icons.
    EXPECT_EQ(cache_log->take(),
              (std::vector<std::string>{
                  "`get_assets` using cache Cache { assets: {}, icons: {}, missing_assets: [], missing_icons: [] }",
                  "[" + known_id + ", " + icon_id + ", " + later_id + "] are not already cached",
                  "[" + known_id + ", " + icon_id + "] found in the local asset registry",
                  "[" + later_id + "] are not in the local asset registry",
                  "[" + known_id + ", " + later_id + "] are not in the local icons registry",
              }));

    // Answered from the cache: its rendering, and no save.
    ASSERT_TRUE(f.registry->get_assets(p).has_value());
    EXPECT_EQ(saves.take(), 0);
    const auto second = cache_log->take();
    // A single line means that the local lists were not searched again, not even for the ids noted
    // as missing.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].starts_with("`get_assets` using cache Cache { assets: {")) << second[0];
    // The icon text aWNvbg== has 8 characters, so its rendering is a length of 8 bytes in place of
    // the content. The entries are searched for piece by piece, which leaves the rest of the
    // rendering free.
    for (const auto& part :
         {known_id + ": AssetEntry { asset_id: " + known_id + ", contract: {",
          std::string{", name: \"WithIcon\", precision: "}, icon_id + ": <8 bytes>",
          "missing_assets: [" + later_id + "], missing_icons: [" + known_id + ", " + later_id + "] }"})
        EXPECT_NE(second[0].find(part), std::string::npos) << part << " in " << second[0];
    // The wallet's extended public key must not reach the log: whoever has it can derive the
    // wallet's addresses.
    EXPECT_EQ(second[0].find(xpub.to_base58()), std::string::npos);

    // A later start counts every file of the directory, a stray one too.
    ASSERT_TRUE(common::files::write_atomic(cache_dir / "stray", base::Bytes{1}).has_value());
    // This marker takes the lines of gdk_registry itself and leaves out those of its cache module,
    // so exactly one message is expected.
    auto start_log = std::make_shared<ModuleLog>("gdk_registry");
    common::log::install(start_log, common::log::Filter{});
    ASSERT_TRUE(Registry::open(f.dir.path() / "registry", DownloadTimeouts{}).has_value());
    // The wallet's file from the lookup above and stray make 2; the count does not depend on
    // whether a file can be read.
    EXPECT_EQ(start_log->take(), std::vector<std::string>{"loading 2 cache files"});
    // The sink is set for the whole process, so it is taken out again before other tests run.
    common::log::install(nullptr, common::log::Filter{});
}

TEST(Registry, ProcessWideStartsOnce)
{
    GetAssetsParams p;
    p.category = AssetCategory::BuiltIn;
    // Has to run before init_asset_registry: the registry belongs to the process, and this error
    // is only seen until the first start succeeds. Another test in the same process that starts it
    // earlier would break this check.
    EXPECT_EQ(get_assets(p).error().kind, RegistryErrorKind::RegistryUninitialized);
    TempDir first;
    TempDir second;
    ASSERT_TRUE(init_asset_registry(first.path() / "registry").has_value());
    // A second directory lets the test see on disk that the refused call created nothing.
    const auto again = init_asset_registry(second.path() / "registry");
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().display(), "Cannot call `init` more than once");
    EXPECT_FALSE(fs::exists(second.path() / "registry")) << "a later start does no file work";
    EXPECT_TRUE(get_assets(p).has_value());

    // The worker's lookup: built-in policy asset found, an unknown id left out.
    const auto policy = hard_coded::assets(RegistryNetwork::liquid).begin()->first;
    // 64 hex digits make the 32 bytes of an asset id, so this one parses well and is merely not
    // listed.
    const auto unknown = *AssetId::from_display_hex(std::string(64, 'e'));
    const auto assets = lookup_assets(RegistryNetwork::liquid, test_xpub(3), {policy, unknown});
    ASSERT_TRUE(assets.has_value());
    // The result holds only the entries found, so it can be shorter than the list of ids and must
    // be matched by asset_id, not by position.
    ASSERT_EQ(assets->size(), 1u);
    EXPECT_EQ((*assets)[0].asset_id, policy);

    // A refresh in the background: nobody waits, the list shows up.
    RegistryDouble service;
    const auto coin = service.issue("Background");
    // Declared after the service, so it is destroyed first, while the double still runs.
    BackgroundRefreshes refreshes;
    refreshes.start(
        RefreshParams{RegistryConfig{RegistryNetwork::liquid, service.url(), std::nullopt}, std::nullopt, true, true});
    GetAssetsParams everything;
    everything.category = AssetCategory::All;
    bool seen = false;
    // The start call gives no result to wait for, so the list is polled: 100 rounds of 50 ms,
    // about 5 s at most.
    for (int i = 0; i < 100 && !seen; ++i) {
        seen = get_assets(everything)->assets.contains(id_of(coin));
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace corvanta::registry
