#pragma once
// Telling a system suspend from plain idleness: while the machine sleeps the wall clock
// runs on and the monotonic clock stands still, so the drift between them grows by the
// time slept. A quiet minute moves both clocks alike and is no suspend.

#include <chrono>
#include <optional>

namespace corvanta::client::worker {

/// A drift above this is taken for a suspend.
inline constexpr auto SUSPEND_DRIFT = std::chrono::seconds{60};

/// Both clocks as the last check saw them (the worker's creation before the first).
/// Owner: the worker thread.
class SuspendCheck {
public:
    /// The drift between the wall and the monotonic clock since the previous call (the
    /// time the system slept, or a wall-clock step), then remembers both clocks. Gives the
    /// drift, in whole seconds, when it is above SUSPEND_DRIFT (by any fraction), else none.
    [[nodiscard]] std::optional<std::chrono::seconds> take_drift();

private:
    std::chrono::system_clock::time_point m_wall = std::chrono::system_clock::now();
    std::chrono::steady_clock::time_point m_monotonic = std::chrono::steady_clock::now();
};

/// The pure rule, for tests: the wall-clock gap minus the monotonic gap.
[[nodiscard]] std::optional<std::chrono::seconds> suspend_drift(std::chrono::system_clock::duration wall_gap,
                                                               std::chrono::steady_clock::duration monotonic_gap);

}  // namespace corvanta::client::worker
