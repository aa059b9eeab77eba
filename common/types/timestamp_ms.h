#pragma once
// Milliseconds since the epoch and durations in milliseconds, as the trading server sends them.

#include <chrono>
#include <compare>
#include <cstdint>

namespace corvanta::common::types {

/// Milliseconds since 1970-01-01 00:00 UTC. Any u64 value is valid. Variable time.
class TimestampMs {
public:
    constexpr TimestampMs() = default;
    constexpr explicit TimestampMs(std::uint64_t ms) : m_ms{ms} {}
    [[nodiscard]] constexpr std::uint64_t millis() const { return m_ms; }
    friend constexpr auto operator<=>(TimestampMs, TimestampMs) = default;

private:
    std::uint64_t m_ms = 0;
};

/// Microseconds since the same epoch.
class TimestampUs {
public:
    constexpr TimestampUs() = default;
    constexpr explicit TimestampUs(std::uint64_t us) : m_us{us} {}
    [[nodiscard]] constexpr std::uint64_t micros() const { return m_us; }
    friend constexpr auto operator<=>(TimestampUs, TimestampUs) = default;

private:
    std::uint64_t m_us = 0;
};

/// A duration in whole milliseconds. Any u64 value is valid.
class DurationMs {
public:
    constexpr DurationMs() = default;
    constexpr explicit DurationMs(std::uint64_t ms) : m_ms{ms} {}
    [[nodiscard]] constexpr std::uint64_t millis() const { return m_ms; }
    /// Whole seconds (ms / 1000) and the remaining milliseconds (ms % 1000).
    [[nodiscard]] constexpr std::uint64_t whole_seconds() const { return m_ms / 1000; }
    [[nodiscard]] constexpr std::uint32_t sub_second_millis() const { return static_cast<std::uint32_t>(m_ms % 1000); }
    /// ms / 1000 seconds plus (ms % 1000) * 1e6 nanoseconds; never overflows.
    [[nodiscard]] std::chrono::nanoseconds to_duration() const;
    friend constexpr auto operator<=>(DurationMs, DurationMs) = default;

private:
    std::uint64_t m_ms = 0;
};

/// Wall-clock now: whole seconds * 1000 + nanoseconds / 1e6 (rounded down).
/// A clock before the epoch (or overflowing u64 ms) stops the process with "invalid SystemTime".
[[nodiscard]] TimestampMs timestamp_now();

/// The same conversion for a given time point (exposed so the rule can be tested).
[[nodiscard]] TimestampMs timestamp_from(std::chrono::system_clock::time_point at);

}  // namespace corvanta::common::types
