// A suspend is the wall clock running ahead of the monotonic clock, not a quiet spell.
#include <gtest/gtest.h>

#include "client/worker/suspend_check.h"

namespace corvanta::client::worker {
namespace {

using namespace std::chrono_literals;

TEST(SuspendDrift, OnlyTheClocksDriftingApartCounts)
{
    struct Case {
        std::chrono::seconds wall;
        std::chrono::seconds monotonic;
        std::optional<std::chrono::seconds> drift;
    };
    const Case cases[] = {
        {10min, 10min, std::nullopt},     // idle for ten minutes: no suspend
        {61s, 0s, 61s},                   // slept a minute and a second
        {60s, 0s, std::nullopt},          // the limit itself is not a suspend
        {3600s + 5s, 5s, 3600s},          // slept an hour between two messages
        {-120s, 1s, std::nullopt},        // the wall clock stepped back
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suspend_drift(c.wall, c.monotonic), c.drift) << c.wall.count() << "/" << c.monotonic.count();
    }
}

}  // namespace
}  // namespace corvanta::client::worker
