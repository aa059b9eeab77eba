#pragma once
// The owner's event callback as a connection task holds it. The callback usually points into
// the owner's state, and the task outlives the owner's handle for a while (it still has items
// to work through and a connection to close), so the handle closes the callback when it goes:
// from then on no event reaches the owner.
//
// Threads: call it on the task's strand; close() from any thread, also from inside the callback.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace corvanta::common::ws_stream {

template <typename Event>
class OwnerCallback {
public:
    explicit OwnerCallback(std::function<void(Event)> callback) : m_callback{std::move(callback)} {}

    /// Hands `event` to the owner unless it is gone.
    void operator()(Event event)
    {
        const std::lock_guard lock{m_mutex};
        if (!m_open) return;
        m_caller.store(std::this_thread::get_id());
        struct Done {
            OwnerCallback& self;
            ~Done()
            {
                self.m_caller.store(std::thread::id{});
                if (!self.m_open) self.m_callback = nullptr;
            }
        } done{*this};
        m_callback(std::move(event));
    }

    /// The owner is gone. On return the callback is not running and never runs again; called
    /// from inside the callback, that call is the last.
    void close()
    {
        if (m_caller.load() == std::this_thread::get_id()) {
            // This thread is inside operator() and holds the lock: waiting for it would hang.
            m_open = false;
            return;
        }
        std::function<void(Event)> released;
        {
            const std::lock_guard lock{m_mutex};
            m_open = false;
            released = std::exchange(m_callback, nullptr);
        }
        // `released` goes here, outside the lock: its captures may do anything when destroyed.
    }

private:
    std::mutex m_mutex;
    std::function<void(Event)> m_callback;
    bool m_open = true;
    /// The thread inside the callback, if any.
    std::atomic<std::thread::id> m_caller{};
};

/// One kind of the owner's handles on a connection task: when the last copy goes, `Gone` is
/// called on the task from the owner's thread (so it must be safe from any thread; it closes the
/// callback or posts). The task itself lives on until its coroutine has wound down.
template <typename Task, void (Task::*Gone)()>
struct OwnerLink {
    explicit OwnerLink(std::shared_ptr<Task> task_) : task{std::move(task_)} {}
    ~OwnerLink() { (task.get()->*Gone)(); }
    OwnerLink(const OwnerLink&) = delete;
    OwnerLink& operator=(const OwnerLink&) = delete;
    std::shared_ptr<Task> task;
};

}  // namespace corvanta::common::ws_stream
