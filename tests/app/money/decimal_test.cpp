/*
 * Checks a base-ten number type that holds up to 38 digits and 0 to 38 decimals, and that reports
 * an error where a result does not fit. Values enter as text, doubles or integer parts, go through
 * arithmetic, rounding or division, and are compared mostly as text, because text also shows how
 * many decimals are stored. Fixed tables pin the grammar, the rounding and the limits on both
 * sides. The last test checks the operations against each other with random operands, and its seed
 * can be set to repeat a run.
 */
#include "app/money/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace corvanta::app::money {
namespace {

// The largest magnitude the type holds, 10^38 - 1. The limit is one of decimal digits: a signed
// 128-bit integer reaches about 1.7 * 10^38.
const std::string NINES_38(38, '9');

// Text that does not parse marks the test as failed but yields a default value, so the remaining
// rows still run. The fatal ASSERT macros are no choice here, since they need a function that
// returns void.
Decimal dec(const std::string& text)
{
    auto d = Decimal::parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal{});
}

/// The text of a result, or "error: <text>".
std::string shown(const base::Result<Decimal>& r)
{
    // Folding success and failure into one string lets a table row expect either. It also makes
    // the check stricter than ==, which treats 1.5 and 1.50 as equal.
    return r ? r->toString() : "error: " + r.error().text();
}

TEST(Decimal, ParsesTheNumberGrammarKeepingTheWrittenDecimals)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // An exponent shifts the point: 15e-1 has no decimals, gains one and reads 1.5. A digit is
    // needed on at least one side of the point, so "5." and ".5" pass but "." does not. Zero
    // carries no sign and fits with any exponent, its decimals stopping at 38. Elsewhere a nonzero
    // digit that does not fit is a range error, never a rounding, and an exponent too long for an
    // int64 is a range error too, not a grammar one.
    const Case cases[] = {
        {"0.1", "0.1"},
        {"1.50", "1.50"},
        {"-0", "0"},
        {"+7", "7"},
        {"5.", "5"},
        {".5", "0.5"},
        {"-.25", "-0.25"},
        {"1e3", "1000"},
        {"15e-1", "1.5"},
        {"1E-8", "0.00000001"},
        {"2.5e+2", "250"},
        {"00012.3400", "12.3400"},
        {"0.000", "0.000"},
        {"0e-999999", "0." + std::string(38, '0')},
        {"0e99999999999999999999999", "0"},
        {NINES_38, NINES_38},
        {"-" + NINES_38, "-" + NINES_38},
        {"1e37", "1" + std::string(37, '0')},
        {"1e-38", "0." + std::string(37, '0') + "1"},
        // More decimals than fit, but only zeros beyond: they are dropped, not rounded.
        {"1." + std::string(40, '0'), "1." + std::string(37, '0')},
        {"0." + std::string(38, '0') + "1e1", "0." + std::string(37, '0') + "1"},
        {"not", "error: not a decimal number"},
        {"", "error: not a decimal number"},
        {".", "error: not a decimal number"},
        {"+", "error: not a decimal number"},
        {"-", "error: not a decimal number"},
        {"e5", "error: not a decimal number"},
        {".e5", "error: not a decimal number"},
        {"1e", "error: not a decimal number"},
        {"1e+", "error: not a decimal number"},
        {"1,5", "error: not a decimal number"},
        {"1.2.3", "error: not a decimal number"},
        {" 1", "error: not a decimal number"},
        {"1 ", "error: not a decimal number"},
        {"1 000", "error: not a decimal number"},
        {"NaN", "error: not a decimal number"},
        {"inf", "error: not a decimal number"},
        {"0x10", "error: not a decimal number"},
        {"\xd9\xa1", "error: not a decimal number"},  // ARABIC-INDIC DIGIT ONE
        {"9" + NINES_38, "error: decimal out of range"},
        {"1e38", "error: decimal out of range"},
        {"1e-39", "error: decimal out of range"},
        {"1e999999999999999999999", "error: decimal out of range"},
        {"1e-999999999999999999999", "error: decimal out of range"},
        {"1." + std::string(37, '0') + "1", "error: decimal out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(Decimal::parse(c.text)), c.expected) << c.text;
    }
}

