#include "common/ws_stream/clock.h"

#include <atomic>

namespace corvanta::common::ws_stream {
namespace {

std::atomic<ConnectionClock::rep> g_offset{0};
std::atomic<bool> g_stepped{false};

}  // namespace

ConnectionClock::time_point ConnectionClock::now() noexcept
{
    return time_point{std::chrono::steady_clock::now().time_since_epoch() + duration{g_offset.load()}};
}

void ConnectionClock::allow_steps() noexcept { g_stepped.store(true); }

void ConnectionClock::advance(duration step) noexcept
{
    allow_steps();
    if (step.count() > 0) g_offset.fetch_add(step.count());
}

bool ConnectionClock::stepped() noexcept { return g_stepped.load(std::memory_order_relaxed); }

}  // namespace corvanta::common::ws_stream
