#include "liquid/ct/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#if defined(__linux__)
#include <sched.h>
#endif

namespace corvanta::liquid::ct {
namespace {

// Below this many items a chunk's hand-off and its own field inversion cost more than
// the work (one range-proof ring step is a few tens of microseconds; surjection proofs
// have a single ring).
constexpr std::size_t ITEMS_PER_GROUP = 3;
constexpr std::size_t MAX_HELPERS = 5;

thread_local unsigned t_serial_depth = 0;

// The cores the calling thread may run on (all the machine's where that is unknown).
std::size_t usable_cores()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        if (const int n = CPU_COUNT(&set); n > 0) return static_cast<std::size_t>(n);
    }
#endif
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

// One parallel_for_groups call. Chunks are claimed through `next`; the caller waits
// only for chunks that were claimed, so a job never waits on a thread that is not
// running it.
struct Job {
    const std::function<void(std::size_t)>* body = nullptr;
    std::size_t groups = 0;
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;  // guarded by mutex
    std::mutex mutex;
    std::condition_variable finished;

    // Runs chunks until none is left.
    void work()
    {
        for (std::size_t g = next.fetch_add(1, std::memory_order_relaxed); g < groups;
             g = next.fetch_add(1, std::memory_order_relaxed)) {
            (*body)(g);
            const std::lock_guard lock{mutex};
            if (++done == groups) finished.notify_all();
        }
    }
};

// Helper threads that live until the process exits: starting threads costs more than a
// range proof's ring step on a busy machine. They sleep on a condition variable between
// jobs. The pool's storage is never freed, so no exit-time ordering can pull its mutex
// from under a caller; its helpers are joined at exit (Joiner). A caller still proving
// then (a thread its owner has not joined yet) loses no chunk: a helper leaves only
// between chunks, and the caller claims every chunk nobody took.
class Pool {
public:
    static Pool& shared()
    {
        static Pool* pool = new Pool;
        // Destroyed at exit like any other static, which the pool itself never is.
        static const Joiner joiner{*pool};
        return *pool;
    }

    std::size_t helpers() const { return m_helpers.load(std::memory_order_relaxed); }

    void post(const std::shared_ptr<Job>& job)
    {
        {
            const std::lock_guard lock{m_mutex};
            m_jobs.push_back(job);
        }
        m_wake.notify_all();
    }

    void retire(const std::shared_ptr<Job>& job)
    {
        const std::lock_guard lock{m_mutex};
        const auto it = std::find(m_jobs.begin(), m_jobs.end(), job);
        if (it != m_jobs.end()) m_jobs.erase(it);
    }

private:
    // Stops and joins the helpers at exit. Threads do not survive a fork: a child process
    // (a death test) has none of them to join.
    class Joiner {
    public:
        explicit Joiner(Pool& pool) : m_pool{pool} {}
        Joiner(const Joiner&) = delete;
        Joiner& operator=(const Joiner&) = delete;
        ~Joiner() { m_pool.stop_helpers(); }

    private:
        Pool& m_pool;
    };

    Pool()
    {
        const std::size_t wanted = std::min(MAX_HELPERS, usable_cores() - 1);
        for (std::size_t t = 0; t < wanted; ++t) {
            try {
                m_threads.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
                break;  // fewer helpers; callers do the rest themselves
            }
        }
        m_helpers.store(m_threads.size(), std::memory_order_relaxed);
    }

    // From then on every call runs serially on its caller.
    void stop_helpers()
    {
        m_helpers.store(0, std::memory_order_relaxed);
        {
            const std::lock_guard lock{m_mutex};
            m_stopping = true;
        }
        m_wake.notify_all();
        if (::getpid() != m_owner) return;
        for (auto& thread : m_threads) thread.join();
        m_threads.clear();
    }

    void run()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock{m_mutex};
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = m_jobs.front();
                // Every chunk is claimed once this job is being worked on by enough
                // threads; drop it so idle helpers move on to the next one.
                if (job->next.load(std::memory_order_relaxed) >= job->groups) {
                    m_jobs.pop_front();
                    continue;
                }
            }
            job->work();
            retire(job);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    bool m_stopping = false;  // guarded by m_mutex
    std::atomic<std::size_t> m_helpers{0};
    std::vector<std::thread> m_threads;
    pid_t m_owner = ::getpid();
};

// True when chunks would only take turns on one core, or the caller asked for that.
bool runs_serially() { return t_serial_depth > 0 || usable_cores() <= 1 || Pool::shared().helpers() == 0; }

}  // namespace

SerialScope::SerialScope() { ++t_serial_depth; }

SerialScope::~SerialScope() { --t_serial_depth; }

std::size_t parallel_groups(std::size_t items)
{
    if (items < 2 * ITEMS_PER_GROUP || runs_serially()) return 1;
    return items / ITEMS_PER_GROUP;
}

GroupRange group_range(std::size_t items, std::size_t groups, std::size_t g)
{
    const std::size_t base = items / groups;
    const std::size_t extra = items % groups;
    GroupRange r;
    r.first = g * base + std::min(g, extra);
    r.last = r.first + base + (g < extra ? 1 : 0);
    return r;
}

void parallel_for_groups(std::size_t groups, const std::function<void(std::size_t)>& body)
{
    if (groups <= 1 || runs_serially()) {
        for (std::size_t g = 0; g < groups; ++g) body(g);
        return;
    }
    auto job = std::make_shared<Job>();
    job->body = &body;
    job->groups = groups;
    Pool& pool = Pool::shared();
    pool.post(job);
    job->work();
    pool.retire(job);
    std::unique_lock lock{job->mutex};
    job->finished.wait(lock, [&] { return job->done == groups; });
}

}  // namespace corvanta::liquid::ct
