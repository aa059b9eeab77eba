/*
 * Checks the text that gives a swap's price as the value of 1 L-BTC in the other asset. The given
 * amount is negative and each side carries its own precision, so both are scaled before the
 * division. The quotient is rounded once and then grouped in threes.
 */
#include "app/money/swap_price.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace corvanta::app::money {
namespace {

// Counted in smallest units. Rows that give L-BTC add it to the given amount, so 300000250 less
// the fee is exactly 3 L-BTC.
constexpr std::int64_t FEE = 250;

TEST(SwapPrice, DividesExactlyAndRoundsOnce)
{
    struct Case {
        const char* what;
        SwapPriceInput input;
        std::string expected;
    };
    // The flag is true when L-BTC is the given side, and only then is the fee taken out: 12345 at
    // precision 2 is 123.45, and 123.45 / 0.5 = 246.90 with no fee removed. A zero amount on the
    // L-BTC side gives price 0 instead of a division by zero. At least two decimals are shown,
    // while 2/3 keeps eight.
    const Case cases[] = {
        {"3 L-BTC for 1.5: exactly one half, where cutting 1/3 first gave 0.49999999",
         {{-(300000000 + FEE), 8, "L-BTC"}, {150000000, 8, "USDt"}, true, FEE},
         "1 L-BTC = 0.50 USDt"},
        {"USDt given: the price is given per unit received",
         {{-3850000000000, 8, "USDt"}, {100000000, 8, "L-BTC"}, false, FEE},
         "1 L-BTC = 38 500.00 USDt"},
        {"2/3 rounds to the nearest, not down",
         {{-(300000000 + FEE), 8, "L-BTC"}, {200000000, 8, "X"}, true, FEE},
         "1 L-BTC = 0.66666667 X"},
        {"one rounding: 1234.5649999966... is 1234.56, not 1234.565 then 1234.57",
         {{-(300000000 + FEE), 8, "L-BTC"}, {370369499999, 8, "X"}, true, FEE},
         "1 L-BTC = 1 234.56 X"},
        {"above 9.2e10 no longer overflows",
         {{-(100000000 + FEE), 8, "L-BTC"}, {100000000000, 0, "Y"}, true, FEE},
         "1 L-BTC = 100 000 000 000.00 Y"},
        {"the largest price int64 amounts allow",
         {{-(1 + FEE), 8, "L-BTC"}, {std::numeric_limits<std::int64_t>::max(), 0, "Y"}, true, FEE},
         "1 L-BTC = 922 337 203 685 477 580 700 000 000.00 Y"},
        {"precision 2 given for precision 8 received",
         {{-12345, 2, "USDt"}, {50000000, 8, "L-BTC"}, false, FEE},
         "1 L-BTC = 246.90 USDt"},
        {"nothing given besides the fee: price 0",
         {{-FEE, 8, "L-BTC"}, {100, 8, "X"}, true, FEE},
         "1 L-BTC = 0.00 X"},
        {"nothing received: price 0",
         {{-500, 8, "X"}, {0, 8, "L-BTC"}, false, FEE},
         "1 L-BTC = 0.00 X"},
        {"unknown tickers stay empty",
         {{-(300000000 + FEE), 8, ""}, {150000000, 8, ""}, true, FEE},
         "1  = 0.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(swapPriceText(c.input), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace corvanta::app::money
