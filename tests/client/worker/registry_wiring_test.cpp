// The worker's registry wiring against the registry double: the registry opens in the
// data directory at start, the refresh after the network settings downloads from the
// loopback registry, and lookups give the double's names, tickers and precisions while a
// forged entry never comes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <source_location>
#include <string>
#include <thread>

#include "client/worker/registry_wiring.h"
#include "client/worker/worker.h"
#include "client/worker/worker_state.h"
#include "tests/support/child_process.h"

namespace corvanta::client::worker {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using protocol::To;

// A lookup made before the download finished marks the ids missing in that key's cache until
// a refresh under the same key resolves them: polling attempts each take their own key.
liquid::ExtendedPublicKey cache_key(std::uint8_t n)
{
    const std::vector<std::uint8_t> seed(32, n);
    return liquid::ExtendedPrivateKey::from_seed(seed, liquid::Bip32Network::mainnet)->neuter();
}

/// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name{name}
    {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class RegistryDouble {
public:
    json command(const json& cmd, std::source_location where = std::source_location::current())
    {
        return m_peer.control(cmd, 30s, where);
    }
    int port() const { return m_peer.port(); }

private:
    test::LocalPeer m_peer{"registry.mjs"};
};

TEST(RegistryWiring, NetworkSettingsRefreshFromTheLoopbackRegistryAndLookupsSkipForgedEntries)
{
    RegistryDouble registry;
    const auto real = registry.command({{"cmd", "issue"}, {"name", "Test Dollar"}, {"ticker", "TUSD"}, {"precision", 2}});
    const auto forged = registry.command({{"cmd", "issue"}, {"name", "Fake Dollar"}, {"ticker", "FUSD"}, {"forge", true}});
    const ScopedVariable registry_port{"CORVANTA_LOCAL_REGISTRY_PORT", std::to_string(registry.port()).c_str()};

    const fs::path dir = fs::temp_directory_path() / ("registry-wiring-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto [tx, rx] = make_channel<WorkerMessage>();
    std::thread worker{worker_main_loop, env::Env::local_liquid, tx, std::move(rx), [](protocol::From&&) { return PostResult::posted; },
                       dir, "1.0"};
    To::NetworkSettings settings;
    settings.selected = To::NetworkSettings::Selected::Corvanta{};
    ASSERT_TRUE(tx.send(message::Ui{To::Msg::NetworkSettings{.value = std::move(settings)}}));

    const auto real_id = api::AssetId::from_display_hex(real["asset_id"].get<std::string>());
    const auto forged_id = api::AssetId::from_display_hex(forged["asset_id"].get<std::string>());
    ASSERT_TRUE(real_id && forged_id);
    std::vector<api::server_api::Asset> found;
    std::uint8_t attempt = 0;
    for (const auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
        auto answer = lookup_registry_assets(env::Env::local_liquid, cache_key(++attempt), {*real_id, *forged_id});
        if (answer && !answer->empty()) {
            found = std::move(*answer);
            break;
        }
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].asset_id, *real_id);
    EXPECT_EQ(found[0].name, "Test Dollar");
    EXPECT_EQ(found[0].ticker.value, "TUSD");
    EXPECT_EQ(found[0].precision.value(), 2U);
    EXPECT_TRUE(fs::is_directory(dir / env::env_data(env::Env::local_liquid).name / "registry"));

    // The asset list's lookup: the same records under a registry key made once and kept.
    {
        auto [state_tx, state_rx] = make_channel<WorkerMessage>();
        WorkerState state{env::Env::local_liquid, dir, "1.0", UiSender{[](protocol::From&&) { return PostResult::posted; }},
                          state_tx};
        const auto lookup = registry_lookup(state);
        const auto via_list = lookup({*forged_id, *real_id});
        ASSERT_TRUE(via_list.has_value()) << via_list.error().text();
        ASSERT_EQ(via_list->size(), 1U);
        EXPECT_EQ(via_list->front().name, "Test Dollar");
        const auto key = state.settings.master_pub_key;
        ASSERT_TRUE(key.has_value());
        EXPECT_TRUE(lookup({*real_id}).has_value());
        EXPECT_EQ(state.settings.master_pub_key, key);
    }

    const auto requests = registry.command({{"cmd", "requests"}});
    std::vector<std::string> paths;
    for (const auto& r : requests) paths.push_back(r["path"].get<std::string>());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/index.json"), paths.end()) << requests.dump();

    ASSERT_TRUE(tx.send(message::Quit{}));
    worker.join();
    fs::remove_all(dir);
}

// The local servers trade on the real networks' assets, so their registry is the network's
// unless a loopback one is named; "0" turns downloads off (the tests' default).
TEST(RegistryWiring, LocalEnvironmentsUseTheirNetworksRegistryUnlessTold)
{
    const std::string liquid{env::network_data(env::Network::liquid).registry_url};
    const std::string testnet{env::network_data(env::Network::liquid_testnet).registry_url};
    ASSERT_FALSE(liquid.empty());
    ASSERT_FALSE(testnet.empty());
    const struct {
        const char* port;
        const char* host;
        env::Env env;
        std::string url;
    } cases[] = {
        {nullptr, nullptr, env::Env::local_liquid, liquid},
        {nullptr, nullptr, env::Env::local_testnet, testnet},
        {nullptr, nullptr, env::Env::local_regtest, ""},
        {nullptr, nullptr, env::Env::prod, liquid},
        {nullptr, nullptr, env::Env::testnet, testnet},
        {"4321", nullptr, env::Env::local_liquid, "http://127.0.0.1:4321"},
        {"4321", "10.0.0.1", env::Env::local_testnet, "http://127.0.0.1:4321"},  // not loopback: ignored
        {"4321", "::1", env::Env::local_regtest, "http://[::1]:4321"},
        {"4321", nullptr, env::Env::prod, liquid},  // never redirected
        {"0", nullptr, env::Env::local_liquid, ""},
        {"0", nullptr, env::Env::local_testnet, ""},
        {"0", nullptr, env::Env::testnet, testnet},
        {"70000", nullptr, env::Env::local_liquid, liquid},  // no port: ignored
        {"", nullptr, env::Env::local_testnet, testnet},
    };
    for (const auto& c : cases) {
        const ScopedVariable port{"CORVANTA_LOCAL_REGISTRY_PORT", c.port};
        const ScopedVariable host{"CORVANTA_LOCAL_HOST", c.host};
        EXPECT_EQ(env::registry_url(c.env), c.url)
            << "env " << static_cast<int>(c.env) << ", port " << (c.port ? c.port : "unset") << ", host "
            << (c.host ? c.host : "unset");
    }
}

}  // namespace
}  // namespace corvanta::client::worker
