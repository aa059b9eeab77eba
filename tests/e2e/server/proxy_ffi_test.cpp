// The proxy setting through the C interface, network code 4: the trading-server connection
// goes through the SOCKS5 proxy the UI names (microsocks on loopback), and a new proxy named
// while the server cannot be reached is used at once. A proxy named by SOCKS_SERVER carries
// every connection of the library (the recording SOCKS5 double tells which peer each one
// reached), and with an unreachable one no peer is reached at all.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/common/ws/trading_double.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;

class ProxyThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        ::unsetenv("SOCKS_SERVER");
        use_local_doubles(trading.port(), electrum.port());
        work_dir = fresh_work_dir("proxy-ffi");
        recorder::drain();
    }
    void TearDown() override { remove_work_dir(work_dir); }

    std::size_t logins()
    {
        std::size_t n = 0;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "LoginClient") ++n;
        return n;
    }

    void use_proxy(std::uint16_t port)
    {
        To::ProxySettings settings;
        settings.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = port};
        send(To::Msg::ProxySettings{.value = std::move(settings)});
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
};

TEST_F(ProxyThroughFfi, ConnectsThroughTheProxyAndSwitchesWhileTheServerIsUnreachable)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);

    // A proxy that is not running: the server is up, yet never reached directly.
    use_proxy(free_port());
    auto answer = log_in();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(std::holds_alternative<From::Login::Result::Success>(answer->result));
    EXPECT_TRUE(stays_away<From::Msg::ServerConnected>(3s));
    EXPECT_EQ(logins(), 0u);

    // A working proxy: the connection and the login sequence go through it.
    std::optional<Socks5Proxy> first{std::in_place};
    use_proxy(first->port());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerStatus>());
    EXPECT_EQ(logins(), 1u);

    // The proxy goes away: the link through it ends and the server is out of reach.
    first.reset();
    ASSERT_TRUE(arrives<From::Msg::ServerDisconnected>());
    // Long enough for the attempts through the dead proxy to back off past their first delays.
    EXPECT_TRUE(stays_away<From::Msg::ServerConnected>(5s));

    // Another proxy named while unreachable: the server comes back through it, logged in again.
    Socks5Proxy second;
    use_proxy(second.port());
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    ASSERT_TRUE(arrives<From::Msg::ServerStatus>());
    EXPECT_EQ(logins(), 2u);

    // Naming the same proxy again changes nothing: the link stays up.
    use_proxy(second.port());
    EXPECT_TRUE(stays_away<From::Msg::ServerDisconnected>(1s));
    EXPECT_EQ(logins(), 2u);
}

/// Every peer of the library as a double, with the proxy named by SOCKS_SERVER.
class SocksServerThroughFfi : public testing::Test, public FfiEvents {
protected:
    void SetUp() override
    {
        use_local_doubles(trading.port(), electrum.port());
        ::setenv("CORVANTA_LOCAL_RELAY_PORT", std::to_string(relay.port()).c_str(), 1);
        if (const char* port = std::getenv("CORVANTA_LOCAL_REGISTRY_PORT")) registry_port_before = port;
        ::setenv("CORVANTA_LOCAL_REGISTRY_PORT", std::to_string(registry.port()).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(pin.port())).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pin.control({{"cmd", "pubkey"}}).get<std::string>().c_str(), 1);
        show_wallet_to(electrum);
        work_dir = fresh_work_dir("socks-server-ffi");
        recorder::drain();
    }
    void TearDown() override
    {
        for (const char* name :
             {"SOCKS_SERVER", "CORVANTA_LOCAL_RELAY_PORT", "CORVANTA_PIN_SERVER_URL", "CORVANTA_PIN_SERVER_PUBKEY"}) {
            ::unsetenv(name);
        }
        // Unset, the local network would download the public registry.
        if (registry_port_before) ::setenv("CORVANTA_LOCAL_REGISTRY_PORT", registry_port_before->c_str(), 1);
        else ::unsetenv("CORVANTA_LOCAL_REGISTRY_PORT");
        remove_work_dir(work_dir);
    }

    From::EncryptPin encrypt_pin()
    {
        send(To::Msg::EncryptPin{.value = {.pin = base::SecretBytes{std::string_view{"1234"}},
                                           .mnemonic = base::SecretBytes{std::string_view{MNEMONIC}}}});
        return wait_for<From::Msg::EncryptPin>().value_or(From::EncryptPin{});
    }

    /// Paths the registry double served so far (its own list empties at each look).
    std::vector<std::string> registry_paths()
    {
        for (const auto& r : registry.control({{"cmd", "requests"}})) registry_seen.push_back(r["path"].get<std::string>());
        return registry_seen;
    }

    bool eventually(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    LocalPeer relay{"relay.mjs"};
    LocalPeer registry{"registry.mjs"};
    LocalPeer pin{"pin_server.mjs"};
    fs::path work_dir;
    std::vector<std::string> registry_seen;
    std::optional<std::string> registry_port_before;
};

