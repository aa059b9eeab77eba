#pragma once
// Small asynchronous building blocks of the AMP client: a one-shot reply channel and a
// queue a task waits on. Waiters must run on one strand (or a single-threaded context);
// senders may be on any thread. Variable time.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

namespace corvanta::amp::async {

/// A waiter's wake-up: a timer that a sender cancels on the waiter's executor.
class Wakeup {
public:
    explicit Wakeup(const boost::asio::any_io_executor& executor) : m_timer{executor} {}
    /// Posts the wake-up to the waiter's executor (any thread).
    static void notify(const std::shared_ptr<Wakeup>& self)
    {
        boost::asio::post(self->m_timer.get_executor(), [self] { self->m_timer.cancel(); });
    }
    /// Waits until notified or `until` passes; true when the time passed.
    boost::asio::awaitable<bool> wait_until(std::chrono::steady_clock::time_point until)
    {
        m_timer.expires_at(until);
        auto [ec] = co_await m_timer.async_wait(boost::asio::as_tuple(boost::asio::use_awaitable));
        co_return !ec;
    }

private:
    boost::asio::steady_timer m_timer;
};

/// A one-shot channel: one value, or the sender's end without one.
template <typename T>
class OneShot {
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        bool sender_gone = false;
        std::shared_ptr<Wakeup> wakeup;
    };

public:
    class Sender {
    public:
        explicit Sender(std::shared_ptr<State> state) : m_state{std::move(state)} {}
        Sender(Sender&&) noexcept = default;
        Sender& operator=(Sender&& other) noexcept
        {
            if (this != &other) {
                finish();
                m_state = std::move(other.m_state);
            }
            return *this;
        }
        Sender(const Sender&) = delete;
        Sender& operator=(const Sender&) = delete;
        ~Sender() { finish(); }

        /// Delivers the value; a second call or a receiver that has gone drops it.
        void send(T value)
        {
            if (!m_state) return;
            {
                const std::lock_guard lock{m_state->mutex};
                m_state->value = std::move(value);
            }
            finish();
        }

    private:
        void finish()
        {
            if (!m_state) return;
            std::shared_ptr<Wakeup> wakeup;
            {
                const std::lock_guard lock{m_state->mutex};
                m_state->sender_gone = true;
                wakeup = m_state->wakeup;
            }
            if (wakeup) Wakeup::notify(wakeup);
            m_state.reset();
        }
        std::shared_ptr<State> m_state;
    };

    class Receiver {
    public:
        explicit Receiver(std::shared_ptr<State> state) : m_state{std::move(state)} {}
        /// The value, or nothing when the sender went without one. Runs on the awaiting
        /// task's strand.
        boost::asio::awaitable<std::optional<T>> receive()
        {
            auto got = co_await receive_until(std::chrono::steady_clock::time_point::max());
            co_return std::move(got.value);
        }

        struct Received {
            std::optional<T> value;
            bool timed_out = false;
        };
        /// As receive, or `timed_out` when `until` passes first.
        boost::asio::awaitable<Received> receive_until(std::chrono::steady_clock::time_point until)
        {
            const auto executor = co_await boost::asio::this_coro::executor;
            {
                const std::lock_guard lock{m_state->mutex};
                if (!m_state->wakeup) m_state->wakeup = std::make_shared<Wakeup>(executor);
            }
            for (;;) {
                std::shared_ptr<Wakeup> wakeup;
                {
                    const std::lock_guard lock{m_state->mutex};
                    if (m_state->value) co_return Received{std::move(m_state->value), false};
                    if (m_state->sender_gone) co_return Received{std::nullopt, false};
                    wakeup = m_state->wakeup;
                }
                if (std::chrono::steady_clock::now() >= until) co_return Received{std::nullopt, true};
                co_await wakeup->wait_until(until);
            }
        }

    private:
        std::shared_ptr<State> m_state;
    };

    [[nodiscard]] static std::pair<Sender, Receiver> make()
    {
        auto state = std::make_shared<State>();
        return {Sender{state}, Receiver{state}};
    }
};

/// An unbounded queue with one waiting task. `close` ends it for the waiter once the
/// queued items are taken; a closed queue refuses pushes.
template <typename T>
class Queue {
public:
    explicit Queue(const boost::asio::any_io_executor& executor) : m_wakeup{std::make_shared<Wakeup>(executor)} {}

    /// Queues `item` (any thread). False, and the item dropped, once closed.
    bool push(T item)
    {
        {
            const std::lock_guard lock{m_mutex};
            if (m_closed) return false;
            m_items.push_back(std::move(item));
        }
        Wakeup::notify(m_wakeup);
        return true;
    }
    /// No more pushes (any thread).
    void close()
    {
        {
            const std::lock_guard lock{m_mutex};
            m_closed = true;
        }
        Wakeup::notify(m_wakeup);
    }
    [[nodiscard]] bool closed() const
    {
        const std::lock_guard lock{m_mutex};
        return m_closed;
    }

    struct Timeout {};
    struct Closed {};
    using Popped = std::variant<T, Timeout, Closed>;

    /// The next item, Closed once closed and empty, or Timeout when `until` passes first.
    boost::asio::awaitable<Popped> pop_until(std::chrono::steady_clock::time_point until)
    {
        for (;;) {
            {
                const std::lock_guard lock{m_mutex};
                if (!m_items.empty()) {
                    T item = std::move(m_items.front());
                    m_items.pop_front();
                    co_return Popped{std::move(item)};
                }
                if (m_closed) co_return Popped{Closed{}};
            }
            if (std::chrono::steady_clock::now() >= until) co_return Popped{Timeout{}};
            co_await m_wakeup->wait_until(until);
        }
    }
    boost::asio::awaitable<Popped> pop() { return pop_until(std::chrono::steady_clock::time_point::max()); }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;
    bool m_closed = false;
    std::shared_ptr<Wakeup> m_wakeup;
};

}  // namespace corvanta::amp::async
