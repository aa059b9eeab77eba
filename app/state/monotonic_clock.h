#pragma once
// The monotonic clock that request deadlines and countdowns run on. Wall-clock time
// can jump (a user changes the clock, a laptop wakes up with a corrected time); a
// deadline counted from a request's arrival must not. Tests drive a fake clock.

#include <QtGlobal>

#include <functional>

namespace corvanta::app {

/// UI thread. Callbacks run on the UI thread's event loop, never inside `callAt`.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    /// Milliseconds since an arbitrary fixed point; never goes back.
    [[nodiscard]] virtual qint64 nowMs() const = 0;
    /// Calls `callback` once when `nowMs()` has reached `dueMs` (at once, on the next
    /// turn, when it already has). The id cancels it; ids are never 0.
    virtual quint64 callAt(qint64 dueMs, std::function<void()> callback) = 0;
    /// Forgets a pending call; an unknown or fired id is ignored.
    virtual void cancel(quint64 id) = 0;
};

/// The process's steady clock with Qt timers.
[[nodiscard]] MonotonicClock& systemClock();

}  // namespace corvanta::app