TEST_F(SocksServerThroughFfi, EveryConnectionGoesThroughTheProxyTheEnvironmentNames)
{
    LocalPeer socks{"socks5.mjs"};
    ::setenv("SOCKS_SERVER", ("127.0.0.1:" + std::to_string(socks.port())).c_str(), 1);
    // Taken at start: the registry refresh of the start already goes through it.
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});  // the relay connects in the foreground only
    ASSERT_TRUE(eventually([&] {
        const auto paths = registry_paths();
        return std::find(paths.begin(), paths.end(), "/index.json") != paths.end();
    }));

    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    ASSERT_TRUE(arrives<From::Msg::ServerConnected>());
    EXPECT_TRUE(std::holds_alternative<From::EncryptPin::Result::Data>(encrypt_pin().result));
    ASSERT_TRUE(eventually([&] { return relay.control({{"cmd", "state"}})["logged_in"].get<int>() > 0; }));

    // A fee paid in the stablecoin asks the payjoin service, the trading server's HTTP side.
    const auto funded = recv_address();
    electrum.control({{"cmd", "fund"}, {"outputs", {{{"address", funded}, {"value", 100'000}, {"asset", USDT}}}}, {"mine", true}});
    ASSERT_TRUE(balances_become({{USDT, 100'000}}));
    To::Msg::CreateTx request;
    request.value.addressees = {{recv_address(), 10'000, USDT}};
    request.value.fee_asset_id = USDT;
    send(To::Msg::Variant{std::move(request)});
    ASSERT_TRUE(arrives<From::Msg::CreateTxResult>());

    const auto connections = socks.control({{"cmd", "connections"}});
    auto reached = [&](int port, std::string_view first) {
        for (const auto& c : connections) {
            if (c["port"] == port && c["first"].is_string() && c["first"].get<std::string>().starts_with(first)) return true;
        }
        return false;
    };
    EXPECT_TRUE(reached(trading.port(), "GET ")) << connections.dump();
    EXPECT_TRUE(reached(trading.port(), "POST ")) << connections.dump();  // payjoin
    EXPECT_TRUE(reached(electrum.port(), "{")) << connections.dump();
    EXPECT_TRUE(reached(relay.port(), "GET ")) << connections.dump();
    EXPECT_TRUE(reached(pin.port(), "POST ")) << connections.dump();
    EXPECT_TRUE(reached(registry.port(), "GET ")) << connections.dump();
    // And none around it: every connection each peer accepted came from the proxy.
    std::map<int, std::size_t> through;
    for (const auto& c : connections) ++through[c["port"].get<int>()];
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["accepted"].get<std::size_t>(), through[electrum.port()]);
    EXPECT_EQ(relay.control({{"cmd", "state"}})["connections"].get<std::size_t>(), through[relay.port()]);
}

TEST_F(SocksServerThroughFfi, WithAnUnreachableProxyNoPeerIsReached)
{
    ::setenv("SOCKS_SERVER", ("127.0.0.1:" + std::to_string(free_port())).c_str(), 1);
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    send(To::Msg::AppState{.value = {.active = true}});
    auto answer = log_in();
    ASSERT_TRUE(answer && std::holds_alternative<From::Login::Result::Success>(answer->result));
    const auto pin_answer = encrypt_pin();
    ASSERT_TRUE(std::holds_alternative<From::EncryptPin::Result::Error>(pin_answer.result));
    EXPECT_TRUE(std::get<From::EncryptPin::Result::Error>(pin_answer.result).value.starts_with("Network error: "));
    // The UI without a proxy of its own (as it sends before every PIN request) keeps this one.
    send(To::Msg::ProxySettings{});
    To::NetworkSettings settings;
    settings.selected = To::NetworkSettings::Selected::Corvanta{};
    send(To::Msg::NetworkSettings{.value = std::move(settings)});  // a registry refresh
    EXPECT_TRUE(std::holds_alternative<From::EncryptPin::Result::Error>(encrypt_pin().result));
    EXPECT_TRUE(stays_away<From::Msg::ServerConnected>(3s));

    EXPECT_TRUE(trading.control({{"cmd", "requests"}}).empty());
    EXPECT_EQ(trading.control({{"cmd", "clients"}}), 0);
    EXPECT_EQ(electrum.control({{"cmd", "state"}})["accepted"], 0);
    EXPECT_EQ(relay.control({{"cmd", "state"}})["connections"], 0);
    EXPECT_EQ(pin.control({{"cmd", "stats"}})["handshakes"], 0);
    EXPECT_TRUE(registry_paths().empty());
}

// Without a loopback registry named, the local Liquid network downloads the public registry:
// the proxy is asked for its host by name. (This proxy refuses every target, so nothing leaves
// the machine.)
TEST_F(SocksServerThroughFfi, TheLocalNetworkAsksForThePublicRegistryWhenNoneIsNamed)
{
    std::string_view registry_url{CORVANTA_TEST_REGISTRY_URL_LIQUID};
    ASSERT_TRUE(registry_url.starts_with("https://")) << registry_url;
    registry_url.remove_prefix(8);
    const std::string registry_host{registry_url.substr(0, registry_url.find_first_of(":/"))};
    LocalPeer socks{"socks5.mjs"};
    socks.control({{"cmd", "only_routes"}, {"on", true}});
    ::setenv("SOCKS_SERVER", ("127.0.0.1:" + std::to_string(socks.port())).c_str(), 1);
    ::unsetenv("CORVANTA_LOCAL_REGISTRY_PORT");
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);
    ASSERT_TRUE(eventually([&] {
        for (const auto& c : socks.control({{"cmd", "connections"}})) {
            if (c["host"] == registry_host && c["port"] == 443) return true;
        }
        return false;
    })) << socks.control({{"cmd", "connections"}}).dump();
    EXPECT_TRUE(registry_paths().empty());
}

}  // namespace
}  // namespace corvanta::test
