// The connections' timers: a wait ends once the connection's own clock has passed its end (the
// steady clock's, or a test's moved one), and a wait that is cancelled or given a new end is
// told so once, on the timer's strand.
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "common/ws_stream/clock.h"
#include "tests/common/ws_stream/stepped_clock.h"

namespace corvanta::test {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using common::ws_stream::ConnectionClock;
using common::ws_stream::ConnectionTimer;

/// One timer on a strand of a running io_context; what its waits ended with, in order.
class TimerRig {
public:
    explicit TimerRig(std::shared_ptr<const ConnectionClock> clock)
        : m_strand{asio::make_strand(m_io)}, m_timer{std::make_unique<ConnectionTimer>(m_strand, std::move(clock))}
    {
    }
    ~TimerRig()
    {
        on_strand([this] { m_timer.reset(); });
        m_guard.reset();
        m_thread.join();
    }

    /// Runs `f` on the timer's strand and waits until it has run.
    template <typename F>
    void on_strand(F f)
    {
        std::mutex mutex;
        std::condition_variable done_cv;
        bool done = false;
        asio::post(m_strand, [&] {
            f();
            const std::lock_guard lock{mutex};
            done = true;
            done_cv.notify_all();
        });
        std::unique_lock lock{mutex};
        done_cv.wait(lock, [&] { return done; });
    }

    /// Starts a wait until `span` from now on the clock; its end is recorded as `tag`.
    void wait_for(ConnectionClock::duration span, int tag)
    {
        on_strand([this, span, tag] {
            m_timer->expires_after(span);
            start_wait(tag);
        });
    }
    /// Starts a wait for the end already set.
    void start_wait(int tag)
    {
        m_timer->async_wait([this, tag](const boost::system::error_code& ec) {
            const std::lock_guard lock{m_mutex};
            m_ended.push_back({tag, ec == asio::error::operation_aborted, m_strand.running_in_this_thread()});
            m_changed.notify_all();
        });
    }
    ConnectionTimer& timer() { return *m_timer; }

    struct Ended {
        int tag = 0;
        bool aborted = false;
        bool on_strand = false;
        bool operator==(const Ended&) const = default;
    };
    /// The waits ended so far, once there are `count` (or the time-out).
    std::vector<Ended> ended(std::size_t count, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock lock{m_mutex};
        m_changed.wait_for(lock, limit, [&] { return m_ended.size() >= count; });
        return m_ended;
    }

private:
    asio::io_context m_io;
    asio::strand<asio::io_context::executor_type> m_strand;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> m_guard{m_io.get_executor()};
    std::unique_ptr<ConnectionTimer> m_timer;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Ended> m_ended;
    std::thread m_thread{[this] { m_io.run(); }};
};

TEST(ConnectionTimer, AWaitEndsOnceItsClockHasPassedItsEnd)
{
    // The steady clock: not before the time has passed.
    {
        TimerRig rig{ConnectionClock::steady()};
        const auto started = std::chrono::steady_clock::now();
        rig.wait_for(30ms, 1);
        EXPECT_EQ(rig.ended(1), (std::vector<TimerRig::Ended>{{1, false, true}}));
        EXPECT_GE(std::chrono::steady_clock::now() - started, 30ms);
    }
    // A moved clock: a wait of minutes ends when a step passes its end, and only then.
    auto clock = std::make_shared<SteppedClock>();
    TimerRig rig{clock};
    rig.wait_for(100s, 2);
    clock->advance(99s);
    EXPECT_TRUE(rig.ended(1, 200ms).empty());
    clock->advance(1s);
    EXPECT_EQ(rig.ended(1), (std::vector<TimerRig::Ended>{{2, false, true}}));
}

TEST(ConnectionTimer, ACancelledOrReplacedWaitIsToldOnceAndTheNextOneRuns)
{
    auto clock = std::make_shared<SteppedClock>();
    TimerRig rig{clock};
    // Cancelled.
    rig.wait_for(10s, 1);
    rig.on_strand([&] { rig.timer().cancel(); });
    // A new end set while a wait is on, then a wait for it.
    rig.wait_for(10s, 2);
    rig.on_strand([&] {
        rig.timer().expires_after(20s);
        rig.start_wait(3);
    });
    // A second wait started over the first.
    rig.on_strand([&] { rig.start_wait(4); });
    EXPECT_EQ(rig.ended(3), (std::vector<TimerRig::Ended>{{1, true, true}, {2, true, true}, {3, true, true}}));
    clock->advance(20s);
    EXPECT_EQ(rig.ended(4),
              (std::vector<TimerRig::Ended>{{1, true, true}, {2, true, true}, {3, true, true}, {4, false, true}}));
    // Nothing more comes: each wait was told once.
    clock->advance(60s);
    EXPECT_EQ(rig.ended(5, 200ms).size(), 4U);
}

}  // namespace
}  // namespace corvanta::test
