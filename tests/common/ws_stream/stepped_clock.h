#pragma once
// A connection clock a test moves forward: the steady clock plus the steps made so far, so a
// rule of a minute or more runs through the real connection code without waiting a minute.

#include <algorithm>
#include <atomic>
#include <chrono>

#include "common/ws_stream/clock.h"

namespace corvanta::test {

class SteppedClock final : public common::ws_stream::ConnectionClock {
public:
    [[nodiscard]] time_point now() const noexcept override
    {
        return std::chrono::steady_clock::now() + duration{m_offset.load()};
    }
    /// Timers look at the time once a millisecond: a wait whose end a step passed ends within one.
    [[nodiscard]] duration next_look(duration left) const noexcept override
    {
        return std::min<duration>(left, std::chrono::milliseconds{1});
    }
    /// Moves the time forward by `step` (from any thread).
    void advance(duration step) { m_offset.fetch_add(step.count()); }

private:
    std::atomic<duration::rep> m_offset{0};
};

}  // namespace corvanta::test
