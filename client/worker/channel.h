#pragma once
// Channels between the library's threads: an unbounded many-to-one queue (the
// worker's channel) and a one-shot reply channel (request-with-reply between tasks).
//
// Closing rules, which the client start and the background path rely on:
// - a send fails once the receiving end is gone (the worker has ended);
// - the receiver learns "closed" once every sending end is gone and the queue is empty;
// - messages still queued when the receiver goes are destroyed with it (outside the
//   lock, so a message may itself hold senders of the same channel).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "base/error.h"

namespace corvanta::client::worker {

namespace detail {
template <typename T>
struct ChannelState {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<T> queue;
    std::size_t senders = 0;
    bool receiver_alive = true;
};
}  // namespace detail

/// What a timed receive found.
enum class RecvStatus { value, timeout, closed };

template <typename T>
class Receiver;

/// A sending end. Copy it to get another sender. Thread-safe: any thread may send;
/// sends never block (the queue is unbounded).
template <typename T>
class Sender {
public:
    Sender() = default;
    ~Sender() { release(); }
    Sender(const Sender& other) : m_state{other.m_state}
    {
        if (m_state) {
            const std::lock_guard lock{m_state->mutex};
            ++m_state->senders;
        }
    }
    Sender& operator=(const Sender& other)
    {
        if (this != &other) {
            Sender copy{other};
            *this = std::move(copy);
        }
        return *this;
    }
    Sender(Sender&& other) noexcept : m_state{std::move(other.m_state)} {}
    Sender& operator=(Sender&& other) noexcept
    {
        if (this != &other) {
            release();
            m_state = std::move(other.m_state);
        }
        return *this;
    }

    /// Queues `value`. Fails ("receiving end is closed") when the receiver is gone;
    /// the value is then destroyed.
    [[nodiscard]] base::Result<void> send(T value) const
    {
        if (!m_state) return base::fail(base::ErrorCode::internal, "sending on an empty sender");
        {
            const std::lock_guard lock{m_state->mutex};
            if (m_state->receiver_alive) {
                m_state->queue.push_back(std::move(value));
                m_state->ready.notify_one();
                return {};
            }
        }
        return base::fail(base::ErrorCode::internal, "receiving end is closed");
    }

    /// Whether the receiving end still exists (a hint: it may go right after).
    [[nodiscard]] bool has_receiver() const
    {
        if (!m_state) return false;
        const std::lock_guard lock{m_state->mutex};
        return m_state->receiver_alive;
    }

    [[nodiscard]] bool valid() const { return m_state != nullptr; }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> make_channel();

    explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : m_state{std::move(state)} {}

    void release()
    {
        if (!m_state) return;
        {
            const std::lock_guard lock{m_state->mutex};
            if (--m_state->senders == 0) m_state->ready.notify_all();
        }
        m_state.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> m_state;
};

/// The receiving end. Move-only; one owner thread receives.
template <typename T>
class Receiver {
public:
    Receiver() = default;
    ~Receiver() { close(); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    Receiver(Receiver&& other) noexcept : m_state{std::move(other.m_state)} {}
    Receiver& operator=(Receiver&& other) noexcept
    {
        if (this != &other) {
            close();
            m_state = std::move(other.m_state);
        }
        return *this;
    }

    /// Blocks until a value arrives; nullopt once every sender is gone and the queue is empty.
    [[nodiscard]] std::optional<T> recv()
    {
        std::unique_lock lock{m_state->mutex};
        m_state->ready.wait(lock, [&] { return !m_state->queue.empty() || m_state->senders == 0; });
        return take(lock);
    }

    /// Waits until `deadline` at most. A value already queued is returned even when the
    /// deadline has passed.
    template <typename Clock, typename Duration>
    [[nodiscard]] std::pair<RecvStatus, std::optional<T>> recv_until(
        const std::chrono::time_point<Clock, Duration>& deadline)
    {
        std::unique_lock lock{m_state->mutex};
        const bool woke = m_state->ready.wait_until(
            lock, deadline, [&] { return !m_state->queue.empty() || m_state->senders == 0; });
        if (!woke) return {RecvStatus::timeout, std::nullopt};
        auto value = take(lock);
        if (!value) return {RecvStatus::closed, std::nullopt};
        return {RecvStatus::value, std::move(value)};
    }

    /// A queued value, or nullopt at once.
    [[nodiscard]] std::optional<T> try_recv()
    {
        std::unique_lock lock{m_state->mutex};
        return take(lock);
    }

    /// Ends receiving: later sends fail, queued values are destroyed.
    void close()
    {
        if (!m_state) return;
        std::deque<T> dropped;
        {
            const std::lock_guard lock{m_state->mutex};
            m_state->receiver_alive = false;
            dropped.swap(m_state->queue);
        }
        m_state.reset();
        // `dropped` dies here, outside the lock.
    }

private:
    template <typename U>
    friend std::pair<Sender<U>, Receiver<U>> make_channel();

    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : m_state{std::move(state)} {}

    std::optional<T> take(std::unique_lock<std::mutex>&)
    {
        if (m_state->queue.empty()) return std::nullopt;
        std::optional<T> value{std::move(m_state->queue.front())};
        m_state->queue.pop_front();
        return value;
    }

    std::shared_ptr<detail::ChannelState<T>> m_state;
};

/// A new unbounded FIFO channel with one sender and its receiver.
template <typename T>
[[nodiscard]] std::pair<Sender<T>, Receiver<T>> make_channel()
{
    auto state = std::make_shared<detail::ChannelState<T>>();
    state->senders = 1;
    return {Sender<T>{state}, Receiver<T>{state}};
}

namespace detail {
template <typename T>
struct OneShotState {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<T> value;
    bool sender_alive = true;
    bool receiver_alive = true;
};
}  // namespace detail

template <typename T>
class OneShotReceiver;

/// Sending end of a one-shot reply channel: carries at most one value. Move-only.
/// Dropping it without sending wakes the receiver with "closed".
template <typename T>
class OneShotSender {
public:
    OneShotSender() = default;
    ~OneShotSender() { release(); }
    OneShotSender(const OneShotSender&) = delete;
    OneShotSender& operator=(const OneShotSender&) = delete;
    OneShotSender(OneShotSender&& other) noexcept : m_state{std::move(other.m_state)} {}
    OneShotSender& operator=(OneShotSender&& other) noexcept
    {
        if (this != &other) {
            release();
            m_state = std::move(other.m_state);
        }
        return *this;
    }

