// The proxy setting through the C interface, network code 4: the trading-server connection
// goes through the SOCKS5 proxy the UI names (microsocks on loopback), and a new proxy named
// while the server cannot be reached is used at once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "tests/client_ffi/ffi_events.h"
#include "tests/common_ws/trading_double.h"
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
    void TearDown() override { fs::remove_all(work_dir); }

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

}  // namespace
}  // namespace corvanta::test