TEST(Decimal, DoublesEnterAsTheirShortestRoundTripText)
{
    struct Case {
        double value;
        std::string expected;
    };
    // The double nearest to 0.1 is not exactly 0.1, yet it enters as 0.1, the shortest text that
    // reads back as the same double. 5e-324 is finite but needs 324 decimals, so it fails on
    // range, while NaN and the infinities fail earlier with their own error.
    const Case cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {1e-7, "0.0000001"},
        {0.30000000000000004, "0.30000000000000004"},
        {97123.45678901234, "97123.45678901234"},
        {1e22, "10000000000000000000000"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "error: not a finite number"},
        {std::numeric_limits<double>::infinity(), "error: not a finite number"},
        {-std::numeric_limits<double>::infinity(), "error: not a finite number"},
        {1e300, "error: decimal out of range"},
        {5e-324, "error: decimal out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(Decimal::fromDouble(c.value)), c.expected) << c.value;
    }
}

TEST(Decimal, BuildsFromPartsAndUnitsOnlyWithinRange)
{
    EXPECT_EQ(shown(Decimal::fromUnits(150000000, 8)), "1.50000000");
    // The magnitude here is one more than int64 can hold, so the sign must be handled in a wider
    // type.
    EXPECT_EQ(shown(Decimal::fromUnits(std::numeric_limits<std::int64_t>::min(), 8)), "-92233720368.54775808");
    EXPECT_EQ(shown(Decimal::fromUnits(7, 0)), "7");
    EXPECT_EQ(shown(Decimal::fromUnits(1, 39)), "error: decimal out of range");
    EXPECT_EQ(shown(Decimal::fromUnits(1, -1)), "error: decimal out of range");
    // Built by a loop because C++ has no 128-bit literals. 10^38 still fits a signed 128-bit
    // integer, so the product does not overflow.
    Int128 tenTo38 = 1;
    for (int i = 0; i < 38; ++i) tenTo38 *= 10;
    EXPECT_EQ(shown(Decimal::fromParts(tenTo38 - 1, 0)), NINES_38);
    EXPECT_EQ(shown(Decimal::fromParts(tenTo38, 0)), "error: decimal out of range");
    // The value would be only 10^36, but the limit applies to the digits passed in: the end zeros
    // are not dropped to make them fit, as parsing would do.
    EXPECT_EQ(shown(Decimal::fromParts(-tenTo38, 2)), "error: decimal out of range");
}

TEST(Decimal, AddsSubtractsAndMultipliesExactlyOrReportsOverflow)
{
    enum class Op { add, subtract, multiply };
    struct Case {
        std::string a;
        Op op;
        std::string b;
        std::string expected;
    };
    // A sum keeps the larger number of decimals of its operands, so -1.5 minus -1.5 is 0.0, and a
    // product has both added up, 8 + 11 = 19 in the long row. The limit is judged on the exact
    // result: 38 nines minus 0.1 needs 39 digits and fails. In the last row 10 * 10 = 100 at 39
    // decimals, and dropping one zero leaves 10 at 38.
    const Case cases[] = {
        {"0.1", Op::add, "0.2", "0.3"},
        {"0.004", Op::add, "0.004", "0.008"},
        {"1.5", Op::subtract, "2.25", "-0.75"},
        {"-1.5", Op::subtract, "-1.5", "0.0"},
        {"-3", Op::add, "1.25", "-1.75"},
        {"2.5", Op::multiply, "0.1", "0.25"},
        {"-2.5", Op::multiply, "0.1", "-0.25"},
        {"-2.5", Op::multiply, "0", "0.0"},
        {"21000000.00000000", Op::multiply, "97123.45678901234", "2039592592569.2591400000000000000"},
        // Aligning 1e37 to one decimal needs 39 digits, but the exact sum has 38.
        {"1e37", Op::add, "1.0", "1" + std::string(36, '0') + "1"},
        {NINES_38, Op::add, "1", "error: decimal out of range"},
        {"-" + NINES_38, Op::subtract, "1", "error: decimal out of range"},
        {NINES_38, Op::subtract, "0.1", "error: decimal out of range"},
        {"1" + std::string(19, '0'), Op::multiply, "1" + std::string(18, '0'), "1" + std::string(37, '0')},
        {"1" + std::string(19, '0'), Op::multiply, "1" + std::string(19, '0'), "error: decimal out of range"},
        // 1e-20 * 1e-20 needs 40 decimals.
        {"0.00000000000000000001", Op::multiply, "0.00000000000000000001", "error: decimal out of range"},
        // Trailing zeros of a product are dropped to make it fit.
        {"0.00000000000000000010", Op::multiply, "0.0000000000000000010", "0." + std::string(36, '0') + "10"},
    };
    for (const auto& c : cases) {
        const Decimal a = dec(c.a);
        const Decimal b = dec(c.b);
        const auto r = c.op == Op::add ? a.add(b) : (c.op == Op::subtract ? a.subtract(b) : a.multiply(b));
        EXPECT_EQ(shown(r), c.expected) << c.a << " op " << c.b;
    }
}

