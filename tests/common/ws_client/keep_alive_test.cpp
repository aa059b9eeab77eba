// The relay connection's rules of a minute and more (the idle ping, the ping time-out, the
// back-off after a long connection) with their real values, on the connections' clock, which
// the tests move forward instead of waiting; and what is sent before the owner's ConnectAck.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/log/log.h"
#include "common/ws_stream/clock.h"
#include "tests/common/ws_client/relay_double.h"

namespace corvanta::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace ws = common::ws_client;
using common::ws_stream::ConnectionClock;

class Lines : public common::log::Sink {
public:
    void write_line(std::string_view line) override
    {
        const std::lock_guard lock{m_mutex};
        m_lines.emplace_back(line);
    }
    bool contains(std::string_view text)
    {
        const std::lock_guard lock{m_mutex};
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// One relay connection with the production timings (a 15 s tick, a ping after 60 s of quiet,
/// the end after 90 s) and a back-off of 100 s, 200 s, 400 s... without jitter.
class KeepAlive : public testing::Test {
protected:
    void SetUp() override
    {
        ConnectionClock::allow_steps();
        common::log::install(lines, common::log::Filter{});
    }
    void TearDown() override
    {
        client.reset();
        io.stop();
        common::log::install(nullptr, common::log::Filter{});
    }

    void start()
    {
        ws::Options options;
        options.backoff = common::types::Backoff{.initial = 100, .current = 100, .max = 1000, .factor = 2, .jitter = 0};
        options.uniform = [](double lo, double) { return lo; };
        client.emplace(ws::start(
            relay.url(), io.io().get_executor(), [this](ws::Event e) { events.push(std::move(e)); }, options));
    }

    template <class T>
    bool next_is(std::chrono::milliseconds wait = 10s)
    {
        auto event = events.pop(wait);
        return event && std::holds_alternative<T>(*event);
    }
    /// No event for a while: a negative check, which a slow machine can only make pass.
    bool quiet() { return !events.pop(300ms).has_value(); }

    /// Waits for the next connection and acknowledges it.
    bool connected_and_acked()
    {
        if (!next_is<ws::event::Connected>()) return false;
        ws::send(*client, ws::command::ConnectAck{});
        return true;
    }
    int pings() { return relay.state()["pings"].get<int>(); }
    bool pings_reach(int n)
    {
        return relay.wait_state([n](const json& s) { return s["pings"].get<int>() >= n; });
    }
    /// Lets the connection's timers see the time that passed (a tick that came due runs).
    void settle() { std::this_thread::sleep_for(300ms); }
    /// Moves the clock once the task has done what the last event led to (such as arming its
    /// retry wait right after reporting Disconnected).
    void step(std::chrono::seconds by)
    {
        settle();
        ConnectionClock::advance(by);
    }

    RelayDouble relay;
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    IoThread io;
    EventQueue events;
    std::optional<ws::WsClient> client;
};

TEST_F(KeepAlive, AQuietLinkIsPingedOnceAMinuteHasPassed)
{
    start();
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["clients"] == 1; }));
    step(45s);  // the 15 s ticks: quiet for 45 s, no ping yet
    settle();
    EXPECT_EQ(pings(), 0);
    step(16s);  // quiet for over 60 s at the next tick
    ASSERT_TRUE(pings_reach(1));
    // The pong ends the quiet: the next ticks send nothing.
    step(15s);
    step(15s);
    settle();
    EXPECT_EQ(pings(), 1);
    EXPECT_TRUE(quiet());
}

TEST_F(KeepAlive, ALinkQuietForNinetySecondsEndsWithPingTimeoutAndIsReopened)
{
    start();
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["clients"] == 1; }));
    relay.control({{"cmd", "silent"}, {"on", true}});
    step(61s);
    ASSERT_TRUE(pings_reach(1));
    step(15s);  // 76 s: pinged again, still open
    ASSERT_TRUE(pings_reach(2));
    EXPECT_TRUE(quiet());
    EXPECT_FALSE(lines->contains("ping timeout"));
    step(15s);  // 91 s
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    EXPECT_TRUE(lines->contains("connection closed with error: ping timeout"));
    // Open for more than a minute: reopened at once.
    EXPECT_TRUE(next_is<ws::event::Connected>());
}

TEST_F(KeepAlive, ALongConnectionRestartsTheBackoffAndIsReopenedAtOnce)
{
    relay.control({{"cmd", "accept_and_drop"}, {"on", true}});
    start();
    // Two connections dropped at once: the delays grow to 100 s, then 200 s.
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    EXPECT_TRUE(quiet());
    step(101s);
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    relay.control({{"cmd", "accept_and_drop"}, {"on", false}});
    step(101s);
    EXPECT_TRUE(quiet());  // the second delay is 200 s
    step(100s);
    ASSERT_TRUE(connected_and_acked());

    // This one lasts over a minute (its ping answered), then the server cuts it.
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["clients"] == 1; }));
    step(61s);
    ASSERT_TRUE(pings_reach(1));
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    // Reopened at once, without the clock moving.
    ASSERT_TRUE(connected_and_acked());

    // A short connection again: the delay starts from its first value (100 s), not 400 s.
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["clients"] == 1; }));
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    step(99s);
    EXPECT_TRUE(quiet());
    step(2s);
    EXPECT_TRUE(next_is<ws::event::Connected>());
    EXPECT_EQ(relay.state()["connections"], 5);
}

TEST_F(KeepAlive, TextSentBeforeTheAcknowledgementIsNeverSent)
{
    start();
    ASSERT_TRUE(next_is<ws::event::Connected>());
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["clients"] == 1; }));
    ws::send(*client, ws::command::Send{"before the acknowledgement"});
    ws::send(*client, ws::command::ConnectAck{});
    ws::send(*client, ws::command::Send{"after it"});
    ASSERT_TRUE(relay.wait_state([](const json& s) { return !s["texts"].empty(); }));
    settle();
    EXPECT_EQ(relay.state()["texts"], json::array({"after it"}));

    // On the next connection too: what was queued while it was down is dropped.
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    ws::send(*client, ws::command::Send{"while down"});
    step(101s);  // the back-off wait after a short connection
    ASSERT_TRUE(next_is<ws::event::Connected>());
    ws::send(*client, ws::command::Send{"before the second acknowledgement"});
    ws::send(*client, ws::command::ConnectAck{});
    ws::send(*client, ws::command::Send{"after the second"});
    ASSERT_TRUE(relay.wait_state([](const json& s) { return s["texts"].size() == 2; }));
    settle();
    EXPECT_EQ(relay.state()["texts"], json::array({"after it", "after the second"}));
}

}  // namespace
}  // namespace corvanta::test
