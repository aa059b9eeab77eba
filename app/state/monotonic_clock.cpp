/*
 * Time comes from one QElapsedTimer, while a pending call gets its own single-shot QTimer, kept by
 * id until it fires or is cancelled; the map owns the timers.
 */
#include "app/state/monotonic_clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace corvanta::app {

namespace {

class SystemClock : public MonotonicClock {
public:
    SystemClock() { m_elapsed.start(); }

    qint64 nowMs() const override { return m_elapsed.elapsed(); }

    quint64 callAt(qint64 dueMs, std::function<void()> callback) override
    {
        const quint64 id = ++m_lastId;
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id, callback = std::move(callback)] {
            // The timer goes before the call: the callback may schedule or cancel others.
            if (auto it = m_timers.find(id); it != m_timers.end()) {
                // This runs inside the timer's own timeout signal, so the timer is handed to the
                // event loop for deletion: destroying it here would take the running lambda with
                // it.
                it->second.release()->deleteLater();
                m_timers.erase(it);
            }
            callback();
        });
        // Turns the absolute time into a delay: at 500, a due time of 800 waits 300 ms, and one of
        // 400 gives 0.
        timer->start(static_cast<int>(std::clamp<qint64>(dueMs - nowMs(), 0, std::numeric_limits<int>::max())));
        m_timers.emplace(id, std::move(timer));
        return id;
    }

    void cancel(quint64 id) override { m_timers.erase(id); }

private:
    QElapsedTimer m_elapsed;
    quint64 m_lastId = 0;
    std::map<quint64, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace

MonotonicClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

}  // namespace corvanta::app
