// The relay connection's rules of a minute and more (the idle ping, the ping time-out, the
// back-off after a long connection) with their real values, on a clock the tests hand the
// connection and move forward instead of waiting; and what is sent before the owner's ConnectAck.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/log/log.h"
#include "tests/common/ws_client/relay_double.h"
#include "tests/common/ws_stream/stepped_clock.h"

namespace corvanta::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
namespace ws = common::ws_client;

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
/// the end after 90 s) and a back-off of 100 s, 200 s, 400 s... (the jitter drawn is 0).
class KeepAlive : public testing::Test {
protected:
    void SetUp() override { common::log::install(lines, common::log::Filter{}); }
    void TearDown() override
    {
        client.reset();
        io.stop();
        common::log::install(nullptr, common::log::Filter{});
    }

    void start()
    {
        ws::Options options;
        options.backoff =
            common::types::Backoff{.initial = 100, .current = 100, .max = 1000, .factor = 2, .jitter = 0.5};
        // Each retry wait draws its jitter right before the wait is set: the count tells the
        // test when it may move the clock past the wait. No jitter is drawn.
        options.uniform = [this](double, double) {
            ++draws;
            return 0.0;
        };
        options.clock = clock;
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

    /// Waits for the next connection and acknowledges it (for a connection the server drops at
    /// once, where nothing can be seen to follow).
    bool connected_and_acked()
    {
        if (!next_is<ws::event::Connected>()) return false;
        ws::send(*client, ws::command::ConnectAck{});
        return true;
    }
    /// As above, then waits until a text sent after the acknowledgement reached the server: the
    /// acknowledgement has been handled, so the ticks run from before any later step.
    bool connected_and_ticking()
    {
        if (!connected_and_acked()) return false;
        const auto marker = "ticking " + std::to_string(++markers);
        ws::send(*client, ws::command::Send{marker});
        return relay.wait_state(
            [&](const json& s) { return std::find(s["texts"].begin(), s["texts"].end(), marker) != s["texts"].end(); });
    }
    int pings() { return relay.state()["pings"].get<int>(); }
    bool pings_reach(int n)
    {
        return relay.wait_state([n](const json& s) { return s["pings"].get<int>() >= n; });
    }
    /// Waits until the `n`th retry wait has been drawn (and so is about to be set).
    bool retry_waits_reach(int n)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (draws.load() < n) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    /// Lets the connection's timers see the time that passed (a tick that came due runs).
    void settle() { std::this_thread::sleep_for(300ms); }
    void step(std::chrono::seconds by)
    {
        settle();
        clock->advance(by);
    }

    RelayDouble relay;
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    IoThread io;
    EventQueue events;
    std::optional<ws::WsClient> client;
    std::atomic<int> draws{0};
    int markers = 0;
};

TEST_F(KeepAlive, AQuietLinkIsPingedOnceAMinuteHasPassed)
{
    start();
    ASSERT_TRUE(connected_and_ticking());
    step(45s);  // the 15 s ticks: quiet for 45 s, no ping yet
    settle();
    EXPECT_EQ(pings(), 0);
    step(16s);  // quiet for over 60 s at the next tick
    ASSERT_TRUE(pings_reach(1));
    // Something received (the pong, then a text) ends the quiet: the next ticks send nothing.
    relay.control({{"cmd", "send_raw"}, {"text", "hello"}});
    ASSERT_TRUE(next_is<ws::event::Recv>());
    step(15s);
    step(15s);
    settle();
    EXPECT_EQ(pings(), 1);
    EXPECT_TRUE(quiet());
}

TEST_F(KeepAlive, ALinkQuietForNinetySecondsEndsWithPingTimeoutAndIsReopened)
{
    start();
    ASSERT_TRUE(connected_and_ticking());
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
    EXPECT_EQ(draws.load(), 0);
}

TEST_F(KeepAlive, ALongConnectionRestartsTheBackoffAndIsReopenedAtOnce)
{
    relay.control({{"cmd", "accept_and_drop"}, {"on", true}});
    start();
    // Two connections dropped at once: the delays grow to 100 s, then 200 s.
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    ASSERT_TRUE(retry_waits_reach(1));
    EXPECT_TRUE(quiet());
    step(101s);
    ASSERT_TRUE(connected_and_acked());
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    ASSERT_TRUE(retry_waits_reach(2));
    relay.control({{"cmd", "accept_and_drop"}, {"on", false}});
    step(101s);
    EXPECT_TRUE(quiet());  // the second delay is 200 s
    step(100s);

    // This one lasts over a minute (its ping answered), then the server cuts it.
    ASSERT_TRUE(connected_and_ticking());
    step(61s);
    ASSERT_TRUE(pings_reach(1));
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    // Reopened at once, without the clock moving and without a wait.
    ASSERT_TRUE(connected_and_ticking());
    EXPECT_EQ(draws.load(), 2);

    // A short connection again: the delay starts from its first value (100 s), not 400 s.
    relay.control({{"cmd", "drop"}});
    ASSERT_TRUE(next_is<ws::event::Disconnected>());
    ASSERT_TRUE(retry_waits_reach(3));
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
    ASSERT_TRUE(retry_waits_reach(1));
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