TEST(Decimal, MultipliesWithOneRoundingWhenAskedForDecimals)
{
    // amount * price * rate of three 17-digit factors: 51 digits exactly, so the exact
    // product cannot be held, the rounded one can.
    const auto usd = dec("92233720368.54775807").multiply(dec("97123.45678901234"));
    ASSERT_TRUE(usd.has_value());
    const Decimal rate = dec("0.9123456789012345");
    EXPECT_EQ(shown(usd->multiply(rate)), "error: decimal out of range");
    // The full product is kept in more than 38 digits and rounded once, at decimal 20. The two
    // modes end in 203 and 202, so the dropped part is at least half a unit. The result has 16 +
    // 20 = 36 digits and fits.
    EXPECT_EQ(shown(usd->multiply(rate, 20, Rounding::halfAwayFromZero)), "8172845283852341.33785745811805016203");
    EXPECT_EQ(shown(usd->multiply(rate, 20, Rounding::towardZero)), "8172845283852341.33785745811805016202");
    EXPECT_EQ(shown(dec("0.125").multiply(dec("1"), 2, Rounding::halfAwayFromZero)), "0.13");
    EXPECT_EQ(shown(dec("-0.125").multiply(dec("1"), 2, Rounding::halfAwayFromZero)), "-0.13");
    // Fewer decimals than asked for stay as they are.
    EXPECT_EQ(shown(dec("0.5").multiply(dec("3"), 2, Rounding::halfAwayFromZero)), "1.5");
    // The number of decimals asked for is checked by itself: 39 is refused although the product is
    // just 1.
    EXPECT_EQ(shown(dec("1").multiply(dec("1"), 39, Rounding::towardZero)), "error: decimal out of range");
}

TEST(Decimal, RoundsHalfAwayFromZeroOrCuts)
{
    struct Case {
        std::string value;
        int decimals;
        Rounding rounding;
        std::string expected;
    };
    const auto half = Rounding::halfAwayFromZero;
    const auto cut = Rounding::towardZero;
    // Halves are judged on exact decimals, so 1.005 gives 1.01, and they move away from zero on
    // both sides. A carry may run through the whole part, as when 9.995 becomes 10.00. A negative
    // value that rounds to zero loses its sign.
    const Case cases[] = {
        {"0.125", 2, half, "0.13"},
        {"-0.125", 2, half, "-0.13"},
        {"0.124999", 2, half, "0.12"},
        {"1.005", 2, half, "1.01"},
        {"-1.005", 2, half, "-1.01"},
        {"2.5", 0, half, "3"},
        {"-2.5", 0, half, "-3"},
        {"9.995", 2, half, "10.00"},
        {"0.129", 2, cut, "0.12"},
        {"-0.129", 2, cut, "-0.12"},
        {"-0.004", 2, half, "0.00"},
        {"1.5", 4, half, "1.5"},     // already fewer decimals: unchanged
        {"1.5", -3, half, "2"},      // negative counts as 0
        {"0." + NINES_38, 0, half, "1"},
        {std::string(37, '9') + ".9", 0, half, "1" + std::string(37, '0')},
    };
    for (const auto& c : cases) {
        // Rounding returns a plain value, not a result that can fail: a carry adds at most one
        // digit, and it happens only when at least one decimal is dropped. The last row shows it,
        // with 38 digits before and after.
        EXPECT_EQ(dec(c.value).rounded(c.decimals, c.rounding).toString(), c.expected) << c.value << " @" << c.decimals;
    }
}