    /// Delivers `value` and consumes this sender. Returns the value back when the
    /// receiving end is already gone (the requester stopped waiting).
    [[nodiscard]] std::optional<T> send(T value)
    {
        if (!m_state) return std::optional<T>{std::move(value)};
        std::optional<T> back;
        {
            const std::lock_guard lock{m_state->mutex};
            if (m_state->receiver_alive) {
                m_state->value.emplace(std::move(value));
            } else {
                back.emplace(std::move(value));
            }
            m_state->sender_alive = false;
            m_state->ready.notify_all();
        }
        m_state.reset();
        return back;
    }

    [[nodiscard]] bool valid() const { return m_state != nullptr; }

private:
    template <typename U>
    friend std::pair<OneShotSender<U>, OneShotReceiver<U>> make_oneshot();

    explicit OneShotSender(std::shared_ptr<detail::OneShotState<T>> state) : m_state{std::move(state)} {}

    void release()
    {
        if (!m_state) return;
        {
            const std::lock_guard lock{m_state->mutex};
            m_state->sender_alive = false;
            m_state->ready.notify_all();
        }
        m_state.reset();
    }

    std::shared_ptr<detail::OneShotState<T>> m_state;
};

/// Receiving end of a one-shot reply channel. Move-only; may be dropped at any time.
template <typename T>
class OneShotReceiver {
public:
    OneShotReceiver() = default;
    ~OneShotReceiver() { release(); }
    OneShotReceiver(const OneShotReceiver&) = delete;
    OneShotReceiver& operator=(const OneShotReceiver&) = delete;
    OneShotReceiver(OneShotReceiver&& other) noexcept : m_state{std::move(other.m_state)} {}
    OneShotReceiver& operator=(OneShotReceiver&& other) noexcept
    {
        if (this != &other) {
            release();
            m_state = std::move(other.m_state);
        }
        return *this;
    }

    /// Waits at most `timeout`: the value, "closed" (sender dropped without a value),
    /// or "timeout".
    template <typename Rep, typename Period>
    [[nodiscard]] std::pair<RecvStatus, std::optional<T>> recv_for(std::chrono::duration<Rep, Period> timeout)
    {
        std::unique_lock lock{m_state->mutex};
        const bool woke = m_state->ready.wait_for(lock, timeout, [&] { return !m_state->sender_alive; });
        if (!woke) return {RecvStatus::timeout, std::nullopt};
        if (!m_state->value) return {RecvStatus::closed, std::nullopt};
        std::optional<T> value = std::move(m_state->value);
        m_state->value.reset();
        return {RecvStatus::value, std::move(value)};
    }

    /// Blocks until the value arrives or the sender is dropped (nullopt).
    [[nodiscard]] std::optional<T> recv()
    {
        std::unique_lock lock{m_state->mutex};
        m_state->ready.wait(lock, [&] { return !m_state->sender_alive; });
        std::optional<T> value = std::move(m_state->value);
        m_state->value.reset();
        return value;
    }

private:
    template <typename U>
    friend std::pair<OneShotSender<U>, OneShotReceiver<U>> make_oneshot();

    explicit OneShotReceiver(std::shared_ptr<detail::OneShotState<T>> state) : m_state{std::move(state)} {}

    void release()
    {
        if (!m_state) return;
        {
            const std::lock_guard lock{m_state->mutex};
            m_state->receiver_alive = false;
        }
        m_state.reset();
    }

    std::shared_ptr<detail::OneShotState<T>> m_state;
};

template <typename T>
[[nodiscard]] std::pair<OneShotSender<T>, OneShotReceiver<T>> make_oneshot()
{
    auto state = std::make_shared<detail::OneShotState<T>>();
    return {OneShotSender<T>{state}, OneShotReceiver<T>{state}};
}

}  // namespace corvanta::client::worker
