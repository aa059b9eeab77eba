// A suspend is the wall clock running ahead of the monotonic clock, not a quiet spell.
#include <gtest/gtest.h>

#include "client/worker/suspend_check.h"

namespace corvanta::client::worker {
namespace {

using namespace std::chrono_literals;

TEST(SuspendDrift, OnlyTheClocksDriftingApartCounts)
{
    struct Case {
        std::chrono::nanoseconds wall;
        std::chrono::nanoseconds monotonic;
        std::optional<std::chrono::seconds> drift;
    };
    const Case cases[] = {
        {10min, 10min, std::nullopt},     // idle for ten minutes: no suspend
        {61s, 0s, 61s},                   // slept a minute and a second
        {60s, 0s, std::nullopt},          // the limit itself is not a suspend
        {60s + 400ms, 0s, 60s},           // a fraction above the limit is a suspend
        {60s + 1ms + 2s, 2s, 60s},        // the fraction left after the monotonic gap
        {60s + 999ms, 1s, std::nullopt},  // 59.999 s of drift
        {3600s + 5s, 5s, 3600s},          // slept an hour between two messages
        {-120s, 1s, std::nullopt},        // the wall clock stepped back
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suspend_drift(std::chrono::duration_cast<std::chrono::system_clock::duration>(c.wall), c.monotonic),
                  c.drift)
            << c.wall.count() << "/" << c.monotonic.count();
    }
}

}  // namespace
}  // namespace corvanta::client::worker
