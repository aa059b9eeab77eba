// The wallet's sessions with the trading server through the C interface, network code 4,
// against the trading-server double (with its market extension) and the Electrum double: the
// market account is known by the key the server and a Jade derive, a second login replaces the
// server and market sessions of the first, and the regional choice reaches the connection.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/support/child_process.h"
#include "tests/support/oracle.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Another wallet than MNEMONIC.
constexpr const char* OTHER_MNEMONIC = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

class SessionThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        ::unsetenv("SOCKS_SERVER");
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir("session-ffi");
        // The log and the asset registry of the process live where its first client started:
        // in the process's own directory, not in one a test removes.
        (void)ClientLibrary::get().start(LOCAL_LIQUID);
        recorder::drain();
    }
    void TearDown() override
    {
        // A client still running would write into the directories again: one in the process's
        // own log directory takes its place first.
        client = ClientLibrary::get().start(LOCAL_LIQUID);
        ::unsetenv("CORVANTA_LOCAL_REGIONAL_PORT");
        remove_work_dir(work_dir);
        remove_work_dir(work_dir.string() + "-other");
        remove_work_dir(fresh_work_dir("session-ffi-idle"));
    }

    /// The requests of `method` the trading double received so far.
    std::vector<json> requests(LocalPeer& server, const std::string& method)
    {
        std::vector<json> out;
        for (const auto& r : server.control({{"cmd", "requests"}}))
            if (r["method"] == method) out.push_back(r["params"]);
        return out;
    }

    /// Waits until the trading double received `count` requests of `method`.
    bool requests_reach(LocalPeer& server, const std::string& method, std::size_t count)
    {
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (requests(server, method).size() < count) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    /// Waits until `count` market requests of `kind` reached the trading double.
    bool market_requests_reach(const std::string& kind, std::size_t count)
    {
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (market_requests(trading, kind).size() < count) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    std::optional<Value<From::Msg::Login>> log_in_with(const char* mnemonic)
    {
        To::Login login;
        login.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{mnemonic}}};
        send(To::Msg::Login{.value = std::move(login)});
        return wait_for<From::Msg::Login>();
    }

    static bool succeeded(const std::optional<Value<From::Msg::Login>>& answer)
    {
        return answer && std::holds_alternative<From::Login::Result::Success>(answer->result);
    }

    /// The public key of `path` below the master key of `mnemonic`, as wallycore derives it.
    static std::string wallycore_public_key(const char* mnemonic, const std::string& path)
    {
        auto& oracle = Oracle::shared();
        const auto seed = oracle.call("bip39_seed", {{"mnemonic", mnemonic}}).get<std::string>();
        const auto xprv = oracle.call("bip32_from_seed", {{"seed", seed}, {"testnet", false}})["xprv"];
        return oracle.call("bip32_derive", {{"key", xprv}, {"path", path}})["pub"].get<std::string>();
    }

    /// The event log in the settings file once one is saved (after the acknowledgement came
    /// back through it); null when none is saved within 30 seconds.
    static json stored_event_log(const fs::path& path)
    {
        const auto until = std::chrono::steady_clock::now() + 30s;
        for (;;) {
            auto log = json::parse(read_file(path), nullptr, false).value("event_proofs", json{});
            if (log.is_object() || std::chrono::steady_clock::now() > until) return log;
            std::this_thread::sleep_for(50ms);
        }
    }

    static std::string read_file(const fs::path& path)
    {
        std::ifstream in{path};
        return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    }
    static void write_file(const fs::path& path, const std::string& text)
    {
        std::ofstream out{path, std::ios::trunc};
        out << text;
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
};

TEST_F(SessionThroughFfi, MarketAccountIsKnownByTheUnhardenedMarketChildOfTheMasterKey)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(market_requests_reach("login", 1));
    const auto registered = market_requests(trading, "register");
    ASSERT_EQ(registered.size(), 1u);
    const auto key = registered[0]["wallet_key"]["public_key"].get<std::string>();
    EXPECT_EQ(key, wallycore_public_key(MNEMONIC, "m/82604462"));
    EXPECT_NE(key, wallycore_public_key(MNEMONIC, "m/82604462'"));
    const auto token = market_requests(trading, "login")[0]["token"];

    // The same wallet restored in another installation registers the same key and so logs in
    // to the account it already has.
    const auto other_dir = fs::path{work_dir.string() + "-other"};
    fs::create_directories(other_dir);
    pending.clear();
    client = ClientLibrary::get().start(LOCAL_LIQUID, other_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(market_requests_reach("login", 2));
    const auto again = market_requests(trading, "register");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1]["wallet_key"]["public_key"], key);
    EXPECT_EQ(market_requests(trading, "login")[1]["token"], token);
}

TEST_F(SessionThroughFfi, AnEventLogKeptForAnEarlierMarketKeyIsDroppedWithItsToken)
{
    // Settings of an earlier version: a token and an event log of the hardened child.
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(market_requests_reach("login", 1));
    const auto token = market_requests(trading, "login")[0]["token"];
    const auto path = work_dir / "local_liquid" / "settings.json";
    ASSERT_TRUE(stored_event_log(path).is_object());
    client = ClientLibrary::get().start(LOCAL_LIQUID, fresh_work_dir("session-ffi-idle"));
    auto settings = json::parse(read_file(path));
    settings["event_proofs"]["public_key"] = wallycore_public_key(MNEMONIC, "m/82604462'");
    settings["market_token"] = "token-of-the-hardened-key";
    write_file(path, settings.dump());

    pending.clear();
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(market_requests_reach("login", 2));
    // Registered again with the market key, and so back in the account of that key.
    const auto registered = market_requests(trading, "register");
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[1]["wallet_key"]["public_key"], wallycore_public_key(MNEMONIC, "m/82604462"));
    EXPECT_EQ(market_requests(trading, "login")[1]["token"], token);
    EXPECT_EQ(stored_event_log(path).value("public_key", ""), wallycore_public_key(MNEMONIC, "m/82604462"));
}

