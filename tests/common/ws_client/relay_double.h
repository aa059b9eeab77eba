#pragma once
// Test helpers for the relay connection: the relay double with its control channel and an
// owner that runs the wallet-connect state machine over a live relay connection, carrying out
// the transport effects and keeping the others for the test.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>

#include "common/wallet_connect/state.h"
#include "common/ws_client/ws_client.h"
#include "tests/common/ws/trading_double.h"
#include "tests/support/child_process.h"

namespace corvanta::test {

class RelayDouble {
public:
    RelayDouble() : m_peer{"relay.mjs"} {}
    [[nodiscard]] std::uint16_t port() const { return static_cast<std::uint16_t>(m_peer.port()); }
    [[nodiscard]] std::string url() const { return "ws://127.0.0.1:" + std::to_string(port()) + "/wallet-connect"; }

    nlohmann::json control(const nlohmann::json& command)
    {
        return m_peer.control(command);

    }

    nlohmann::json state() { return control({{"cmd", "state"}}); }

    /// The UserAction requests of `kind` the relay received, in order.
    std::vector<nlohmann::json> actions(std::string_view kind)
    {
        std::vector<nlohmann::json> out;
        const auto current = state();
        for (const auto& r : current["requests"]) {
            if (!r["req"].contains("UserAction")) continue;
            const auto& action = r["req"]["UserAction"]["action"];
            if (action.contains(std::string{kind})) out.push_back(nlohmann::json{{"id", r["id"]}, {"action", action[std::string{kind}]}});
        }
        return out;
    }

    /// Polls `pred` on the double's state for up to 10 s.
    template <class Pred>
    bool wait_state(Pred pred)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (pred(state())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    LocalPeer m_peer;
};

/// Events from the connection, queued by its callback and taken by the test thread.
class EventQueue {
public:
    void push(common::ws_client::Event event)
    {
        std::lock_guard lock{m_mutex};
        m_events.push_back(std::move(event));
        m_cv.notify_all();
    }
    std::optional<common::ws_client::Event> pop(std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        std::unique_lock lock{m_mutex};
        if (!m_cv.wait_for(lock, wait, [&] { return !m_events.empty(); })) return std::nullopt;
        auto event = std::move(m_events.front());
        m_events.pop_front();
        return event;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<common::ws_client::Event> m_events;
};

}  // namespace corvanta::test
