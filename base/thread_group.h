#pragma once
// Threads with an owner. A thread started through a ThreadGroup is joined by the group:
// those that have ended when the next one starts, the rest when the group goes. So no
// thread outlives the object that owns it, and a short-lived background task costs no
// more than its own thread.
//
//   base::ThreadGroup jobs;                        // a member of what the tasks use
//   jobs.spawn([session] { session->load(); });    // runs at once, joined later
//
// Thread: any; spawn and join_all may be called from several threads at once, but never
// join_all (or the destructor) from one of the group's own threads.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace corvanta::base {

class ThreadGroup {
public:
    ThreadGroup() = default;
    ThreadGroup(const ThreadGroup&) = delete;
    ThreadGroup& operator=(const ThreadGroup&) = delete;
    /// Joins every thread of the group (join_all).
    ~ThreadGroup() { join_all(); }

    /// Starts `body` on a new thread of the group, after joining the threads that have
    /// ended. Throws std::system_error when the platform cannot start a thread (as
    /// std::thread does); the group is unchanged then.
    template <typename Body>
    void spawn(Body&& body)
    {
        reap();
        auto done = std::make_shared<Done>();
        std::thread thread{[done, body = std::forward<Body>(body)]() mutable {
            body();
            // The body's captures go before the thread counts as ended: what they hold
            // is released by the time join_all returns.
            {
                auto finished = std::move(body);
            }
            done->set();
        }};
        const std::lock_guard lock{m_mutex};
        m_threads.push_back(Entry{std::move(thread), std::move(done)});
    }

    /// Joins the threads that have ended; the others go on.
    void reap()
    {
        std::list<Entry> ended;
        {
            const std::lock_guard lock{m_mutex};
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                const auto next = std::next(it);
                if (it->done->ended()) ended.splice(ended.end(), m_threads, it);
                it = next;
            }
        }
        for (auto& entry : ended) entry.thread.join();
    }

    /// Waits up to `limit` for every thread of the group to end, joining those that do.
    /// True when none is left.
    [[nodiscard]] bool join_for(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::list<Entry> waiting;
        {
            const std::lock_guard lock{m_mutex};
            waiting.splice(waiting.end(), m_threads);
        }
        for (auto it = waiting.begin(); it != waiting.end();) {
            const auto next = std::next(it);
            if (it->done->wait_until(deadline)) {
                it->thread.join();
                waiting.erase(it);
            }
            it = next;
        }
        const std::lock_guard lock{m_mutex};
        const bool all = waiting.empty();
        m_threads.splice(m_threads.end(), waiting);
        return all;
    }

    /// Waits for every thread of the group, however long it takes.
    void join_all()
    {
        std::list<Entry> all;
        {
            const std::lock_guard lock{m_mutex};
            all.splice(all.end(), m_threads);
        }
        for (auto& entry : all) entry.thread.join();
    }

    /// Threads started and not yet joined.
    [[nodiscard]] std::size_t size() const
    {
        const std::lock_guard lock{m_mutex};
        return m_threads.size();
    }

private:
    class Done {
    public:
        void set()
        {
            const std::lock_guard lock{m_mutex};
            m_ended = true;
            m_signal.notify_all();
        }
        [[nodiscard]] bool ended()
        {
            const std::lock_guard lock{m_mutex};
            return m_ended;
        }
        [[nodiscard]] bool wait_until(std::chrono::steady_clock::time_point deadline)
        {
            std::unique_lock lock{m_mutex};
            return m_signal.wait_until(lock, deadline, [this] { return m_ended; });
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_signal;
        bool m_ended = false;
    };
    struct Entry {
        std::thread thread;
        std::shared_ptr<Done> done;
    };

    mutable std::mutex m_mutex;
    std::list<Entry> m_threads;
};

}  // namespace corvanta::base
