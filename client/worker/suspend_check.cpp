/*
 * Measures how far the wall clock ran ahead of the monotonic clock.
 */
#include "client/worker/suspend_check.h"

namespace corvanta::client::worker {

std::optional<std::chrono::seconds> suspend_drift(std::chrono::system_clock::duration wall_gap,
                                                  std::chrono::steady_clock::duration monotonic_gap)
{
    // A wall gap of 100 s against a monotonic 39.6 s gives 60.4 s, reported as 60; a wall clock
    // set back gives a negative drift and none.
    const auto drift = std::chrono::duration_cast<std::chrono::nanoseconds>(wall_gap) -
        std::chrono::duration_cast<std::chrono::nanoseconds>(monotonic_gap);
    // Compared before the cut to whole seconds: 60.4 s asleep is more than the limit.
    if (drift > SUSPEND_DRIFT) return std::chrono::duration_cast<std::chrono::seconds>(drift);
    return std::nullopt;
}

std::optional<std::chrono::seconds> SuspendCheck::take_drift()
{
    const auto wall = std::chrono::system_clock::now();
    const auto monotonic = std::chrono::steady_clock::now();
    const auto drift = suspend_drift(wall - m_wall, monotonic - m_monotonic);
    // Stored whatever the result, so one sleep is reported once.
    m_wall = wall;
    m_monotonic = monotonic;
    return drift;
}

}  // namespace corvanta::client::worker
