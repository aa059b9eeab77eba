#include "common/ws_stream/clock.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <utility>

namespace corvanta::common::ws_stream {
namespace {

class SteadyClock final : public ConnectionClock {
public:
    [[nodiscard]] time_point now() const noexcept override { return std::chrono::steady_clock::now(); }
};

}  // namespace

std::shared_ptr<const ConnectionClock> ConnectionClock::steady()
{
    // Never destroyed: a library worker may still open a connection while the process's
    // statics are being torn down at exit. The pointer shares no owner, so no count moves.
    static const SteadyClock* const clock = new SteadyClock;
    return std::shared_ptr<const ConnectionClock>{std::shared_ptr<const void>{}, clock};
}

struct ConnectionTimer::State {
    State(const boost::asio::any_io_executor& executor, std::shared_ptr<const ConnectionClock> time)
        : timer{executor}, clock{std::move(time)}
    {
    }

    boost::asio::steady_timer timer;
    std::shared_ptr<const ConnectionClock> clock;
    ConnectionClock::time_point end{};
    /// Bumped by every wait and every cancel: a look of an earlier one ends there.
    std::uint64_t wait = 0;
};

ConnectionTimer::ConnectionTimer(const boost::asio::any_io_executor& executor,
                                 std::shared_ptr<const ConnectionClock> clock)
    : m_state{std::make_shared<State>(executor, clock ? std::move(clock) : ConnectionClock::steady())}
{
}

ConnectionTimer::~ConnectionTimer() { cancel(); }

void ConnectionTimer::expires_after(ConnectionClock::duration span) { expires_at(m_state->clock->now() + span); }

void ConnectionTimer::expires_at(ConnectionClock::time_point end)
{
    cancel();
    m_state->end = end;
}

void ConnectionTimer::async_wait(Handler handler)
{
    cancel();
    look(m_state, m_state->wait, std::move(handler));
}

void ConnectionTimer::cancel()
{
    ++m_state->wait;
    // The pending look ends with operation_aborted in its own turn and tells its handler.
    m_state->timer.cancel();
}

void ConnectionTimer::look(const std::shared_ptr<State>& state, std::uint64_t wait, Handler handler)
{
    const auto left = std::max(state->end - state->clock->now(), ConnectionClock::duration::zero());
    state->timer.expires_after(state->clock->next_look(left));
    // The handler travels with the pending wait, never in the timer's state: a handler that
    // holds its connection would otherwise keep the connection, and so the timer, alive for
    // good once the connection is dropped, where a pending wait goes with its io_context.
    state->timer.async_wait([state, wait, handler = std::move(handler)](const boost::system::error_code& ec) mutable {
        if (ec || wait != state->wait) {
            handler(ec ? ec : boost::system::error_code{boost::asio::error::operation_aborted});
            return;
        }
        if (state->clock->now() < state->end) {
            look(state, wait, std::move(handler));
            return;
        }
        handler(boost::system::error_code{});
    });
}

}  // namespace corvanta::common::ws_stream
