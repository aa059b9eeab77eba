// The manual clock and the shared one-second ticker.
#include <gtest/gtest.h>

#include "app/platform/clock.h"

namespace corvanta::app::test {
namespace {

using namespace std::chrono_literals;

// At 300 ms the one-shot timer and the second tick of the repeating one (150 + 150) fall due
// together, and the one created first runs first. Each callback sees its own due time as now(),
// not the 320 ms the clock is heading for.
TEST(ManualClock, FiresTimersInDueOrderAtTheirTimes)
{
    ManualClock clock{TimeMs{0}};
    std::vector<std::pair<int, std::int64_t>> fired;
    auto late = clock.once(300ms, [&] { fired.emplace_back(3, clock.now().count()); });
    auto early = clock.once(100ms, [&] { fired.emplace_back(1, clock.now().count()); });
    auto every = clock.repeat(150ms, [&] { fired.emplace_back(2, clock.now().count()); });
    auto cancelled = clock.once(50ms, [&] { fired.emplace_back(9, clock.now().count()); });
    // Dropping the handle cancels the timer, so 9 never appears.
    cancelled.reset();
    clock.advance(320ms);
    EXPECT_EQ(fired, (std::vector<std::pair<int, std::int64_t>>{{1, 100}, {2, 150}, {3, 300}, {2, 300}}));
    EXPECT_EQ(clock.now(), TimeMs{320});
    // Left alive, the repeating timer would fire again from 450 ms on.
    every.reset();
    clock.advance(1000ms);
    EXPECT_EQ(fired.size(), 4U);
    EXPECT_EQ(clock.pendingTimers(), 0U);
}

TEST(SecondTicker, RunsOnlyWhileSomeoneListens)
{
    ManualClock clock;
    SecondTicker ticker{clock};
    EXPECT_FALSE(ticker.running());
    int a = 0;
    int b = 0;
    auto first = ticker.subscribe([&] { ++a; });
    // Declared before it is assigned, so that the callback can reset its own subscription.
    SecondTicker::Subscription second;
    second = ticker.subscribe([&] {
        ++b;
        // A listener may leave while being called.
        if (b == 2) second.reset();
    });
    EXPECT_TRUE(ticker.running());
    EXPECT_EQ(clock.pendingTimers(), 1U);  // one timer for every listener
    // Ticks fall at 1, 2 and 3 seconds; the second listener leaves during its second call.
    clock.advance(3500ms);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2);
    // The other listener has already left, so this was the last one and the shared timer must
    // stop.
    first.reset();
    EXPECT_FALSE(ticker.running());
    EXPECT_EQ(clock.pendingTimers(), 0U);
    clock.advance(5s);
    EXPECT_EQ(a, 3);
}

}  // namespace
}  // namespace corvanta::app::test
