// The worker's files: private modes, atomic replacement, damaged files kept aside, the assets
// cache's filter and build check, and the cookie.

#include "client/settings/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include <fstream>
#include <mutex>

#include "common/log/log.h"

namespace corvanta::client::settings {
namespace {

// Collects log lines for the tests. Writing is locked, while the tests read and clear the lines
// directly, so they should do that when nothing is logging.
class LogCapture : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        lines.emplace_back(line);
    }
    std::vector<std::string> lines;

private:
    std::mutex m_mutex;
};

// Gives each test its own directory path and log capture. The directory is removed but not
// created, so the functions under test also have to cope with it being absent.
struct WorkerFiles : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("settings_test_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<LogCapture> logs = std::make_shared<LogCapture>();

    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        common::log::install(logs, common::log::Filter{});
    }
    void TearDown() override
    {
        common::log::install(nullptr, common::log::Filter{});
        std::filesystem::remove_all(dir);
    }
    // Puts raw text in place without going through the save functions, which is how damaged or
    // foreign files are made. The temporary stream is closed at the end of the statement, so the
    // text is on file before the caller goes on.
    void write(std::string_view name, std::string_view text)
    {
        std::filesystem::create_directories(dir);
        std::ofstream{dir / name} << text;
    }
    unsigned mode(std::string_view name)
    {
        struct stat info{};
        EXPECT_EQ(::stat((dir / name).c_str(), &info), 0);
        // Keeps the permission bits and drops the file type.
        return info.st_mode & 0777;
    }
};

TEST_F(WorkerFiles, SettingsAreSavedPrivatelyAndReadBack)
{
    records::Settings settings;
    settings.device_key = api::SecretText{"key"};
    settings.multi_sig_registered = 5;
    ASSERT_TRUE(save_settings(dir, settings));
    EXPECT_EQ(mode(SETTINGS_FILE), 0600u);
    // A finished save must leave no temporary file beside the settings.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.tmp"));
    const auto loaded = load_settings(dir);
    EXPECT_EQ(loaded.device_key->view(), "key");
    EXPECT_EQ(loaded.multi_sig_registered, 5u);
}

TEST_F(WorkerFiles, MissingCleanAndDamagedSettingsFiles)
{
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        const char* device_key;
        bool kept_aside;
    };
    // Only real damage sets a file aside: an unknown member is accepted quietly. One bad member
    // costs just that member, so the device key next to it is still loaded, while a truncated file
    // yields nothing.
    const Case cases[] = {
        {"missing", nullptr, nullptr, false},
        {"only a device key", R"({"device_key":"k"})", "k", false},
        {"an unknown member", R"({"device_key":"k","future":1})", "k", false},
        {"truncated", "[", nullptr, true},
        {"one bad member", R"({"device_key":"k","multi_sig_registered":"x"})", "k", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the .bad file of the row before, which would otherwise make the next row
        // look damaged.
        std::filesystem::remove_all(dir);
        logs->lines.clear();
        if (c.text) write(SETTINGS_FILE, c.text);
        const auto loaded = load_settings(dir);
        if (c.device_key) {
            ASSERT_TRUE(loaded.device_key);
            EXPECT_EQ(loaded.device_key->view(), c.device_key);
        } else {
            EXPECT_FALSE(loaded.device_key);
        }
        EXPECT_EQ(std::filesystem::exists(dir / "settings.json.bad"), c.kept_aside);
        // A log line is expected exactly when a file was kept aside, so a missing or good file
        // loads silently.
        EXPECT_EQ(!logs->lines.empty(), c.kept_aside);
        // The damaged original survives a later save.
        if (c.kept_aside) {
            // Saves defaults over the settings, the moment at which the damaged content would be
            // lost if it had not been moved to its own name.
            ASSERT_TRUE(save_settings(dir, records::Settings{}));
            std::ifstream bad{dir / "settings.json.bad"};
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>{bad}, {}), c.text);
        }
    }
}

