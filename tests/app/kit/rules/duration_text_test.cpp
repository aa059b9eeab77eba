/*
 * Runs a table of durations through toStringCustom and names a failing row by its milliseconds.
 */
#include "app/kit/rules/duration_text.h"

#include <gtest/gtest.h>

namespace corvanta::app::kit::rules {
namespace {

TEST(DurationText, WritesTheTwoLargestWholeUnits)
{
    using namespace std::chrono_literals;
    struct Case {
        std::chrono::milliseconds duration;
        const char* expected;
    };
    // Part seconds are cut, not rounded: 59999ms stays 59s and -500ms is 0s. The longer negative
    // durations are written in plain seconds, so -2h reads -7200s.
    const Case cases[] = {
        {0ms, "0s"},          {500ms, "0s"},           {-500ms, "0s"},       {1s, "1s"},
        {59s, "59s"},         {59999ms, "59s"},        {60s, "1m 0s"},       {61s, "1m 1s"},
        {3599s, "59m 59s"},   {3600s, "1h 0m"},        {3661s, "1h 1m"},     {86399s, "23h 59m"},
        {86400s, "1d 0h"},    {90000s, "1d 1h"},       {-2h, "-7200s"},      {-61s, "-61s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toStringCustom(c.duration), c.expected) << c.duration.count() << " ms";
    }
}

}  // namespace
}  // namespace corvanta::app::kit::rules
