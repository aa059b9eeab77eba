/*
 * Lets a test run the request loop with no device and no real waiting. Sleeping moves a stored
 * time instead of blocking, and a connection plays back queued reads while it records what was
 * written. The test, the transport and its connections share one script, so queued reads and
 * counters outlive a reconnect. A hook called from write can queue the reply that a following read
 * takes, and a hook on a read can move the clock first.
 */
#pragma once
// Test stand-ins for the Jade manager: a clock that moves only when the loop sleeps,
// and a scripted link.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "jade/jade_mng.h"

namespace corvanta::jade::test {

/// Time advances only by sleeps (times `speed`) and by explicit steps.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int speed = 1) : m_speed{speed} {}
    [[nodiscard]] std::chrono::steady_clock::time_point now() const override
    {
        std::lock_guard lock{m_mutex};
        return m_now;
    }
    // Returns at once. At speed 10 a pause of 50 ms moves the time by 500 ms and still counts as
    // one sleep.
    void sleep(std::chrono::milliseconds pause) const override
    {
        std::lock_guard lock{m_mutex};
        m_now += pause * m_speed;
        ++m_sleeps;
    }
    // Constant, so that request ids, which start from this value, are known in advance.
    [[nodiscard]] std::uint64_t unix_seconds() const override { return 1'700'000'000; }
    // Neither scaled by the speed nor counted as a sleep.
    void advance(std::chrono::milliseconds by) const
    {
        std::lock_guard lock{m_mutex};
        m_now += by;
    }
    [[nodiscard]] std::size_t sleeps() const
    {
        std::lock_guard lock{m_mutex};
        return m_sleeps;
    }

private:
    int m_speed;
    mutable std::mutex m_mutex;
    mutable std::chrono::steady_clock::time_point m_now{};
    mutable std::size_t m_sleeps = 0;
};

/// What one read of the scripted link gives: bytes, silence or an error; `before`
/// runs first (to move the clock).
struct ScriptedRead {
    base::Bytes bytes;
    // Wins over the bytes, which are then dropped; the hook still runs first.
    bool error = false;
    std::function<void()> before;
};

struct Script {
    std::mutex mutex;
    std::deque<ScriptedRead> reads;     ///< then silence
    std::vector<base::Bytes> writes;
    std::function<void(const base::Bytes&)> on_write;  ///< may queue reads
    int connects = 0;
    bool refuse_connect = false;
    // Checked before the queue, so queued reads stay where they are while it is set.
    bool endless_noise = false;  ///< every read gives bytes
};

class ScriptedTransport final : public Transport {
public:
    explicit ScriptedTransport(std::shared_ptr<Script> script, TransportKind kind = TransportKind::Tcp)
        : m_script{std::move(script)}, m_kind{kind}
    {
    }
    [[nodiscard]] TransportKind kind() const override { return m_kind; }
    [[nodiscard]] base::Result<std::vector<PortInfo>> ports() const override { return std::vector<PortInfo>{}; }
    [[nodiscard]] bool accepts(const std::string& id) const override { return id.starts_with("script:"); }
    [[nodiscard]] base::Result<std::unique_ptr<Connection>> connect(const std::string&) const override
    {
        std::lock_guard lock{m_script->mutex};
        // Counted before the refusal, so a refused attempt adds one too.
        ++m_script->connects;
        if (m_script->refuse_connect) return base::fail(base::ErrorCode::not_found, "jade device not found");
        return std::unique_ptr<Connection>{std::make_unique<Link>(m_script)};
    }

private:
    class Link final : public Connection {
    public:
        explicit Link(std::shared_ptr<Script> s) : m_s{std::move(s)} {}
        [[nodiscard]] std::string describe() const override { return "scripted"; }
        base::Result<void> write(base::ByteSpan bytes) override
        {
            // The hook is copied under the lock and called after it is released: std::mutex is not
            // recursive, so a hook that locks the script would otherwise deadlock.
            std::function<void(const base::Bytes&)> hook;
            base::Bytes copy{bytes.begin(), bytes.end()};
            {
                std::lock_guard lock{m_s->mutex};
                m_s->writes.push_back(copy);
                hook = m_s->on_write;
            }
            if (hook) hook(copy);
            return {};
        }
        base::Result<base::Bytes> read() override
        {
            ScriptedRead next;
            {
                std::lock_guard lock{m_s->mutex};
                if (m_s->endless_noise) return base::Bytes{0xf6};
                // Silence is an empty success, not an error, so the loop goes on polling until its
                // time-out.
                if (m_s->reads.empty()) return base::Bytes{};
                next = std::move(m_s->reads.front());
                m_s->reads.pop_front();
            }
            if (next.before) next.before();
            if (next.error) return base::fail(base::ErrorCode::io, "link broken");
            // A member of a local is not moved implicitly on return; without the move the bytes
            // would be copied.
            return std::move(next.bytes);
        }

    private:
        std::shared_ptr<Script> m_s;
    };
    std::shared_ptr<Script> m_script;
    TransportKind m_kind;
};

}  // namespace corvanta::jade::test
