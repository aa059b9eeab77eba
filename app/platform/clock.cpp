/*
 * Provides timers driven either by Qt's event loop or by a clock that moves only when advance() is
 * called, and a ticker that shares one repeating timer among its subscribers. Timers and
 * subscriptions are owned by whoever receives them, and destroying one cancels it. The manual
 * clock's handles and the ticker's subscriptions reach their owner through a weak pointer that
 * they lock before use.
 */
#include "app/platform/clock.h"

#include <QDateTime>
#include <QTimer>

namespace corvanta::app {

namespace {

// Owns its QTimer, so destroying the object stops the timer and drops the connection with it.
class QtTimer final : public Timer {
public:
    QtTimer(std::chrono::milliseconds interval, bool repeat, std::function<void()> fire)
    {
        m_timer.setSingleShot(!repeat);
        // Qt's default timer type may fire some percent early or late to save wake-ups.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(fire));
        m_timer.start(interval);
    }

private:
    QTimer m_timer;
};

}  // namespace

TimeMs SystemClock::now() const
{
    return TimeMs{QDateTime::currentMSecsSinceEpoch()};
}

std::chrono::milliseconds SystemClock::steady() const
{
    // Does not jump when the system time is changed, so it suits measuring spans; now() follows
    // the wall clock.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::unique_ptr<Timer> SystemClock::repeat(std::chrono::milliseconds interval, std::function<void()> fire)
{
    return std::make_unique<QtTimer>(interval, true, std::move(fire));
}

std::unique_ptr<Timer> SystemClock::once(std::chrono::milliseconds delay, std::function<void()> fire)
{
    return std::make_unique<QtTimer>(delay, false, std::move(fire));
}

class ManualClock::Handle final : public Timer {
public:
    Handle(std::weak_ptr<ManualClock*> clock, std::uint64_t id) : m_clock{std::move(clock)}, m_id{id} {}
    ~Handle() override
    {
        if (const auto clock = m_clock.lock()) {
            (*clock)->cancel(m_id);
        }
    }

private:
    std::weak_ptr<ManualClock*> m_clock;
    std::uint64_t m_id;
};

ManualClock::~ManualClock() = default;

std::uint64_t ManualClock::add(TimeMs due, std::chrono::milliseconds interval, std::function<void()> fire)
{
    // Ids only count up, so a handle whose timer has already fired cannot cancel a newer one.
    const std::uint64_t id = m_next++;
    m_timers.emplace(id, Entry{due, interval, std::move(fire)});
    return id;
}

std::unique_ptr<Timer> ManualClock::repeat(std::chrono::milliseconds interval, std::function<void()> fire)
{
    if (interval <= std::chrono::milliseconds{0}) {
        // An interval of zero marks a one-shot entry in advance(), so a repeating timer needs at
        // least one millisecond.
        interval = std::chrono::milliseconds{1};
    }
    return std::make_unique<Handle>(m_self, add(m_now + interval, interval, std::move(fire)));
}

std::unique_ptr<Timer> ManualClock::once(std::chrono::milliseconds delay, std::function<void()> fire)
{
    // A negative delay counts as zero: the timer is due now but fires only in the next advance(),
    // even one of zero length.
    return std::make_unique<Handle>(m_self, add(m_now + std::max(delay, std::chrono::milliseconds{0}),
                                                std::chrono::milliseconds{0}, std::move(fire)));
}

void ManualClock::advance(std::chrono::milliseconds step)
{
    const TimeMs until = m_now + std::max(step, std::chrono::milliseconds{0});
    for (;;) {
        // The earliest due timer; ties go to the one set first (the lower id).
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due <= until && (next == m_timers.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == m_timers.end()) {
            break;
        }
        // The clock stops at each due time, so a callback sees its own moment. With a 400 ms
        // repeat, advance(1000) from 0 fires at 400 and 800, then ends at 1000.
        m_now = next->second.due;
        // The copy keeps the function alive if its entry is erased while it runs. The entry is
        // moved on or removed before the call because the iterator may be invalid afterwards.
        std::function<void()> fire = next->second.fire;
        if (next->second.interval.count() > 0) {
            next->second.due += next->second.interval;
        } else {
            m_timers.erase(next);
        }
        // The timer may cancel itself or others, or set new ones, while it runs.
        fire();
    }
    m_now = until;
}

SecondTicker::Subscription::~Subscription()
{
    reset();
}

void SecondTicker::Subscription::reset()
{
    // Id 0 stands for no subscription, so a second reset() does nothing.
    if (m_id == 0) {
        return;
    }
    if (const auto ticker = m_ticker.lock()) {
        (*ticker)->drop(m_id);
    }
    m_id = 0;
}

SecondTicker::~SecondTicker() = default;

SecondTicker::Subscription SecondTicker::subscribe(std::function<void()> tick)
{
    const std::uint64_t id = m_next++;
    m_subscribers.emplace(id, std::move(tick));
    // The timer exists only while someone subscribes. A later subscriber joins the running rhythm,
    // so its first tick can come sooner than a full interval.
    if (!m_timer) {
        m_timer = m_clock->repeat(INTERVAL, [this] { this->tick(); });
    }
    return Subscription{m_self, id};
}

void SecondTicker::setClock(Clock& clock)
{
    m_clock = &clock;
    // A running timer still belongs to the old clock and is replaced, which restarts its interval;
    // without one, the next subscription uses the new clock.
    if (m_timer) {
        m_timer = m_clock->repeat(INTERVAL, [this] { this->tick(); });
    }
}

void SecondTicker::drop(std::uint64_t id)
{
    m_subscribers.erase(id);
    if (m_subscribers.empty()) {
        m_timer.reset();
    }
}

void SecondTicker::tick()
{
    // Called in subscription order; a subscriber dropped by an earlier one is skipped.
    std::vector<std::uint64_t> ids;
    // The ids are collected first because callbacks may change the map during the round; a
    // subscriber added meanwhile waits for the next tick.
    ids.reserve(m_subscribers.size());
    for (const auto& [id, fn] : m_subscribers) {
        ids.push_back(id);
    }
    for (const std::uint64_t id : ids) {
        const auto it = m_subscribers.find(id);
        if (it != m_subscribers.end()) {
            // Copied so that a subscriber dropping itself does not destroy the function being run.
            std::function<void()> fn = it->second;
            fn();
        }
    }
}

}  // namespace corvanta::app
