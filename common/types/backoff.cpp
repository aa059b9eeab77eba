/*
 * Computes jittered reconnect delays, keeping the growing base delay in the caller's Backoff.
 */
#include "common/types/backoff.h"

#include <algorithm>
#include <random>

#include "common/log/panic_handler.h"

namespace corvanta::common::types {

Backoff backoff::new_default() { return Backoff{}; }

double thread_uniform(double lo, double hi)
{
    thread_local std::mt19937_64 gen{std::random_device{}()};
    // uniform_real_distribution is half-open; the closed end has zero probability anyway.
    return std::uniform_real_distribution<double>{lo, hi}(gen);
}

std::chrono::nanoseconds backoff_next_delay(Backoff& b, const UniformSource& uniform)
{
    // Checked before drawing, since the bounds would be reversed. Zero jitter skips the random
    // source entirely.
    if (b.jitter < 0) panic("cannot sample empty range");
    const double r = b.jitter == 0 ? 0.0 : uniform(-b.jitter, b.jitter);
    const double delay = b.current * (1.0 + r);
    // The next base grows from the jittered delay: current 1.0 with r 0.3 waits 1.3 s and stores
    // 2.6. The cap applies to the stored base only, so at 15.0 a wait can reach 19.5 s.
    b.current = std::min(b.max, b.factor * delay);
    return std::chrono::nanoseconds{static_cast<std::int64_t>(std::max(0.0, delay) * 1e9)};
}

}  // namespace corvanta::common::types