TEST_F(SessionThroughFfi, LoggingInAgainWithoutLogoutRunsTheServerAndMarketLoginAgain)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(market_requests_reach("login", 1));
    ASSERT_TRUE(arrives<From::Msg::OwnOrders>());
    const auto token = market_requests(trading, "login")[0]["token"];
    const auto device = requests(trading, "RegisterDevice");
    ASSERT_EQ(device.size(), 1u);

    // The same wallet again: a new link, its device key verified, its market account logged in.
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(arrives<From::Msg::ServerDisconnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(requests_reach(trading, "LoginClient", 2));
    ASSERT_TRUE(market_requests_reach("login", 2));
    EXPECT_EQ(market_requests(trading, "login")[1]["token"], token);
    EXPECT_EQ(requests(trading, "RegisterDevice").size(), 1u);
    EXPECT_EQ(requests(trading, "VerifyDevice").size(), 1u);
    const auto logins = requests(trading, "Login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[1]["session_id"].is_null());  // the session the first login was given
    // The market session of the new login reports its orders.
    ASSERT_TRUE(arrives<From::Msg::OwnOrders>());
    EXPECT_EQ(market_requests(trading, "register").size(), 1u);
}

TEST_F(SessionThroughFfi, AnotherWalletsLoginDropsTheFirstWalletsDeviceSessionAndMarketAccount)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(market_requests_reach("login", 1));
    ASSERT_TRUE(requests_reach(trading, "RegisterDevice", 1));

    // Another wallet without a logout: its login id resets the first wallet's settings, and the
    // server sees a new device, a new session and the other wallet's market account.
    ASSERT_TRUE(succeeded(log_in_with(OTHER_MNEMONIC)));
    ASSERT_TRUE(arrives<From::Msg::ServerDisconnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(requests_reach(trading, "RegisterDevice", 2));
    EXPECT_TRUE(requests(trading, "VerifyDevice").empty());
    const auto logins = requests(trading, "Login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_TRUE(logins[1]["session_id"].is_null());
    ASSERT_TRUE(market_requests_reach("login", 2));
    const auto registered = market_requests(trading, "register");
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(registered[1]["wallet_key"]["public_key"], wallycore_public_key(OTHER_MNEMONIC, "m/82604462"));
    const auto market_logins = market_requests(trading, "login");
    EXPECT_NE(market_logins[1]["token"], market_logins[0]["token"]);
}

TEST_F(SessionThroughFfi, TheRegionalChoiceConnectsToTheRegionalServer)
{
    LocalPeer regional{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    ::setenv("CORVANTA_LOCAL_REGIONAL_PORT", std::to_string(regional.port()).c_str(), 1);
    auto choose = [&](To::NetworkSettings::Selected::Variant selected) {
        To::NetworkSettings settings;
        settings.selected = std::move(selected);
        send(To::Msg::NetworkSettings{.value = std::move(settings)});
    };

    // Chosen before the login: the session goes to the regional server only.
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    choose(To::NetworkSettings::Selected::CorvantaCn{});
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    EXPECT_EQ(requests(regional, "LoginClient").size(), 1u);
    EXPECT_TRUE(requests(trading, "LoginClient").empty());

    // Repeating the choice keeps the link; another choice moves the session over at once.
    choose(To::NetworkSettings::Selected::CorvantaCn{});
    EXPECT_TRUE(stays_away<From::Msg::ServerDisconnected>(1s));
    choose(To::NetworkSettings::Selected::Corvanta{});
    ASSERT_TRUE(arrives<From::Msg::ServerDisconnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    EXPECT_EQ(requests(trading, "LoginClient").size(), 1u);
    EXPECT_EQ(requests(regional, "LoginClient").size(), 1u);

    choose(To::NetworkSettings::Selected::CorvantaCn{});
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    EXPECT_EQ(requests(regional, "LoginClient").size(), 2u);
}

TEST_F(SessionThroughFfi, PushTokenAndApiKeyReachTheServerButNeverTheLog)
{
    // The process's log directory as the work directory: the log of this client is read back.
    client = ClientLibrary::get().start(LOCAL_LIQUID);
    const std::string push_token = "push-token-5f0c2a9e71d44b3c";
    send(To::Msg::UpdatePushToken{.value = {.token = base::SecretBytes{push_token}}});
    ASSERT_TRUE(succeeded(log_in()));
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(requests_reach(trading, "UpdatePushToken", 1));
    EXPECT_EQ(requests(trading, "UpdatePushToken")[0]["push_token"], push_token);
    const auto login = requests(trading, "LoginClient");
    ASSERT_FALSE(login.empty());
    const auto api_key = login[0]["api_key"].get<std::string>();
    ASSERT_EQ(api_key.size(), 64u);

    const auto log = read_log();
    ASSERT_NE(log.find("UpdatePushToken"), std::string::npos);  // the log is the one of this client
    EXPECT_EQ(log.find(push_token), std::string::npos);
    EXPECT_EQ(log.find(api_key), std::string::npos);
}

}  // namespace
}  // namespace corvanta::test
