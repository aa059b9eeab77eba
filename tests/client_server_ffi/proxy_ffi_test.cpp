// The proxy setting through the C interface, network code 4: the trading-server connection
// goes through the SOCKS5 proxy the UI names (microsocks on loopback), and a new proxy named
// while the server cannot be reached is used at once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "tests/client_ffi/library.h"
#include "tests/common_ws/trading_double.h"
#include "tests/support/child_process.h"

namespace corvanta::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using protocol::From;
using protocol::To;

constexpr std::int32_t LOCAL_LIQUID = 4;
constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";

class ProxyThroughFfi : public testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv("SOCKS_SERVER");
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        work_dir = fs::temp_directory_path() / ("proxy-ffi-" + std::to_string(::getpid()));
        fs::remove_all(work_dir);
        fs::create_directories(work_dir);
        recorder::drain();
    }
    void TearDown() override { fs::remove_all(work_dir); }

    /// Collects the events posted within `limit` (at least one wait of 200 ms).
    void collect(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        do {
            for (auto& from : recorder::drain()) pending.push_back(std::move(from));
            for (const auto id : recorder::wait_ids(1, 200ms)) pending.push_back(recorder::decode_and_free(id));
        } while (std::chrono::steady_clock::now() < until);
    }

    /// Takes the first waiting event of type M that satisfies `accept`.
    template <typename M>
    std::optional<decltype(M::value)> take(const std::function<bool(const decltype(M::value)&)>& accept = {})
    {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (auto* m = std::get_if<M>(&it->msg); m && (!accept || accept(m->value))) {
                auto value = std::move(m->value);
                pending.erase(it);
                return value;
            }
        }
        return std::nullopt;
    }

    /// Waits for an event of type M that satisfies `accept` and takes it; other events stay.
    template <typename M>
    std::optional<decltype(M::value)> wait_for(std::function<bool(const decltype(M::value)&)> accept = {},
                                               std::chrono::milliseconds limit = 60s)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (auto found = take<M>(accept)) return found;
            collect(0ms);
        }
        if (auto found = take<M>(accept)) return found;
        ADD_FAILURE() << "waited in vain for " << M::VARIANT_NAME;
        return std::nullopt;
    }
    template <typename M>
    bool arrives(std::chrono::milliseconds limit = 60s)
    {
        return wait_for<M>({}, limit).has_value();
    }
    /// True when no event of type M arrives within `span`.
    template <typename M>
    bool stays_away(std::chrono::milliseconds span)
    {
        collect(span);
        return !take<M>();
    }

    std::size_t logins()
    {
        std::size_t n = 0;
        for (const auto& r : trading.control({{"cmd", "requests"}}))
            if (r["method"] == "LoginClient") ++n;
        return n;
    }

    void send(To::Msg::Variant msg) { ClientLibrary::get().send(client, std::move(msg)); }
    void use_proxy(std::uint16_t port)
    {
        To::ProxySettings settings;
        settings.proxy = To::ProxySettings::Proxy{.host = "127.0.0.1", .port = port};
        send(To::Msg::ProxySettings{.value = std::move(settings)});
    }

    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    fs::path work_dir;
    std::uint64_t client = 0;
    std::vector<From> pending;
};

TEST_F(ProxyThroughFfi, ConnectsThroughTheProxyAndSwitchesWhileTheServerIsUnreachable)
{
    client = ClientLibrary::get().start(LOCAL_LIQUID, work_dir);

    // A proxy that is not running: the server is up, yet never reached directly.
    use_proxy(free_port());
    To::Login login;
    login.wallet = To::Login::Wallet::Mnemonic{.value = base::SecretBytes{std::string_view{MNEMONIC}}};
    send(To::Msg::Login{.value = std::move(login)});
    auto answer = wait_for<From::Msg::Login>();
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
