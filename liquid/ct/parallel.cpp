#include "liquid/ct/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace corvanta::liquid::ct {
namespace {

// Below this many items a chunk's thread hand-off and its own field inversion cost more
// than the work (one range-proof ring step is a few tens of microseconds; surjection
// proofs have a single ring).
constexpr std::size_t ITEMS_PER_GROUP = 3;
constexpr std::size_t MAX_THREADS = 6;

}  // namespace

std::size_t parallel_groups(std::size_t items) { return std::max<std::size_t>(1, items / ITEMS_PER_GROUP); }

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
    static const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({MAX_THREADS, cores, groups});
    if (threads <= 1) {
        for (std::size_t g = 0; g < groups; ++g) body(g);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t g = next.fetch_add(1, std::memory_order_relaxed); g < groups;
             g = next.fetch_add(1, std::memory_order_relaxed)) {
            body(g);
        }
    };
    std::vector<std::thread> helpers;
    try {
        helpers.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    } catch (const std::exception&) {
        // Out of threads or memory: the threads that did start, and this one, do it all.
    }
    work();
    for (auto& helper : helpers) helper.join();
}

}  // namespace corvanta::liquid::ct
