#pragma once
// The time of the connections: their attempt time-outs, retry waits, keep-alive ticks and the
// time stamps those rules compare. It is the steady clock plus an offset that only tests move,
// so a rule of a minute or more is checked against the real connection code without waiting
// a minute.
//
// Thread-safe; the offset is one process-wide value and only grows.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/basic_waitable_timer.hpp>

#include <algorithm>
#include <chrono>

namespace corvanta::common::ws_stream {

class ConnectionClock {
public:
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ConnectionClock, duration>;
    static constexpr bool is_steady = true;

    [[nodiscard]] static time_point now() noexcept;

    /// Lets the time be moved (tests): from now on timers look at the time at least once a
    /// millisecond, so a wait whose end a step passed ends within a millisecond. A timer that
    /// was already waiting keeps its earlier sleep: call this before the connections start.
    static void allow_steps() noexcept;
    /// Moves the time of every connection of the process forward by `step` (tests); allows
    /// steps. A negative step is ignored.
    static void advance(duration step) noexcept;
    /// Whether steps are allowed.
    [[nodiscard]] static bool stepped() noexcept;
};

/// How long a timer sleeps before it looks at the clock again.
struct ConnectionWaitTraits {
    static ConnectionClock::duration to_wait_duration(const ConnectionClock::duration& d)
    {
        return ConnectionClock::stepped() ? std::min<ConnectionClock::duration>(d, std::chrono::milliseconds{1}) : d;
    }
    static ConnectionClock::duration to_wait_duration(const ConnectionClock::time_point& t)
    {
        return to_wait_duration(t - ConnectionClock::now());
    }
};

using ConnectionTimer =
    boost::asio::basic_waitable_timer<ConnectionClock, ConnectionWaitTraits, boost::asio::any_io_executor>;

}  // namespace corvanta::common::ws_stream
