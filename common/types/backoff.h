#pragma once
// Reconnect back-off with jitter. Timings and the random source are injected so tests never wait.

#include <chrono>
#include <functional>

namespace corvanta::common::types {

/// Seconds-based back-off state: delays of about initial, initial*factor, ... capped by max,
/// each jittered by +-jitter. Plain value, owned by the connection task that uses it.
struct Backoff {
    double initial = 1.0;
    double current = 1.0;
    double max = 15.0;
    double factor = 2.0;
    double jitter = 0.3;

    /// Puts `current` back to `initial`.
    void reset() { current = initial; }
};

namespace backoff {
/// initial 1.0, current 1.0, max 15.0, factor 2.0, jitter 0.3.
[[nodiscard]] Backoff new_default();
}  // namespace backoff

/// Draws uniformly from [lo, hi]; the default uses a thread-local generator seeded from the OS.
using UniformSource = std::function<double(double lo, double hi)>;
[[nodiscard]] double thread_uniform(double lo, double hi);

/// delay = current * (1 + r), r drawn from [-jitter, +jitter]; then current = min(max, factor * delay).
/// Returns the delay with sub-second precision. A negative jitter panics with
/// "cannot sample empty range" (programming error).
[[nodiscard]] std::chrono::nanoseconds backoff_next_delay(Backoff& backoff, const UniformSource& uniform = thread_uniform);

}  // namespace corvanta::common::types
