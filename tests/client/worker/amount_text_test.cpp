// The "Max: {}" amount of a quote that misses the entered amount: units of the send asset in
// the shortest decimal form that reads back, never with an exponent.
#include <gtest/gtest.h>

#include "client/worker/swap_wiring.h"

namespace corvanta::test {
namespace {

TEST(SwapAmountText, ShortestPlainDecimal)
{
    struct Case {
        std::uint64_t amount;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {250'000'000, 8, "2.5"},
        {200'000'000, 8, "2"},
        {10'000, 8, "0.0001"},
        {100'300, 8, "0.001003"},
        {1, 8, "0.00000001"},
        {7, 0, "7"},
        {0, 8, "0"},
        {18'446'744'073'709'551'615u, 0, "18446744073709551616"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client::worker::amount_text(liquid::Amount{c.amount}, c.precision), c.text) << c.amount;
}

}  // namespace
}  // namespace corvanta::test
