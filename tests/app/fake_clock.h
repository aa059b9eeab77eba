#pragma once
// A monotonic clock the test moves by hand: calls fall due only when `advance` passes
// their time, in time order.

#include "app/state/monotonic_clock.h"

#include <map>
#include <utility>

namespace corvanta::app::test {

class FakeClock : public MonotonicClock {
public:
    qint64 nowMs() const override { return m_now; }
    quint64 callAt(qint64 dueMs, std::function<void()> callback) override
    {
        const quint64 id = ++m_lastId;
        m_calls.emplace(std::pair{dueMs, id}, std::move(callback));
        return id;
    }
    void cancel(quint64 id) override
    {
        std::erase_if(m_calls, [id](const auto& call) { return call.first.second == id; });
    }
    /// Moves the time on by `ms`, running every call that falls due on the way.
    void advance(qint64 ms)
    {
        const qint64 until = m_now + ms;
        while (!m_calls.empty() && m_calls.begin()->first.first <= until) {
            auto call = m_calls.extract(m_calls.begin());
            m_now = std::max(m_now, call.key().first);
            call.mapped()();
        }
        m_now = until;
    }
    [[nodiscard]] std::size_t pendingCalls() const { return m_calls.size(); }

private:
    qint64 m_now = 1'000'000;
    quint64 m_lastId = 0;
    std::map<std::pair<qint64, quint64>, std::function<void()>> m_calls;
};

}  // namespace corvanta::app::test
