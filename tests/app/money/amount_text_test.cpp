/*
 * Checks the text that amounts and prices turn into, starting from int64 counts of smallest units,
 * from decimal values and from doubles. Tables of inputs and expected results carry the larger
 * tests, so a change of format shows up as a failing row. The size of a number picks how many
 * decimals it may show, and the digits beyond are then rounded or cut, depending on the function.
 * The tests share no state beyond a small text-to-decimal helper, so they can run in any order.
 */
#include "app/money/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

namespace corvanta::app::money {
namespace {

// Values enter as text so that 1000.01 stays exact, which a double cannot hold. The parsed value
// is taken straight out, so the text must match the number grammar.
Decimal dec(const std::string& text)
{
    return Decimal::parse(text).value();
}

TEST(AmountToString, WritesAmountsOfSmallestUnits)
{
    struct Case {
        std::int64_t amount;
        int precision;
        bool trailingZeroes;
        bool numberFormatter;
        bool forceSign;
        std::string expected;
    };
    // Without the formatter, trailingZeroes decides whether the end zeros of the full precision
    // stay. With it, the size sets the decimals, the value is rounded, and end zeros go until two
    // decimals are left, or fewer if the precision is lower: 50000000 at 8 shows 0.50, while 10 at
    // 1 shows 1.0. A forced plus is left off zero. The int64 minimum has a magnitude one above the
    // maximum, so it cannot be negated in 64 bits.
    const Case cases[] = {
        {50000000, 8, true, false, false, "0.50000000"},
        {50000000, 8, false, false, false, "0.5"},
        {50000000, 8, false, true, false, "0.50"},
        {123456789012, 8, false, true, false, "1234.57"},  // 2 decimals above 1000
        {123456789012, 8, true, false, false, "1234.56789012"},
        {1500000000, 8, false, true, false, "15.00"},      // 4 decimals above 10
        {100000000000, 8, false, true, false, "1000.00"},  // 1000 is not above 1000: 3 decimals
        {100000000000, 8, false, false, false, "1000"},
        {-12345, 8, true, false, false, "-0.00012345"},
        {12345, 8, true, false, true, "+0.00012345"},
        {-12345, 8, true, false, true, "-0.00012345"},
        {0, 8, true, false, true, "0.00000000"},
        {15, 1, false, true, false, "1.5"},
        {10, 1, false, true, false, "1.0"},
        {12345, 0, false, false, false, "12345"},
        {12345, 0, true, true, true, "+12345"},
        {-12345, 0, true, true, false, "-12345"},
        {1, 8, false, true, false, "0.00000001"},
        {2500, 2, false, true, false, "25.00"},
        {2550, 2, false, false, false, "25.5"},
        {-1, 8, false, true, false, "-0.00000001"},
        // Rounded in decimal, once: 1024.245 and 1.000055 sit on the half, which doubles
        // would miss (1024.245 * 100 is 102424.49999999999).
        {102424500000, 8, false, true, false, "1024.25"},
        {100005500, 8, false, true, false, "1.00006"},
        {-102424500000, 8, false, true, false, "-1024.25"},
        {std::numeric_limits<std::int64_t>::max(), 8, true, false, false, "92233720368.54775807"},
        {std::numeric_limits<std::int64_t>::min(), 8, true, false, false, "-92233720368.54775808"},
        {std::numeric_limits<std::int64_t>::min(), 8, false, true, false, "-92233720368.55"},
        {std::numeric_limits<std::int64_t>::min(), 0, false, false, false, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        // Naming the fields keeps the neighbouring flags from being swapped. Designated
        // initializers must follow the order of declaration, which is not the column order of the
        // table.
        const AmountToStringParameters p{.amount = c.amount,
                                         .forceSign = c.forceSign,
                                         .precision = c.precision,
                                         .trailingZeroes = c.trailingZeroes,
                                         .useNumberFormatter = c.numberFormatter};
        EXPECT_EQ(amountToString(p), c.expected) << toText(p);
    }
}

TEST(AmountToString, NamedAmountsKeepTrailingZerosAndAddTheTicker)
{
    EXPECT_EQ(amountToStringNamed({.amount = 50000000, .ticker = "L-BTC", .precision = 8, .trailingZeroes = true}),
              "0.50000000 L-BTC");
    // Every use passes trailing zeros; they are kept even when not asked for.
    EXPECT_EQ(amountToStringNamed({.amount = -2500, .ticker = "USDt", .forceSign = true, .precision = 2}),
              "-25.00 USDt");
    EXPECT_EQ(amountToStringNamed({.amount = 1000000, .ticker = "L-BTC", .forceSign = true, .precision = 8}),
              "+0.01000000 L-BTC");
}

TEST(AmountToString, ParameterRecordsHaveTextEqualityAndHash)
{
    const AmountToStringParameters a{.amount = 5, .precision = 8, .trailingZeroes = true};
    EXPECT_EQ(toText(a), "AmountToStringParameters(amount: 5, forceSign: false, precision: 8, trailingZeroes: true, "
                         "useNumberFormatter: false)");
    const AmountToStringNamedParameters n{.amount = 5, .ticker = "L-BTC", .precision = 2};
    EXPECT_EQ(toText(n), "AmountToStringNamedParameters(amount: 5, ticker: L-BTC, forceSign: false, precision: 2, "
                         "trailingZeroes: false, useNumberFormatter: false)");
    AmountToStringParameters b = a;
    EXPECT_EQ(a, b);
    // Equal records must hash alike for the set below to work. After b changes, only inequality is
    // checked, because different records may still share a hash.
    EXPECT_EQ(std::hash<AmountToStringParameters>{}(a), std::hash<AmountToStringParameters>{}(b));
    b.useNumberFormatter = true;
    EXPECT_NE(a, b);
    std::unordered_set<AmountToStringParameters> set{a, b, a};
    EXPECT_EQ(set.size(), 2U);
}

TEST(AmountText, ScaleDependsOnSizeWithStrictBounds)
{
    struct Case {
        std::string value;
        int precision;
        int expected;
    };
    // The bounds are tried on the signed value: above 1000 gives 2 decimals, above 100 gives 3,
    // above 10 gives 4 and above 1 gives 5, with the precision as a ceiling, so 5000 at precision
    // 1 gives 1. -5000 is above none of them and keeps 8. The formatter still writes -1024.245 as
    // -1024.25, so the sign has to come off before the scale is chosen.
    const Case cases[] = {
        {"1000.01", 8, 2}, {"1000", 8, 3}, {"100.5", 8, 3}, {"100", 8, 4}, {"10.5", 8, 4}, {"10", 8, 5},
        {"1.5", 8, 5},     {"1", 8, 8},    {"0.5", 8, 8},   {"1000.01", 2, 2}, {"1000.01", 3, 2}, {"500", 3, 3}, {"5000", 1, 1},
        {"1.5", 5, 5},     {"-5000", 8, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scaleForAmount(dec(c.value), c.precision), c.expected) << c.value << " at " << c.precision;
    }
}

TEST(AmountText, DecimalValuesBeyondInt64AreWrittenToo)
{
    // A price of 10^20 is no count of units any int64 could hold.
    EXPECT_EQ(decimalToString(dec("100000000000000000000"), 8, false, false, true), "100000000000000000000.00");
    // Without the formatter, digits past the precision are cut: rounding would turn 2.75 into 3,
    // and the next value into -0.00012346.
    EXPECT_EQ(decimalToString(dec("2.75"), 0, false, false, false), "2");
    EXPECT_EQ(decimalToString(dec("-0.00012345678"), 8, false, true, false), "-0.00012345");
}

TEST(AmountText, MobileFormatCutsAndKeepsShortDecimals)
{
    struct Case {
        std::string value;
        int precision;
        bool forceScaleWithInteger;
        std::string expected;
    };
    // With the flag set, a number that has a whole part is cut to 4 decimals, so 12.345678 gives
    // 12.3456, while one below 1 keeps the full precision. End zeros then go, but one decimal
    // stays even at precision 0: 7.00001 is cut to 7.0000 and shows 7.0.
    const Case cases[] = {
        {"5", 8, true, "5.0"},
        {"5.000", 8, true, "5.0"},
        {"0.5", 8, true, "0.5"},
        {"1.25", 8, true, "1.25"},
        {"3.1416", 8, true, "3.1416"},
        {"7.00001", 8, true, "7.0"},
        {"12.345678", 8, true, "12.3456"},
        {"12.345678", 8, false, "12.345678"},
        {"0.00012345", 8, true, "0.00012345"},
        {"1.123456789", 8, true, "1.1234"},
        {"0.123456789", 8, true, "0.12345678"},  // cut to the precision, never rounded
        {"2.999", 2, true, "2.99"},
        {"2.999", 0, true, "2.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountToMobileFormatted(dec(c.value), c.precision, c.forceScaleWithInteger), c.expected) << c.value;
    }
}

TEST(AmountText, IndexPriceIsCutToTheScaleWithoutTrailingZeros)
{
    EXPECT_EQ(indexPriceFormatted(dec("43210.987654"), 8), "43210.98");
    // The value is not above 1, so all 8 decimals are allowed; the ninth, a 6, is cut where
    // rounding would give 0.00012346.
    EXPECT_EQ(indexPriceFormatted(dec("0.000123456"), 8), "0.00012345");
    EXPECT_EQ(indexPriceFormatted(dec("43210.5"), 8), "43210.5");
    // Two decimals are allowed above 1000, so the cut leaves 43210.00, and the zeros go together
    // with the point.
    EXPECT_EQ(indexPriceFormatted(dec("43210.001"), 8), "43210");
    EXPECT_EQ(indexPriceFormatted(dec("15.123456"), 8), "15.1234");
}

TEST(AmountText, ToPrecisionKeepsTheDoubleArithmetic)
{
    struct Case {
        double value;
        int places;
        double expected;
    };
    // The value is scaled by a power of ten, rounded half away from zero and scaled back, all in
    // doubles. Negative places round left of the point: 12345.678 at -2 becomes 123 hundreds, so
    // 12300.
    const Case cases[] = {
        {0.125, 2, 0.13},
        {1.005, 2, 1.0},  // the product is 100.49999999999999
        {-2.5, 0, -3.0},
        {12345.678, -2, 12300.0},
        {1e20, 2, 1e20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toPrecision(c.value, c.places), c.expected) << c.value << " at " << c.places;
    }
    // NaN is unequal to itself, so an equality check would fail even on the right answer.
    EXPECT_TRUE(std::isnan(toPrecision(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(toPrecision(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace corvanta::app::money
