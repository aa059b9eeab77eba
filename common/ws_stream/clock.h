#pragma once
// The time of a connection: its attempt time-outs, retry waits, keep-alive ticks and the time
// stamps those rules compare. Each connection is handed its clock: the steady clock, or in
// tests a clock they move forward, so a rule of a minute or more is checked against the real
// connection code without waiting a minute.

#include <boost/asio/any_io_executor.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace corvanta::common::ws_stream {

/// Thread-safe: a connection asks it on its strand while a test may move it from another thread.
class ConnectionClock {
public:
    using duration = std::chrono::steady_clock::duration;
    using time_point = std::chrono::steady_clock::time_point;

    ConnectionClock() = default;
    ConnectionClock(const ConnectionClock&) = delete;
    ConnectionClock& operator=(const ConnectionClock&) = delete;
    virtual ~ConnectionClock() = default;

    [[nodiscard]] virtual time_point now() const noexcept = 0;
    /// How long a timer sleeps before it looks at this clock again, `left` before its end: all
    /// of it on a clock that only runs, less on one that can be moved.
    [[nodiscard]] virtual duration next_look(duration left) const noexcept { return left; }

    /// The steady clock: the time of every connection outside tests.
    [[nodiscard]] static std::shared_ptr<const ConnectionClock> steady();
};

/// A timer on a connection's clock, one wait at a time. Owner: the strand it is made on, where
/// its handler runs; a wait that is cancelled or replaced by a new end gets operation_aborted.
class ConnectionTimer {
public:
    using Handler = std::move_only_function<void(const boost::system::error_code&)>;

    ConnectionTimer(const boost::asio::any_io_executor& executor, std::shared_ptr<const ConnectionClock> clock);
    ConnectionTimer(const ConnectionTimer&) = delete;
    ConnectionTimer& operator=(const ConnectionTimer&) = delete;
    ~ConnectionTimer();

    void expires_after(ConnectionClock::duration span);
    void expires_at(ConnectionClock::time_point end);
    void async_wait(Handler handler);
    void cancel();

private:
    struct State;
    static void look(const std::shared_ptr<State>& state, std::uint64_t wait, Handler handler);

    std::shared_ptr<State> m_state;
};

}  // namespace corvanta::common::ws_stream
