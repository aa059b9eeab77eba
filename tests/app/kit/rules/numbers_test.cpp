/*
 * Checks the way from a double to an integer amount, back to a double, and to grouped text with
 * two decimals; input without a result gives nullopt or an empty text.
 */
#include "app/kit/rules/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace corvanta::app::kit::rules {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(Numbers, ToIntAmountRoundsTheDoubleProductAndRefusesWhatDoesNotFit)
{
    struct Case {
        int precision;
        double value;
        std::optional<std::int64_t> expected;
    };
    // Halves go away from zero: 12.5 gives 13 and -2.5 gives -3. The lower limit -2^63 still fits,
    // but 2^63 does not. 1e11 with 8 decimals would be 1e19, above the limit of about 9.22e18. A
    // precision of 19 or -1 is refused even for 1.0.
    const Case cases[] = {
        {8, 0.1, 10000000},
        {2, 1.005, 100},  // 1.005 * 100 is 100.49999999999999
        {2, 0.125, 13},
        {0, -2.5, -3},
        {8, 21e6, 2100000000000000},
        {0, -9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {0, 9223372036854775808.0, std::nullopt},  // 2^63
        {8, 1e11, std::nullopt},
        {8, -1e11, std::nullopt},
        {8, NaN, std::nullopt},
        {8, INF, std::nullopt},
        {8, -INF, std::nullopt},
        {19, 1.0, std::nullopt},
        {-1, 1.0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toIntAmount(c.precision, c.value), c.expected) << c.precision << ", " << c.value;
    }
}

TEST(Numbers, ToFloatDividesByAnExactPowerOfTen)
{
    EXPECT_EQ(toFloat(150000000, 8), 1.5);
    EXPECT_EQ(toFloat(7, 0), 7.0);
    EXPECT_EQ(toFloat(-12345, 2), -123.45);
}

TEST(Numbers, ThousandsTextUsesBlanksAndAPointWhateverTheLocale)
{
    struct Case {
        double value;
        std::string expected;
    };
    // 1.005 becomes 1.01 here although toIntAmount makes 100 of it, so the text is not rounded
    // through the binary product. A value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {1234.56, "1 234.56"},
        {0, "0.00"},
        {999.999, "1 000.00"},
        {1234567.891, "1 234 567.89"},
        {-1234.5, "-1 234.50"},
        {1.005, "1.01"},
        {0.125, "0.13"},
        {-0.001, "0.00"},
        {1e-300, "0.00"},
        {NaN, ""},
        {INF, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatThousandsSep(c.value), c.expected) << c.value;
    }
    // Beyond a decimal's range the double's own digits are grouped.
    const std::string huge = formatThousandsSep(-1e40);
    // Just the start and the end are compared, because no double is exactly 1e40 and the digits
    // between belong to the nearest one.
    EXPECT_TRUE(huge.starts_with("-10 000 000 000 000 000 ")) << huge;
    EXPECT_TRUE(huge.ends_with(".00")) << huge;
}

}  // namespace
}  // namespace corvanta::app::kit::rules
