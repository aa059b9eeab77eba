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
    static const auto clock = std::make_shared<const SteadyClock>();
    return clock;
}

struct ConnectionTimer::State {
    State(const boost::asio::any_io_executor& executor, std::shared_ptr<const ConnectionClock> time)
        : timer{executor}, clock{std::move(time)}
    {
    }

    boost::asio::steady_timer timer;
    std::shared_ptr<const ConnectionClock> clock;
    ConnectionClock::time_point end{};
    /// The handler of the wait in progress, if any.
    Handler handler;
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
    m_state->handler = std::move(handler);
    look(m_state, m_state->wait);
}

void ConnectionTimer::cancel()
{
    ++m_state->wait;
    m_state->timer.cancel();
    if (!m_state->handler) return;
    // Never from inside the call: the handler runs on the strand in its own turn.
    boost::asio::post(m_state->timer.get_executor(), [handler = std::exchange(m_state->handler, nullptr)]() mutable {
        handler(boost::asio::error::operation_aborted);
    });
}

void ConnectionTimer::look(const std::shared_ptr<State>& state, std::uint64_t wait)
{
    const auto left = std::max(state->end - state->clock->now(), ConnectionClock::duration::zero());
    state->timer.expires_after(state->clock->next_look(left));
    state->timer.async_wait([state, wait](const boost::system::error_code& ec) {
        if (ec || wait != state->wait) return;  // cancelled: its handler has been told
        if (state->clock->now() < state->end) {
            look(state, wait);
            return;
        }
        auto handler = std::exchange(state->handler, nullptr);
        handler(boost::system::error_code{});
    });
}

}  // namespace corvanta::common::ws_stream
