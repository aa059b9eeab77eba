// Every test binary points the client library's peers at a port it holds closed. Left to the
// defaults, the local Liquid set-up dials fixed loopback ports, and whatever listens there on
// a busy machine would take a test's traffic: here listeners on those ports count what
// reaches them while a wallet logs in and the library dials each of its peers.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ffi/ffi_events.h"
#include "tests/e2e/ffi/library.h"

namespace corvanta::test {
namespace {

/// A listener on a loopback port that counts the connections made to it.
class CountingListener {
public:
    explicit CountingListener(std::uint16_t port) : m_port{port}
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        if (m_fd < 0 || ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_fd, 16) != 0) {
            m_error = std::strerror(errno);
        }
    }
    ~CountingListener()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CountingListener(const CountingListener&) = delete;
    CountingListener& operator=(const CountingListener&) = delete;

    /// Why the port could not be held (empty when it is).
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    /// Whether a connection waits to be taken.
    [[nodiscard]] bool reached() const
    {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }
    /// The connections made so far (each taken and closed).
    int connections()
    {
        while (true) {
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return m_count;
            ::close(fd);
            ++m_count;
        }
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
    int m_count = 0;
    std::string m_error;
};

class QuietPeers : public testing::Test, public FfiEvents {};

TEST_F(QuietPeers, NoConnectionReachesTheLocalNetworksDefaultPorts)
{
    // The local Liquid set-up's own ports: the trading server, Electrum, the wallet-connect relay.
    std::vector<std::unique_ptr<CountingListener>> listeners;
    for (const std::uint16_t port : {std::uint16_t{5001}, std::uint16_t{5002}, std::uint16_t{51225}}) {
        listeners.push_back(std::make_unique<CountingListener>(port));
        if (!listeners.back()->error().empty())
            GTEST_SKIP() << "port " << port << " cannot be held here: " << listeners.back()->error();
    }

    ASSERT_TRUE(start_and_log_in(ClientLibrary::log_dir()));
    // The relay connects only while the app is in the foreground.
    send(To::Msg::AppState{.value = {.active = true}});

    // Each peer is dialled and the attempt fails (at the port the binary holds closed), unless
    // it reached a listener.
    const std::vector<std::string> failures = {
        "electrum_client connect failed: ", "ws connection to the server failed: ",
        "corvanta_common::ws_client connection failed: "};
    const auto all_failed = [&] {
        const std::string log = read_log();
        for (const auto& line : failures)
            if (log.find(line) == std::string::npos) return false;
        return true;
    };
    const auto any_reached = [&] {
        for (const auto& l : listeners)
            if (l->reached()) return true;
        return false;
    };
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         !all_failed() && !any_reached() && std::chrono::steady_clock::now() < until;) {
        collect(100ms);
        pending.clear();
    }
    for (const auto& l : listeners) EXPECT_EQ(l->connections(), 0) << "port " << l->port();
    const std::string log = read_log();
    for (const auto& line : failures) EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace corvanta::test
