/*
 * Runs a ServerSession against a server double and records what it reports. Connection events
 * arrive through the function given in start(), which queues them under a mutex; pump_until takes
 * them off the queue and hands them to the session on the test thread. The session then calls
 * Host, which keeps messages, settings and counters in plain members that the tests read on that
 * thread. A test calls start(), then connects, then pumps until the state it wants is there;
 * nothing queued is handled between pumps.
 */
#pragma once
// The session driven the way the worker drives it: connection events are queued by the
// forwarding function and handled on the test thread; a Host stands in for the worker.

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "client/session/session.h"
#include "common/log/log.h"
#include "tests/common/ws/trading_double.h"

namespace corvanta::client::session::testing {

using namespace std::chrono_literals;
namespace sa = api::server_api;
using protocol::From;

// Keeps log lines in memory so that tests can search them. The lock is needed because lines may be
// written by the connection's threads while a test searches.
class LogCapture : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_lines.emplace_back(line);
    }
    // The text has to lie within one line; a match across two lines is not found.
    bool contains(std::string_view text)
    {
        const std::lock_guard lock{m_mutex};
        for (const auto& line : m_lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// Stands in for the worker: keeps the settings and the From messages, counts the hooks.
class Host : public SessionHost {
public:
    void send_ui(From from) override { ui.push_back(std::move(from)); }
    bool wallet_logged_in() const override { return logged_in; }
    protocol::ActivePage active_page() const override { return page; }
    // Hands out the stored settings by reference, so changes made by the session show in stored at
    // once, whether or not save_settings follows.
    records::Settings& settings() override { return stored; }
    void save_settings() override { ++saves; }
    void on_assets(ResponseResult outcome) override
    {
        // Counted before the outcome is moved into the hook, as it must not be read afterwards.
        if (outcome.ok()) ++asset_lists;
        if (assets_hook) assets_hook(std::move(outcome));
    }
    // With no function set, each asset counts as known.
    bool knows_asset(const api::AssetId& asset) const override { return !known_asset || known_asset(asset); }
    void on_peg_status(const sa::PegStatus& status) override
    {
        // Stored before the hook runs, so a hook that looks at peg_statuses finds the new entry
        // there.
        peg_statuses.push_back(status);
        if (peg_status_hook) peg_status_hook(status);
    }
    void on_local_message() override { ++local_messages; }
    void on_proxy_changed() override { ++proxy_changes; }

    template <typename V>
    std::size_t count() const
    {
        std::size_t n = 0;
        for (const auto& f : ui) n += std::holds_alternative<V>(f.msg) ? 1 : 0;
        return n;
    }

    bool logged_in = true;
    protocol::ActivePage page = protocol::ActivePage::OTHER;
    records::Settings stored;
    int saves = 0;
    int asset_lists = 0;
    int local_messages = 0;
    int proxy_changes = 0;
    std::vector<From> ui;
    std::vector<sa::PegStatus> peg_statuses;
    std::function<void(const sa::PegStatus&)> peg_status_hook;
    std::function<void(ResponseResult)> assets_hook;
    std::function<bool(const api::AssetId&)> known_asset;

    // Returns copies in the order they were sent, so the result stays valid while further messages
    // are added to ui.
    template <typename V>
    std::vector<V> all() const
    {
        std::vector<V> found;
        for (const auto& f : ui) {
            if (const auto* v = std::get_if<V>(&f.msg)) found.push_back(*v);
        }
        return found;
    }
};

struct Session : ::testing::Test {
    std::shared_ptr<LogCapture> logs = std::make_shared<LogCapture>();
    // The process id and the test name keep tests that run at the same time out of each other's
    // files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("session_test_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Host host;
    // Guards the event queue alone; Host has no lock because the tests use it from one thread.
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<common::ws::manual::WsEvent> events;
    // Empty until start(), since the port of the double is known only inside the test.
    std::optional<ServerSession> session;
    // Last, so its threads stop (and no callback runs) before the members they reach go away.
    test::IoThread io;

    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        common::log::install(logs, common::log::Filter{});
    }
    void TearDown() override
    {
        // The session goes first, while the threads its connection uses still run; then those are
        // stopped. The log sink and the directory follow, when neither is needed any more.
        session.reset();
        io.stop();
        common::log::install(nullptr, common::log::Filter{});
        std::filesystem::remove_all(dir);
    }

    // Builds the session without connecting, so a test can first change the proxy or try requests
    // while offline.
    void start(std::uint16_t port)
    {
        SessionConfig config;
        config.host = "127.0.0.1";
        config.port = port;
        config.use_tls = false;
        config.api_key = api::SecretText{std::string(64, 'a')};
        config.version = "1.0.0-test";
        config.data_dir = dir;
        // Retries start after 0.05 seconds and wait at most 0.2, so tests of reconnecting fit well
        // within the ten seconds of pump_until.
        config.timings.backoff.initial = config.timings.backoff.current = 0.05;
        config.timings.backoff.max = 0.2;
        config.blocking_poll = 100ms;
        config.check_timeout = 1s;
        session.emplace(host, io.io().get_executor(), std::move(config), [this](common::ws::manual::WsEvent e) {
            const std::lock_guard lock{mutex};
            events.push_back(std::move(e));
            ready.notify_all();
        });
    }

    /// Handles queued events like the worker loop until `done()` or the time runs out.
    bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s)
    {
        // One deadline covers the whole call, not each event.
        const auto end = std::chrono::steady_clock::now() + timeout;
        // Checked before waiting, so a condition that already holds returns at once and leaves
        // queued events for the next pump.
        while (!done()) {
            std::optional<common::ws::manual::WsEvent> event;
            {
                std::unique_lock lock{mutex};
                // When the time runs out with an empty queue, done() has the last word, which
                // matters for a condition that does not depend on events.
                if (!ready.wait_until(lock, end, [&] { return !events.empty(); })) return done();
                event = std::move(events.front());
                events.pop_front();
            }
            // Called after the lock is released. A handler may take long, and the forwarding
            // function needs the same mutex to queue the next event.
            session->process_event(std::move(*event));
        }
        return true;
    }
    void pump_for(std::chrono::milliseconds time)
    {
        // The condition is never met, so this handles events for the whole time given.
        pump_until([] { return false; }, time);
    }
    bool connected_times(std::size_t n)
    {
        // Counts the connections since the start of the test, so waiting for a reconnect means
        // asking for 2, not 1.
        return pump_until([&] { return host.count<From::Msg::ServerConnected>() >= n; });
    }
};

}  // namespace corvanta::client::session::testing
