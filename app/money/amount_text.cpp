/*
 * Writes amounts as text with Decimal arithmetic and plain string building. amountToString turns a
 * count of units into a Decimal and passes it to decimalToString, which splits off the sign,
 * rounds or cuts the magnitude and writes the digits; amountToStringNamed adds the ticker. The
 * phone and index price texts take a Decimal directly and cut it, while toPrecision stays in
 * doubles throughout.
 */
#include "app/money/amount_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvanta::app::money {

namespace {

const char* boolText(bool b)
{
    return b ? "true" : "false";
}

int clampPrecision(int precision)
{
    return std::clamp(precision, 0, Decimal::MAX_SCALE);
}

bool greaterThan(const Decimal& value, std::int64_t bound)
{
    return value > Decimal{bound};
}

// The shifted seed goes into the sum, so the result depends on the order in which values are mixed
// in.
std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

std::string toText(const AmountToStringParameters& p)
{
    return "AmountToStringParameters(amount: " + std::to_string(p.amount) + ", forceSign: " + boolText(p.forceSign) +
           ", precision: " + std::to_string(p.precision) + ", trailingZeroes: " + boolText(p.trailingZeroes) +
           ", useNumberFormatter: " + boolText(p.useNumberFormatter) + ")";
}

std::string toText(const AmountToStringNamedParameters& p)
{
    return "AmountToStringNamedParameters(amount: " + std::to_string(p.amount) + ", ticker: " + p.ticker +
           ", forceSign: " + boolText(p.forceSign) + ", precision: " + std::to_string(p.precision) +
           ", trailingZeroes: " + boolText(p.trailingZeroes) + ", useNumberFormatter: " +
           boolText(p.useNumberFormatter) + ")";
}

// The largest bound is tested first, so the first match wins. A bound whose precision test fails
// falls through: 1500 at precision 2 matches nothing and keeps 2. Negative values match no bound
// either, so decimalToString passes the magnitude.
int scaleForAmount(const Decimal& value, int precision)
{
    if (greaterThan(value, 1000) && precision > 2) return 2;
    if (greaterThan(value, 100) && precision > 3) return 3;
    if (greaterThan(value, 10) && precision > 4) return 4;
    if (greaterThan(value, 1) && precision > 5) return 5;
    return precision;
}

std::string numberPatternText(const Decimal& roundedValue, int precision)
{
    precision = clampPrecision(precision);
    // Kept at or below precision because std::clamp needs an ordered range: at precision 1 the
    // range is 1 to 1.
    const int minimum = std::min(2, precision);
    const int shown = std::clamp(roundedValue.significantDecimals(), minimum, precision);
    return roundedValue.toFixed(shown);
}

std::string decimalToString(const Decimal& value, int precision, bool forceSign, bool trailingZeroes,
                            bool useNumberFormatter)
{
    precision = clampPrecision(precision);
    std::string sign;
    if (value.isNegative()) {
        sign = "-";
    } else if (forceSign && !value.isZero()) {
        sign = "+";
    }
    const Decimal v = value.abs();

    std::string text;
    // Tested first, so at precision 0 neither the formatter nor the trailing zeros flag has an
    // effect.
    if (precision == 0) {
        text = v.rounded(0, Rounding::towardZero).toString();
    } else if (useNumberFormatter) {
        // The scale comes from the value before rounding: 999.9996 at 8 gets 3 decimals, rounds to
        // 1000.000 and is written "1000.00".
        const int shown = scaleForAmount(v, precision);
        text = numberPatternText(v.rounded(shown, Rounding::halfAwayFromZero), precision);
    } else if (trailingZeroes) {
        // Further decimals are cut, not rounded: 1.999 at 2 gives "1.99".
        text = v.toFixed(precision, Rounding::towardZero);
    } else {
        text = v.rounded(precision, Rounding::towardZero).normalized().toString();
    }
    return sign + text;
}

std::string amountToString(const AmountToStringParameters& p)
{
    const int precision = clampPrecision(p.precision);
    // fromUnits cannot fail for a precision in 0..38.
    const Decimal value = Decimal::fromUnits(p.amount, precision).value_or(Decimal{});
    // The value has exactly `precision` decimals here, so of the branches in decimalToString only
    // the number formatter can lose non-zero digits.
    return decimalToString(value, precision, p.forceSign, p.trailingZeroes, p.useNumberFormatter);
}

std::string amountToStringNamed(const AmountToStringNamedParameters& p)
{
    // With useNumberFormatter set, trailingZeroes has no effect, because decimalToString tests the
    // formatter first.
    return amountToString({.amount = p.amount,
                           .forceSign = p.forceSign,
                           .precision = p.precision,
                           .trailingZeroes = true,
                           .useNumberFormatter = p.useNumberFormatter}) +
           " " + p.ticker;
}

std::string amountToMobileFormatted(const Decimal& value, int precision, bool forceScaleWithInteger)
{
    precision = clampPrecision(precision);
    const Decimal x = value.rounded(precision, Rounding::towardZero);
    const int k = x.significantDecimals();
    if (k == 0) return x.toFixed(1);
    if (k <= 4) return x.toFixed(k);
    // Values below 1 skip this cut, so 0.12345678 at 8 keeps all its decimals, while 2.50001 is
    // cut to 2.5000 and written "2.5".
    if (forceScaleWithInteger && x >= Decimal{1}) {
        const Decimal cut = x.rounded(4, Rounding::towardZero);
        const int kept = cut.significantDecimals();
        return cut.toFixed(kept == 0 ? 1 : kept);
    }
    return x.toFixed(k);
}

std::string indexPriceFormatted(const Decimal& value, int precision)
{
    precision = clampPrecision(precision);
    // 1000.56789 at 8 gets 2 decimals and gives "1000.56"; 1000.5 becomes "1000.5" because
    // normalized() drops trailing zeros.
    return value.rounded(scaleForAmount(value, precision), Rounding::towardZero).normalized().toString();
}

double toPrecision(double value, int places)
{
    if (!std::isfinite(value)) return value;
    double factor = 1;
    // 10^18 is the largest power of ten that fits int64, and each power up to it converts to
    // double exactly. Other places, negative ones included, go through std::pow.
    if (places >= 0 && places <= 18) {
        std::int64_t exact = 1;
        for (int i = 0; i < places; ++i) exact *= 10;
        factor = static_cast<double>(exact);
    } else {
        factor = std::pow(10.0, places);
    }
    // std::round rounds halves away from zero and stays a double: no integer overflow
    // for products beyond int64.
    return std::round(value * factor) / factor;
}

}  // namespace corvanta::app::money

std::size_t std::hash<corvanta::app::money::AmountToStringParameters>::operator()(
    const corvanta::app::money::AmountToStringParameters& p) const noexcept
{
    using corvanta::app::money::combine;
    std::size_t seed = std::hash<std::int64_t>{}(p.amount);
    seed = combine(seed, std::hash<int>{}(p.precision));
    // Each flag has its own bit, so different flag combinations mix in different values.
    seed = combine(seed, (p.forceSign ? 1U : 0U) | (p.trailingZeroes ? 2U : 0U) | (p.useNumberFormatter ? 4U : 0U));
    return seed;
}

std::size_t std::hash<corvanta::app::money::AmountToStringNamedParameters>::operator()(
    const corvanta::app::money::AmountToStringNamedParameters& p) const noexcept
{
    using corvanta::app::money::combine;
    // The positional list must follow the field order of AmountToStringParameters. Each field that
    // operator== compares enters the hash, with the ticker mixed in last.
    std::size_t seed = std::hash<corvanta::app::money::AmountToStringParameters>{}(
        {p.amount, p.forceSign, p.precision, p.trailingZeroes, p.useNumberFormatter});
    return combine(seed, std::hash<std::string>{}(p.ticker));
}
