#pragma once
// Test helpers shared by the connection and session tests: the trading-server double with its
// control channel, a free loopback port, a SOCKS5 proxy (microsocks) and a thread running an
// io_context.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <thread>

#include "tests/support/child_process.h"

namespace corvanta::test {

class TradingDouble {
public:
    explicit TradingDouble(std::vector<std::string> args = {}) : m_peer{"trading_server.mjs", args} {}
    [[nodiscard]] std::uint16_t port() const { return static_cast<std::uint16_t>(m_peer.port()); }

    /// Sends one control command and returns its "ok" value; fails the test on an error reply.
    nlohmann::json control(const nlohmann::json& command)
    {
        return m_peer.control(command);
    }

    /// The method names the double received, in order.
    std::vector<std::string> methods()
    {
        std::vector<std::string> names;
        for (const auto& r : control({{"cmd", "requests"}})) names.push_back(r["method"].get<std::string>());
        return names;
    }

private:
    LocalPeer m_peer;
};

/// microsocks on a free loopback port.
class Socks5Proxy {
public:
    Socks5Proxy() : m_port{free_port()}, m_process{{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(m_port)}} {}
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    [[nodiscard]] std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }

private:
    std::uint16_t m_port;
    ChildProcess m_process;
};

/// An io_context with a work guard, run by two threads until destruction.
class IoThread {
public:
    IoThread() : m_guard{m_io.get_executor()}, m_a{[this] { m_io.run(); }}, m_b{[this] { m_io.run(); }} {}
    ~IoThread() { stop(); }
    /// Stops the threads and waits for them; idempotent.
    void stop()
    {
        m_guard.reset();
        m_io.stop();
        if (m_a.joinable()) m_a.join();
        if (m_b.joinable()) m_b.join();
    }
    boost::asio::io_context& io() { return m_io; }

private:
    boost::asio::io_context m_io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_guard;
    std::thread m_a;
    std::thread m_b;
};

}  // namespace corvanta::test
