#pragma once
// The worker's timer queue: due instants on the monotonic clock, earliest first.
// Owned by the worker thread; not thread-safe.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace corvanta::client::worker {

enum class TimerKind : std::uint8_t {
    sync_utxos = 0,
    send_ack = 1,
    clean_quotes = 2,
    retry_start_quote = 3,
    market_request_timeout = 4,
};

/// "SyncUtxos", "SendAck", "CleanQuotes", "RetryStartQuote", "MarketRequestTimeout".
[[nodiscard]] std::string_view timer_kind_name(TimerKind kind);

class TimerQueue {
public:
    using Clock = std::chrono::steady_clock;

    /// Adds a timer due at `due`. Timers due at the same instant are all kept and fire
    /// in the order they were added (a map keyed by instant alone would lose all but one).
    void add_at(Clock::time_point due, TimerKind kind) { m_timers.emplace(due, kind); }
    /// `add_timer`: due `seconds` whole seconds from now.
    void add(std::uint64_t seconds, TimerKind kind) { add_at(Clock::now() + std::chrono::seconds{seconds}, kind); }
    /// `cancel_timers`: removes every timer of `kind`.
    void cancel(TimerKind kind) { std::erase_if(m_timers, [&](const auto& entry) { return entry.second == kind; }); }
    /// `restart_timer`: cancel(kind), then add(seconds, kind).
    void restart(std::uint64_t seconds, TimerKind kind)
    {
        cancel(kind);
        add(seconds, kind);
    }

    [[nodiscard]] bool empty() const { return m_timers.empty(); }
    [[nodiscard]] std::size_t size() const { return m_timers.size(); }
    /// Due instant of the earliest timer; nullopt when empty.
    [[nodiscard]] std::optional<Clock::time_point> next_due() const
    {
        if (m_timers.empty()) return std::nullopt;
        return m_timers.begin()->first;
    }
    /// Removes and returns the earliest timer; nullopt when empty.
    std::optional<TimerKind> pop_earliest()
    {
        if (m_timers.empty()) return std::nullopt;
        const TimerKind kind = m_timers.begin()->second;
        m_timers.erase(m_timers.begin());
        return kind;
    }
    [[nodiscard]] bool contains(TimerKind kind) const
    {
        for (const auto& entry : m_timers) {
            if (entry.second == kind) return true;
        }
        return false;
    }

private:
    std::multimap<Clock::time_point, TimerKind> m_timers;
};

inline std::string_view timer_kind_name(TimerKind kind)
{
    switch (kind) {
    case TimerKind::sync_utxos: return "SyncUtxos";
    case TimerKind::send_ack: return "SendAck";
    case TimerKind::clean_quotes: return "CleanQuotes";
    case TimerKind::retry_start_quote: return "RetryStartQuote";
    case TimerKind::market_request_timeout: return "MarketRequestTimeout";
    }
    return "Unknown";
}

}  // namespace corvanta::client::worker
