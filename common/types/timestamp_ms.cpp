#include "common/types/timestamp_ms.h"

#include <limits>

#include "common/log/panic_handler.h"

namespace corvanta::common::types {

std::chrono::nanoseconds DurationMs::to_duration() const
{
    // chrono::nanoseconds holds i64 nanoseconds (~292 years); larger durations are clamped
    // rather than wrapped so a huge server ttl can never turn into a negative wait.
    constexpr std::uint64_t max_ms = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / 1'000'000;
    if (m_ms > max_ms) return std::chrono::nanoseconds::max();
    return std::chrono::seconds{static_cast<std::int64_t>(whole_seconds())} +
           std::chrono::nanoseconds{static_cast<std::int64_t>(sub_second_millis()) * 1'000'000};
}

TimestampMs timestamp_from(std::chrono::system_clock::time_point at)
{
    const auto since = at.time_since_epoch();
    if (since.count() < 0) panic("invalid SystemTime");
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    const auto secs = static_cast<std::uint64_t>(ns / 1'000'000'000);
    const auto sub_ms = static_cast<std::uint64_t>((ns % 1'000'000'000) / 1'000'000);
    return TimestampMs{secs * 1000 + sub_ms};
}

TimestampMs timestamp_now() { return timestamp_from(std::chrono::system_clock::now()); }

}  // namespace corvanta::common::types
