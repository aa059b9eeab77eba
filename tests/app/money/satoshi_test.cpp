/*
 * Covers the conversion between amount text, int64 counts of smallest units and Decimal. Parsing
 * shifts the point right by the precision, rounds once with halves going away from zero, and
 * refuses what does not fit in int64. toDecimal shifts the point back, and the last test joins
 * both directions by parsing what toDecimal printed.
 */
#include "app/money/satoshi.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace corvanta::app::money {
namespace {

constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
constexpr auto MIN = std::numeric_limits<std::int64_t>::min();

// "1.005" at 2 decimals must give 101. The nearest double lies just below 1.005 and would give
// 100, so the text cannot pass through floating point.
TEST(ParseAssetAmount, ReadsExactDecimalTextIntoSmallestUnits)
{
    struct Case {
        std::string text;
        int precision;
        // Empty means that the text or the precision is refused.
        std::optional<std::int64_t> expected;
    };
    // The result is the value times 10^precision: "1 000.5" at 2 gives 100050. Plain spaces are
    // ignored around and between digits, but commas, tabs and other characters invalidate the
    // text. The range is checked after rounding, so 9223372036854775807.4 still fits. Precision 9
    // and -1 are refused even for "1".
    const Case cases[] = {
        {"1.5", 8, 150000000},
        {"1 000.5", 2, 100050},
        {" 1 000 000 ", 0, 1000000},
        {".5", 8, 50000000},
        {"5.", 8, 500000000},
        {"+5", 8, 500000000},
        {"-0.5", 8, -50000000},
        {"-0", 8, 0},
        {"1e-8", 8, 1},
        {"1.5E2", 0, 150},
        {"0.000000005", 8, 1},  // the half rounds away from zero
        {"0.0000000049", 8, 0},
        {"-0.000000005", 8, -1},
        {"1.005", 2, 101},
        {"-1.005", 2, -101},
        {"1.0049", 2, 100},
        {"0.5", 0, 1},
        {"-0.5", 0, -1},
        {"0.49", 0, 0},
        {"000000000000000000000000001", 0, 1},
        {"1" + std::string(30, '0') + "e-30", 0, 1},
        {"92233720368.54775807", 8, MAX},
        {"92233720368.54775808", 8, std::nullopt},
        {"-92233720368.54775808", 8, MIN},
        {"-92233720368.54775809", 8, std::nullopt},
        {"9223372036854775807", 0, MAX},
        {"9223372036854775807.4", 0, MAX},
        {"9223372036854775807.5", 0, std::nullopt},  // rounds to one more than fits
        {"12345678901234567890", 0, std::nullopt},
        {"1e18", 0, 1000000000000000000},
        {"1e19", 0, std::nullopt},
        {"1e999999999999999999999999", 8, std::nullopt},  // refused without expanding it
        {"1e-999999999999999999999999", 8, 0},
        {"0e999999999999999999999999", 8, 0},
        {"", 8, std::nullopt},
        {"   ", 8, std::nullopt},
        {"1,5", 8, std::nullopt},
        {".", 8, std::nullopt},
        {"+", 8, std::nullopt},
        {"-", 8, std::nullopt},
        {"1.2.3", 8, std::nullopt},
        {"1\t000", 8, std::nullopt},
        {"1\xc2\xa0" "000", 8, std::nullopt},  // a no-break space is not a blank
        {"\xef\xbc\x91", 0, std::nullopt},      // FULLWIDTH DIGIT ONE
        {"$5", 8, std::nullopt},
        {"5 L-BTC", 8, std::nullopt},
        {"1", 9, std::nullopt},
        {"1", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseAssetAmount(c.text, c.precision), c.expected) << '"' << c.text << "\" at " << c.precision;
    }
}

TEST(ParseAssetAmount, SatoshiForAmountTurnsInvalidTextIntoZero)
{
    // Invalid text and a true zero look the same to the caller here, unlike with parseAssetAmount.
    EXPECT_EQ(satoshiForAmount("abc", 8), 0);
    EXPECT_EQ(satoshiForAmount("1", 0), 1);
    EXPECT_EQ(satoshiForAmount("1", std::nullopt), 100000000);  // unknown asset: 8 decimals
    // 0.123456789 × 10^8 = 12345678.9, rounded to 12345679.
    EXPECT_EQ(satoshiForAmount("0.123456789", std::nullopt), 12345679);
}

TEST(ParseAssetAmount, ToDecimalDividesExactly)
{
    EXPECT_EQ(toDecimal(150000000, 8).value(), Decimal::parse("1.5").value());
    // The text keeps the trailing zeros of the precision, although the value equals a plain 1.5.
    EXPECT_EQ(toDecimal(150000000, 8)->toString(), "1.50000000");
    EXPECT_EQ(toDecimal(7, 0)->toString(), "7");
    // The magnitude of MIN does not fit in int64, so this fails if the sign is removed by negating
    // the int64.
    EXPECT_EQ(toDecimal(MIN, 8)->toString(), "-92233720368.54775808");
    EXPECT_FALSE(toDecimal(1, 9).has_value());
    EXPECT_FALSE(toDecimal(1, -1).has_value());
}

TEST(ParseAssetAmount, WhatAnAmountTextSaysReadsBackTheSame)
{
    for (const std::int64_t units : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{123456789},
                                     MAX, MIN}) {
        for (int precision = 0; precision <= 8; ++precision) {
            const std::string text = toDecimal(units, precision)->toString();
            EXPECT_EQ(parseAssetAmount(text, precision), units) << text;
        }
    }
}

}  // namespace
}  // namespace corvanta::app::money
