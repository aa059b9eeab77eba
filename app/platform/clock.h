#pragma once
// Time for the App: the present moment, one-shot and repeating timers, and the one
// shared one-second ticker behind every countdown. `Clock` is the time part of the
// platform interface (platform.h); the ticker and the rules only need this part. Tests
// and benchmarks run on a clock they move by hand, and never sleep.
//
// Everything here runs on the UI thread (the thread that owns the clock); nothing is
// locked. Variable time.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace corvanta::app {

/// Milliseconds since the Unix epoch, UTC.
using TimeMs = std::chrono::milliseconds;

/// A running timer; destroying the handle cancels it (a fire that is due does not run).
class Timer {
public:
    virtual ~Timer() = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// The present moment.
    [[nodiscard]] virtual TimeMs now() const = 0;
    /// Milliseconds since a fixed point of this run; never goes back, whatever the
    /// wall clock does (a user sets it, a laptop wakes with a corrected time). Deadlines
    /// and rate windows counted from an event's arrival are measured on it.
    [[nodiscard]] virtual std::chrono::milliseconds steady() const = 0;
    /// Calls `fire` every `interval` (the first time one interval from now) until the
    /// handle is destroyed.
    [[nodiscard]] virtual std::unique_ptr<Timer> repeat(std::chrono::milliseconds interval,
                                                        std::function<void()> fire) = 0;
    /// Calls `fire` once after `delay` unless the handle is destroyed first.
    [[nodiscard]] virtual std::unique_ptr<Timer> once(std::chrono::milliseconds delay, std::function<void()> fire) = 0;
};

/// The wall clock and Qt timers of the calling thread's event loop.
class SystemClock final : public Clock {
public:
    [[nodiscard]] TimeMs now() const override;
    [[nodiscard]] std::chrono::milliseconds steady() const override;
    [[nodiscard]] std::unique_ptr<Timer> repeat(std::chrono::milliseconds interval, std::function<void()> fire) override;
    [[nodiscard]] std::unique_ptr<Timer> once(std::chrono::milliseconds delay, std::function<void()> fire) override;
};

/// A clock that moves only when told: `advance` runs every timer that falls due on the
/// way, in due order (equal times in the order they were set), with `now()` at each
/// timer's due time while it runs. For tests and benchmarks.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimeMs start = TimeMs{1'700'000'000'000}) : m_now{start} {}
    ~ManualClock() override;

    [[nodiscard]] TimeMs now() const override { return m_now; }
    /// Moves with `now()`, which never goes back here.
    [[nodiscard]] std::chrono::milliseconds steady() const override { return m_now; }
    [[nodiscard]] std::unique_ptr<Timer> repeat(std::chrono::milliseconds interval, std::function<void()> fire) override;
    [[nodiscard]] std::unique_ptr<Timer> once(std::chrono::milliseconds delay, std::function<void()> fire) override;

    /// Moves the present by `step` (not below zero), firing what falls due.
    void advance(std::chrono::milliseconds step);
    /// Timers that are still set.
    [[nodiscard]] std::size_t pendingTimers() const { return m_timers.size(); }

private:
    class Handle;
    struct Entry {
        TimeMs due;
        std::chrono::milliseconds interval;  // zero: once
        std::function<void()> fire;
    };
    std::uint64_t add(TimeMs due, std::chrono::milliseconds interval, std::function<void()> fire);
    void cancel(std::uint64_t id) { m_timers.erase(id); }

    TimeMs m_now;
    std::uint64_t m_next = 1;
    std::map<std::uint64_t, Entry> m_timers;
    std::shared_ptr<ManualClock*> m_self = std::make_shared<ManualClock*>(this);
};

/// The one one-second ticker of the App (AppState owns it): it runs while at least one
/// subscription lives and calls every subscriber once a second, in subscription order.
/// A subscriber may drop any subscription (its own included) while being called.
class SecondTicker {
public:
    /// Destroying it ends the subscription.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&&) noexcept = default;
        ~Subscription();
        [[nodiscard]] bool active() const { return m_id != 0; }
        void reset();

    private:
        friend class SecondTicker;
        Subscription(std::weak_ptr<SecondTicker*> ticker, std::uint64_t id) : m_ticker{std::move(ticker)}, m_id{id} {}
        std::weak_ptr<SecondTicker*> m_ticker;
        std::uint64_t m_id = 0;
    };

    /// `clock` must outlive the ticker (or be replaced with setClock first).
    explicit SecondTicker(Clock& clock) : m_clock{&clock} {}
    SecondTicker(const SecondTicker&) = delete;
    SecondTicker& operator=(const SecondTicker&) = delete;
    ~SecondTicker();

    [[nodiscard]] Subscription subscribe(std::function<void()> tick);
    /// Moves a running ticker to another clock.
    void setClock(Clock& clock);
    [[nodiscard]] bool running() const { return m_timer != nullptr; }
    [[nodiscard]] std::size_t subscribers() const { return m_subscribers.size(); }

    static constexpr std::chrono::milliseconds INTERVAL{1000};

private:
    void drop(std::uint64_t id);
    void tick();

    Clock* m_clock;
    std::unique_ptr<Timer> m_timer;
    std::uint64_t m_next = 1;
    std::map<std::uint64_t, std::function<void()>> m_subscribers;
    std::shared_ptr<SecondTicker*> m_self = std::make_shared<SecondTicker*>(this);
};

}  // namespace corvanta::app