TEST(Decimal, WritesFixedDecimalsPaddingOrRounding)
{
    // Unlike rounding, which leaves a shorter number as it is, this pads with zeros up to the
    // count asked for.
    EXPECT_EQ(dec("7").toFixed(2), "7.00");
    EXPECT_EQ(dec("1.5").toFixed(8), "1.50000000");
    EXPECT_EQ(dec("0.008").toFixed(2), "0.01");
    EXPECT_EQ(dec("0.004").toFixed(2), "0.00");
    EXPECT_EQ(dec("-0.004").toFixed(2), "0.00");
    EXPECT_EQ(dec("-1234.565").toFixed(2), "-1234.57");
    EXPECT_EQ(dec("-1234.565").toFixed(2, Rounding::towardZero), "-1234.56");
    EXPECT_EQ(dec("12.5").toFixed(0), "13");
    EXPECT_EQ(dec("-0.00012345").toString(), "-0.00012345");
}

TEST(Decimal, DividesWithExplicitDecimalsAndOneRounding)
{
    struct Case {
        std::string a;
        std::string b;
        int decimals;
        Rounding rounding;
        std::string expected;
    };
    const auto half = Rounding::halfAwayFromZero;
    const auto cut = Rounding::towardZero;
    // The quotient has exactly the decimals asked for, padded if it ends early, so 0 / 7 at 3 is
    // 0.000. Those decimals count toward the 38 digits: 1 / 3 at 38 fits, but 10 / 3 at 38 has a
    // digit before the point as well and fails. 38 nines over 10 ends in .9, which rounds up to
    // 10^37 and fits.
    const Case cases[] = {
        {"1", "3", 8, half, "0.33333333"},
        {"2", "3", 8, half, "0.66666667"},
        {"2", "3", 8, cut, "0.66666666"},
        {"-2", "3", 8, half, "-0.66666667"},
        {"2", "-3", 8, cut, "-0.66666666"},
        {"1.5", "3", 8, half, "0.50000000"},
        {"1", "64", 8, half, "0.01562500"},
        {"1", "64", 2, half, "0.02"},
        {"200", "3", 8, cut, "66.66666666"},
        {"-1", "8", 2, half, "-0.13"},
        {"0", "7", 3, half, "0.000"},
        {"1", "0.00000001", 0, half, "100000000"},
        {"0.00000001", "100000000", 16, half, "0.0000000000000001"},
        {"1", "3", 38, half, "0." + std::string(38, '3')},
        {"1", "0." + std::string(36, '0') + "1", 0, half, "1" + std::string(37, '0')},
        {"1", "0." + std::string(37, '0') + "1", 0, half, "error: decimal out of range"},
        {"10", "3", 38, half, "error: decimal out of range"},
        {NINES_38, "0.1", 0, half, "error: decimal out of range"},
        {NINES_38, "10", 0, half, "1" + std::string(37, '0')},
        {"1", "0", 2, half, "error: division by zero"},
        {"1", "3", 39, half, "error: decimal out of range"},
        {"1", "3", -1, half, "error: decimal out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(dec(c.a).divide(dec(c.b), c.decimals, c.rounding)), c.expected) << c.a << " / " << c.b;
    }
}

TEST(Decimal, TellsWhetherAQuotientEnds)
{
    struct Case {
        std::string a;
        std::string b;
        bool terminates;
    };
    // A quotient ends when its denominator, in lowest terms, has no prime factor other than 2 and
    // 5. 9 / 6 reduces to 3 / 2 and ends, 1 / 6 does not, and 1 / 0.3 is 10 / 3, which does not
    // either. A zero divisor gives false instead of an error.
    const Case cases[] = {
        {"1", "64", true},  {"1", "3", false},  {"200", "3", false}, {"3", "3", true},   {"0", "7", true},
        {"7", "0", false},  {"1.5", "0.3", true}, {"1", "0.3", false}, {"0.6", "0.3", true}, {"1", "0.125", true},
        {"1", "40", true},  {"1", "6", false},  {"9", "6", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dec(c.a).quotientTerminates(dec(c.b)), c.terminates) << c.a << " / " << c.b;
    }
}

TEST(Decimal, ComparesByValueWhateverTheScale)
{
    EXPECT_EQ(dec("1.5"), dec("1.50"));
    EXPECT_EQ(dec("0"), dec("0.000"));
    EXPECT_NE(dec("1.5"), dec("1.51"));
    // Neighbours differ in sign, scale or size. The last pair is the hard one: bringing 38 nines
    // to 37 decimals would take 75 digits, far more than 128 bits hold, so the comparison has to
    // work without aligning in that width.
    const std::string ascending[] = {"-" + NINES_38, "-2", "-1.5", "-0.00000001", "0", "0.0001", "0.1", "1",
                                     "1." + std::string(36, '0') + "1", NINES_38};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(dec(ascending[i]), dec(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(dec(ascending[i + 1]), dec(ascending[i]));
    }
}

TEST(Decimal, KnowsItsSignificantDecimals)
{
    EXPECT_EQ(dec("1.2500").significantDecimals(), 2);
    EXPECT_EQ(dec("7.000").significantDecimals(), 0);
    EXPECT_EQ(dec("0").significantDecimals(), 0);
    EXPECT_EQ(dec("1.2500").normalized().toString(), "1.25");
    EXPECT_EQ(dec("-7.0").normalized().toString(), "-7");
    EXPECT_EQ(dec("-7.5").abs().toString(), "7.5");
    // The range is the same on both sides of zero, so negating the lowest value fits, unlike the
    // int64 minimum.
    EXPECT_EQ(dec("-" + NINES_38).negated().toString(), NINES_38);
}

// Random operands: the quotient q of a cut division satisfies q*b <= a < (q + ulp)*b,
// and adding then subtracting gives the operand back. FUZZ_SEED replays a run.
TEST(Decimal, RandomDivisionsAndSumsAreConsistent)
{
    const char* seedText = std::getenv("FUZZ_SEED");
    const std::uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : std::random_device{}();
    // Printed before the first check, so a failing run leaves the seed needed to repeat it.
    std::printf("FUZZ_SEED=%llu\n", static_cast<unsigned long long>(seed));
    std::mt19937_64 rng{seed};
    // Up to 15 digits with 0 to 11 decimals, which fits both the int64 conversion and the type.
    // Zero can come up. The order and number of draws belong to the replay: one more or one fewer
    // makes an old seed produce other operands.
    auto randomDecimal = [&rng]() {
        const int digits = 1 + static_cast<int>(rng() % 15);
        std::string text;
        for (int i = 0; i < digits; ++i) text.push_back(static_cast<char>('0' + rng() % 10));
        const int scale = static_cast<int>(rng() % 12);
        auto d = Decimal::fromParts(std::stoll(text), scale).value();
        return (rng() % 2 == 0) ? d : d.negated();
    };
    for (int i = 0; i < 2000; ++i) {
        const Decimal a = randomDecimal();
        const Decimal b = randomDecimal();
        const auto sum = a.add(b);
        // Aligning 15 digits by up to 11 decimals gives at most 26 digits, and a sum adds one
        // more, so an overflow here is a failure and not an unlucky draw.
        ASSERT_TRUE(sum.has_value());
        EXPECT_EQ(sum->subtract(b).value(), a) << a.toString() << " + " << b.toString();
        // Zero is skipped only after the sum has been checked, since dividing by it is an error.
        if (b.isZero()) continue;
        const int decimals = static_cast<int>(rng() % 10);
        // Cutting goes toward zero, so the quotient is a lower bound only for operands that are
        // not negative; hence the absolute values. It stays below 10^15 / 10^-11 = 10^26, which
        // with 9 decimals makes at most 35 digits.
        const auto q = a.abs().divide(b.abs(), decimals, Rounding::towardZero);
        ASSERT_TRUE(q.has_value()) << a.toString() << " / " << b.toString();
        const Decimal ulp = Decimal::fromParts(1, decimals).value();
        const Decimal low = q->multiply(b.abs()).value();
        const Decimal high = q->add(ulp).value().multiply(b.abs()).value();
        // For 1 / 3 at 2 decimals q is 0.33, so the bounds are 0.99 and 1.02 around 1. An exact
        // quotient makes the lower bound equal to a, while the upper one must stay strictly above
        // it.
        EXPECT_LE(low, a.abs()) << a.toString() << " / " << b.toString() << " = " << q->toString();
        EXPECT_LT(a.abs(), high) << a.toString() << " / " << b.toString() << " = " << q->toString();
        // This division uses the signed operands, so its magnitude is compared with q, which was
        // formed without signs.
        const auto r = a.divide(b, decimals, Rounding::halfAwayFromZero).value();
        // Rounded and cut differ by at most one unit in the last place.
        EXPECT_LE(r.abs().subtract(*q).value(), ulp);
    }
}

}  // namespace
}  // namespace corvanta::app::money
