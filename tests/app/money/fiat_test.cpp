/*
 * Pins down how amounts become fiat text and back: a double price or a typed amount becomes a
 * Decimal, products are formed on Decimals, and rounding to cents waits for the display step.
 * Expected values are compared as strings where the number of decimals shown matters, and as
 * Decimals where only the value counts. The last test goes the other way and divides a USD total
 * by a price.
 */
#include "app/money/fiat.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/money/satoshi.h"

namespace corvanta::app::money {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The text must be a valid decimal, because the parse result is unwrapped at once.
Decimal dec(const std::string& text)
{
    return Decimal::parse(text).value();
}

TEST(Fiat, PricesEnterAsDecimalsAndNonNumbersCountAsZero)
{
    // The double nearest to 0.1 is 0.1000000000000000055..., so the expected text is the shortest
    // decimal that reads back as the same double, not its exact binary value.
    EXPECT_EQ(decimalOfDouble(0.1).toString(), "0.1");
    EXPECT_EQ(decimalOfDouble(1e-7).toString(), "0.0000001");
    EXPECT_TRUE(decimalOfDouble(NaN).isZero());
    EXPECT_TRUE(decimalOfDouble(INF).isZero());
    EXPECT_TRUE(decimalOfDouble(-INF).isZero());
    // Finite, yet far too large for a price, so it counts as zero just like the non-numbers.
    EXPECT_TRUE(decimalOfDouble(1e300).isZero());
    EXPECT_EQ(decimalOfAmountText("1 234.5"), dec("1234.5"));
    EXPECT_TRUE(decimalOfAmountText("abc").isZero());
    EXPECT_TRUE(decimalOfAmountText("").isZero());
}

TEST(Fiat, UsdValueIsTheExactProductOfPriceAndAmount)
{
    EXPECT_EQ(amountUsd(2.5, dec("0.1")).toString(), "0.25");
    EXPECT_EQ(amountUsd(0.1, dec("3")).toString(), "0.3");  // not 0.30000000000000004
    EXPECT_TRUE(amountUsd(std::nullopt, dec("3")).isZero());
    EXPECT_TRUE(amountUsd(0.0, dec("3")).isZero());
    EXPECT_TRUE(amountUsd(NaN, dec("3")).isZero());
    // Exact halves go away from zero on both sides: 0.125 gives 0.13, where rounding half to even
    // would give 0.12.
    EXPECT_EQ(amountUsdInDefaultCurrency(dec("0.125"), Decimal{1}).toString(), "0.13");
    EXPECT_EQ(amountUsdInDefaultCurrency(dec("-0.125"), Decimal{1}).toString(), "-0.13");
    // Rounding to cents does not pad: 10 × 0.9 keeps the single decimal of its factors.
    EXPECT_EQ(amountUsdInDefaultCurrency(dec("10"), dec("0.9")).toString(), "9.0");
}

TEST(Fiat, ValueInDefaultCurrencyStaysExactOrRoundsFarBelowACent)
{
    const Decimal balance = toDecimal(150000000, 8).value();
    // 1.5 × 2.5 × 0.9 = 3.375, so the third decimal must survive here.
    EXPECT_EQ(valueInDefaultCurrency(balance, 2.5, dec("0.9")), dec("3.375"));
    EXPECT_TRUE(valueInDefaultCurrency(balance, std::nullopt, Decimal{1}).isZero());
    // Three 17-digit factors: 51 digits exactly, held rounded at the 20th decimal.
    const Decimal largest = toDecimal(std::numeric_limits<std::int64_t>::max(), 8).value();
    EXPECT_EQ(valueInDefaultCurrency(largest, 97123.45678901234, decimalOfDouble(0.9123456789012345)).toString(),
              "8172845283852341.33785745811805016203");
}

TEST(Fiat, TotalsRoundOnceWhileRowsRoundEach)
{
    const std::vector<Decimal> rows{dec("0.004"), dec("0.004")};
    for (const auto& row : rows) EXPECT_EQ(fiatText(row), "0.00");
    // 0.004 + 0.004 = 0.008, which rounds to 0.01 although both rows show 0.00. A total built from
    // the rounded rows would lose that cent.
    EXPECT_EQ(fiatText(sumOf(rows)), "0.01");
    EXPECT_EQ(fiatText(sumOf({})), "0.00");
    EXPECT_EQ(fiatText(dec("-1234.565")), "-1234.57");
    // A negative value that rounds to nothing also loses its minus sign.
    EXPECT_EQ(fiatText(dec("-0.001")), "0.00");
}

TEST(Fiat, ConversionTextsShowZeroAsPointZeroAndGroupWithTheCode)
{
    EXPECT_EQ(defaultCurrencyConversionText(Decimal{}, true), "0.0");
    EXPECT_EQ(defaultCurrencyConversionText(Decimal{}, false), "0.0");
    EXPECT_EQ(defaultCurrencyConversionText(dec("1234.5"), true), "1234.50");
    // With false, a nonzero value has no text at all, and withCurrencyCode keeps an empty text
    // empty instead of showing a lone code.
    EXPECT_EQ(defaultCurrencyConversionText(dec("1234.5"), false), "");
    EXPECT_EQ(withCurrencyCode("1234.50", "EUR"), "1 234.50 EUR");
    EXPECT_EQ(withCurrencyCode("0.0", "EUR"), "0.0 EUR");
    EXPECT_EQ(withCurrencyCode("1234.50", ""), "1 234.50");
    EXPECT_EQ(withCurrencyCode("", "EUR"), "");
}

TEST(Fiat, LbtcTotalIsCutWhenEndlessAndRoundedWhenItEnds)
{
    struct Case {
        std::string totalUsd;
        std::optional<double> price;
        int precision;
        std::string expected;
    };
    // A zero total with a usable price is a real result and keeps all its decimals, while a
    // missing, zero, negative, non-finite or vanishingly small price gives the short "0.0".
    const Case cases[] = {
        {"200", 3.0, 8, "66.66666666"},  // cut, not rounded
        {"1", 64.0, 8, "0.01562500"},
        {"1", 64.0, 2, "0.02"},  // 0.015625 ends, so it rounds
        {"2", 3.0, 2, "0.66"},
        {"0", 50000.0, 8, "0.00000000"},
        {"100", 0.1, 8, "1000.00000000"},
        {"100", std::nullopt, 8, "0.0"},
        {"100", 0.0, 8, "0.0"},
        {"100", -5.0, 8, "0.0"},
        {"100", NaN, 8, "0.0"},
        {"100", INF, 8, "0.0"},
        {"100", 1e-300, 8, "0.0"},
    };
    for (const auto& c : cases) {
        // A missing price is printed as -1 in the failure message.
        EXPECT_EQ(lbtcTotalText(dec(c.totalUsd), c.price, c.precision), c.expected)
            << c.totalUsd << " / " << c.price.value_or(-1);
    }
}

}  // namespace
}  // namespace corvanta::app::money
