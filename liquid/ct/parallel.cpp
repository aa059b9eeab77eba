#include "liquid/ct/parallel.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace corvanta::liquid::ct {
namespace {

// Below this many items a thread costs more than the work it takes over (one range-proof
// ring is a few hundred microseconds; surjection proofs have a single ring).
constexpr std::size_t MIN_ITEMS_PER_GROUP = 3;
constexpr std::size_t MAX_GROUPS = 8;

}  // namespace

std::size_t parallel_groups(std::size_t items)
{
    static const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t by_items = std::max<std::size_t>(1, items / MIN_ITEMS_PER_GROUP);
    return std::min({MAX_GROUPS, cores, by_items});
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
    std::vector<std::thread> threads;
    std::size_t started = 1;
    if (groups > 1) {
        threads.reserve(groups - 1);
        try {
            for (; started < groups; ++started) threads.emplace_back(body, started);
        } catch (const std::system_error&) {
            // Out of threads: what did not start runs here.
        }
    }
    body(0);
    for (std::size_t g = started; g < groups; ++g) body(g);
    for (auto& thread : threads) thread.join();
}

}  // namespace corvanta::liquid::ct
