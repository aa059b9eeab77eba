/*
 * Tests the SOCKS5 client at two levels: the pure functions that encode requests and judge
 * replies, and the full handshake over loopback sockets. For the full path a test connects to a
 * proxy with connect_to, runs the blocking or coroutine handshake, then uses echo_through to prove
 * that bytes reach an EchoServer and return. The failure tests replace the proxy with a bare
 * acceptor that stays silent or demands a password. The real proxy test needs the microsocks
 * program to be runnable.
 */
#include "common/socks5/socks5.h"

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "tests/support/child_process.h"

namespace corvanta::common::socks5 {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

TEST(Socks5, RequestEncodesAddressesAndNames)
{
    struct Case {
        const char* host;
        const char* hex;
    };
    // After 05 01 00 comes the address type: 01 for IPv4, 04 for IPv6, 03 for a name. A name
    // carries its length first, here 0d for the 13 characters of example.onion. Brackets around an
    // IPv6 address are dropped.
    const Case cases[] = {
        {"127.0.0.1", "050100017f000001"},
        {"::1", "0501000400000000000000000000000000000001"},
        {"[::1]", "0501000400000000000000000000000000000001"},
        {"example.onion", "050100030d6578616d706c652e6f6e696f6e"},
    };
    for (const auto& c : cases) {
        // The port is appended high byte first, so 0x1f90 must appear as 1f90 at the end.
        const auto request = connect_request(c.host, 0x1f90);
        ASSERT_TRUE(request) << c.host;
        EXPECT_EQ(base::to_hex(*request), std::string{c.hex} + "1f90") << c.host;
    }
    // The length prefix is a single byte, so 255 characters is the longest name that can be
    // encoded; both sides of the limit are checked.
    EXPECT_EQ(connect_request(std::string(256, 'a'), 1).error().text(), "socks5: host name longer than 255 bytes");
    EXPECT_TRUE(connect_request(std::string(255, 'a'), 1));
    EXPECT_EQ(connect_request("", 1).error().text(), "socks5: empty host name");
}

TEST(Socks5, RepliesAreCheckedStrictly)
{
    // A method reply is a version and a chosen method. Method 2 wants a password and is refused
    // like 0xff, since just method 0 is supported; a version other than 5 is malformed.
    EXPECT_TRUE(check_method_reply(std::array<std::uint8_t, 2>{5, 0}));
    EXPECT_EQ(check_method_reply(std::array<std::uint8_t, 2>{5, 0xff}).error().text(),
              "socks5: proxy accepts no unauthenticated method");
    EXPECT_EQ(check_method_reply(std::array<std::uint8_t, 2>{5, 2}).error().text(),
              "socks5: proxy accepts no unauthenticated method");
    EXPECT_EQ(check_method_reply(std::array<std::uint8_t, 2>{4, 0}).error().text(), "socks5: malformed reply from proxy");

    // The returned number is how many bytes are still to be read after the five-byte head, which
    // already holds the first byte of the address field. IPv4 leaves 3 + 2 port bytes = 5, IPv6 15
    // + 2 = 17, and a name of length 9 leaves 9 + 2 = 11.
    EXPECT_EQ(check_connect_reply_head(std::array<std::uint8_t, 5>{5, 0, 0, 1, 127}).value(), 5u);
    EXPECT_EQ(check_connect_reply_head(std::array<std::uint8_t, 5>{5, 0, 0, 4, 0}).value(), 17u);
    EXPECT_EQ(check_connect_reply_head(std::array<std::uint8_t, 5>{5, 0, 0, 3, 9}).value(), 11u);
    EXPECT_EQ(check_connect_reply_head(std::array<std::uint8_t, 5>{5, 5, 0, 1, 0}).error().text(),
              "socks5: connection refused");
    EXPECT_EQ(check_connect_reply_head(std::array<std::uint8_t, 5>{5, 0, 0, 9, 0}).error().text(),
              "socks5: malformed reply from proxy");
}

// A loopback echo server for the far side of the proxy.
class EchoServer {
public:
    // Port 0 lets the system choose a free port, which port() reads back from the acceptor.
    EchoServer() : m_acceptor{m_io, tcp::endpoint{asio::ip::make_address("127.0.0.1"), 0}}
    {
        // Started in the constructor body, when the acceptor and the stop flag already exist.
        // Connections are served one at a time, with a single read of up to 64 bytes echoed before
        // the socket closes.
        m_thread = std::thread{[this] {
            for (;;) {
                tcp::socket s{m_io};
                boost::system::error_code ec;
                m_acceptor.accept(s, ec);
                if (ec || m_stopping) return;
                std::array<char, 64> buf{};
                const auto n = s.read_some(asio::buffer(buf), ec);
                if (!ec) asio::write(s, asio::buffer(buf.data(), n), ec);
            }
        }};
    }
    ~EchoServer()
    {
        // Closing the acceptor from here does not wake a blocking accept(); a
        // last connection does.
        m_stopping = true;
        // The flag is set before this connection is made. In the other order the thread could take
        // it for a client and block in read_some, because wake stays open until after the join.
        asio::io_context io;
        tcp::socket wake{io};
        boost::system::error_code ec;
        wake.connect(m_acceptor.local_endpoint(), ec);
        m_thread.join();
    }
    [[nodiscard]] std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }

private:
    asio::io_context m_io;
    tcp::acceptor m_acceptor;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// A proxy just started as a child process may not listen yet, so refusals are retried for about
// two seconds (100 x 20 ms).
tcp::socket connect_to(asio::io_context& io, std::uint16_t port)
{
    tcp::socket s{io};
    for (int attempt = 0; attempt < 100; ++attempt) {
        boost::system::error_code ec;
        s.connect(tcp::endpoint{asio::ip::make_address("127.0.0.1"), port}, ec);
        if (!ec) return s;
        // The next connect() reopens the closed socket, so every attempt starts with a fresh one.
        s.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Non-fatal because a function that returns a value can't use the fatal form; the caller goes
    // on with a closed socket.
    ADD_FAILURE() << "could not connect to 127.0.0.1:" << port;
    return s;
}

std::string echo_through(tcp::socket& s)
{
    // The temporary string lives until the end of this statement, which is enough for a
    // synchronous write but would not be for an asynchronous one.
    asio::write(s, asio::buffer(std::string{"ping"}));
    std::array<char, 4> reply{};
    asio::read(s, asio::buffer(reply));
    return {reply.begin(), reply.end()};
}

TEST(Socks5, ConnectsThroughARealProxyByAddressAndByName)
{
    EchoServer echo;
    const auto proxy_port = test::free_port();
    test::ChildProcess proxy{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(proxy_port)}};
    asio::io_context io;

    auto blocking = connect_to(io, proxy_port);
    ASSERT_TRUE(handshake_blocking(blocking, "127.0.0.1", echo.port(), std::chrono::seconds(10)));
    EXPECT_EQ(echo_through(blocking), "ping");

    // The proxy resolves the name; the coroutine form must behave the same.
    auto async = connect_to(io, proxy_port);
    std::promise<base::Result<void>> result;
    asio::co_spawn(
        io, [&]() -> asio::awaitable<void> { result.set_value(co_await handshake(async, "localhost", echo.port())); },
        asio::detached);
    // run() returns at once on a stopped context. Without the restart, a context left stopped by
    // earlier use would never run the coroutine, and get() below would wait forever.
    io.restart();
    io.run();
    const auto r = result.get_future().get();
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(echo_through(async), "ping");

    // A port nobody listens on: the proxy's failure reply becomes the error.
    auto refused = connect_to(io, proxy_port);
    const auto failure = handshake_blocking(refused, "127.0.0.1", test::free_port(), std::chrono::seconds(10));
    ASSERT_FALSE(failure);
    // rfind with position 0 tests for a prefix. The rest of the text depends on the failure code
    // the proxy chooses.
    EXPECT_EQ(failure.error().text().rfind("socks5: ", 0), 0u);
}

TEST(Socks5, GivesUpOnASilentProxy)
{
    asio::io_context io;
    // Nothing calls accept(), yet the connect succeeds because the system completes connections to
    // a listening socket itself. The client then waits for a reply that never comes.
    tcp::acceptor silent{io, tcp::endpoint{asio::ip::make_address("127.0.0.1"), 0}};
    tcp::socket client{io};
    client.connect(silent.local_endpoint());
    const auto r = handshake_blocking(client, "example.com", 443, std::chrono::milliseconds(200));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "socks5: proxy did not answer in time");
    // After a timeout the handshake must leave the socket closed, so a half-finished session can't
    // be used by mistake.
    EXPECT_FALSE(client.is_open());
}

TEST(Socks5, RefusesAProxyThatWantsCredentials)
{
    asio::io_context io;
    tcp::acceptor fake{io, tcp::endpoint{asio::ip::make_address("127.0.0.1"), 0}};
    std::thread server{[&] {
        tcp::socket s{io};
        fake.accept(s);
        // The greeting is three bytes: version, number of methods and one method. Reading exactly
        // that many means the reply goes out after the whole greeting has arrived.
        std::array<std::uint8_t, 3> hello{};
        asio::read(s, asio::buffer(hello));
        const std::array<std::uint8_t, 2> wants_password{5, 2};
        asio::write(s, asio::buffer(wants_password));
    }};
    tcp::socket client{io};
    client.connect(fake.local_endpoint());
    const auto r = handshake_blocking(client, "example.com", 443, std::chrono::seconds(10));
    // Joined before the first fatal assertion: returning from the test with a joinable thread
    // would terminate the whole program.
    server.join();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "socks5: proxy accepts no unauthenticated method");
}

}  // namespace
}  // namespace corvanta::common::socks5