TEST_F(WorkerFiles, AssetsCacheKeepsAlwaysShownAssetsAndRefusesOtherBuilds)
{
    auto assets = records::builtin_assets(records::BuiltinAssets::liquid);
    ASSERT_EQ(assets.size(), 4u);
    // An asset marked false and one with no mark at all are both left out of the cache, so of the
    // four just the first and the last come back.
    assets[1].always_show = false;
    assets[2].always_show.reset();
    ASSERT_TRUE(save_assets_cache(dir, assets));
    EXPECT_EQ(mode(ASSETS_CACHE_FILE), 0600u);
    const auto loaded = load_assets_cache(dir);
    ASSERT_TRUE(loaded) << loaded.error().text();
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[0].asset_id, assets[0].asset_id);
    EXPECT_EQ((*loaded)[1].asset_id, assets[3].asset_id);

    // Writes the cache under a build hash that is not the running one, so it is the check of the
    // build that refuses it.
    write(ASSETS_CACHE_FILE, records::write_assets_cache(assets, "0000000"));
    const auto other = load_assets_cache(dir);
    ASSERT_FALSE(other);
    EXPECT_EQ(other.error().text(), "Condition failed: `cache.git_commit_hash == GIT_COMMIT_HASH`");
    // A refused cache does not stop the start: the four built-in assets are used instead.
    EXPECT_EQ(load_assets_at_start(dir, records::BuiltinAssets::liquid).size(), 4u);
}

TEST_F(WorkerFiles, TheCookieIsAPrivateFile)
{
    EXPECT_FALSE(read_cookie(dir));
    ASSERT_TRUE(write_cookie(dir, api::SecretText{"c1"}));
    // The second write replaces the first cookie, and the mode is checked afterwards, so replacing
    // must keep the file private too.
    ASSERT_TRUE(write_cookie(dir, api::SecretText{"c2"}));
    EXPECT_EQ(mode(COOKIE_FILE), 0600u);
    EXPECT_EQ(read_cookie(dir)->view(), "c2");
}

// The worker is killed at random moments while it saves its settings: the file that survives
// reads back whole, as the old or the new settings, never as defaults or a mix.
TEST_F(WorkerFiles, SettingsSurviveTheProcessBeingKilledMidSave)
{
    // Fill character and count go together, so settings put together from two saves can be
    // recognised. The memos make the file large, which gives the kill a better chance to land in
    // the middle of a save.
    auto settings_with = [](char fill, std::uint32_t count) {
        records::Settings settings;
        settings.device_key = api::SecretText{std::string(64, fill)};
        settings.multi_sig_registered = count;
        for (std::uint32_t i = 0; i < 2000; ++i) {
            std::array<std::uint8_t, 32> bytes{};
            // The index is spread over two bytes to make 2000 different ids: 1999 is 0x7CF and
            // gives 0xCF and 0x07. With one byte there would be 256, and emplace would drop the
            // rest as duplicates.
            bytes[0] = static_cast<std::uint8_t>(i);
            bytes[1] = static_cast<std::uint8_t>(i >> 8);
            settings.tx_memos.emplace(api::Txid{bytes}, std::string(40, fill));
        }
        return settings;
    };
    const auto old_settings = settings_with('o', 1);
    const auto new_settings = settings_with('n', 2);
    // A complete file has to exist before the first kill, or defaults would be a correct result.
    ASSERT_TRUE(save_settings(dir, old_settings));

    std::random_device seed;
    std::mt19937 rng{seed()};
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                // The child alternates between the two states until it is killed. On a failed save
                // it leaves through _exit, which skips the exit handlers and the test framework
                // inherited from the parent.
                if (!save_settings(dir, i % 2 ? old_settings : new_settings)) _exit(1);
            }
        }
        ::usleep(static_cast<useconds_t>(1000 + rng() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been waited for, so no writer is left when the file is read. An ordinary
        // exit means a save failed, and the round would prove nothing about the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own";

        logs->lines.clear();
        const auto loaded = load_settings(dir);
        // A file set aside would mean that a half-written one had taken the place of the settings.
        EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.bad")) << "round " << round;
        ASSERT_TRUE(loaded.device_key) << "round " << round;
        // Count and key have to come from the same save; one from each state satisfies neither
        // condition.
        const bool is_old = loaded.multi_sig_registered == 1 && loaded.device_key->view() == std::string(64, 'o');
        const bool is_new = loaded.multi_sig_registered == 2 && loaded.device_key->view() == std::string(64, 'n');
        EXPECT_TRUE(is_old || is_new) << "round " << round;
        // Both states hold 2000 memos, so a shorter list would show a file that was cut off.
        EXPECT_EQ(loaded.tx_memos.size(), 2000u) << "round " << round;
    }
}

}  // namespace
}  // namespace corvanta::client::settings
