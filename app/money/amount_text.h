#pragma once
// Amount texts: an amount of smallest units (or a decimal value) written the way the
// screens show it. Formatting is done by hand, never through a locale, so that a
// decimal-comma locale cannot turn "0.50" into "0,50". Pure functions, any thread.
// Variable time.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/money/decimal.h"

namespace corvanta::app::money {

struct AmountToStringParameters {
    std::int64_t amount = 0;        ///< in the asset's smallest unit
    bool forceSign = false;         ///< "+" before a positive amount
    int precision = 8;              ///< decimal places of the asset, 0 to 8
    bool trailingZeroes = false;    ///< keep all `precision` decimals
    bool useNumberFormatter = false;  ///< round to a size-dependent number of decimals

    friend bool operator==(const AmountToStringParameters&, const AmountToStringParameters&) = default;
};

struct AmountToStringNamedParameters {
    std::int64_t amount = 0;
    std::string ticker;
    bool forceSign = false;
    int precision = 8;
    bool trailingZeroes = false;
    bool useNumberFormatter = false;

    friend bool operator==(const AmountToStringNamedParameters&, const AmountToStringNamedParameters&) = default;
};

/// "AmountToStringParameters(amount: 5, forceSign: false, precision: 8, trailingZeroes: true,
/// useNumberFormatter: false)" (one line).
[[nodiscard]] std::string toText(const AmountToStringParameters& parameters);
/// The same with ticker after amount.
[[nodiscard]] std::string toText(const AmountToStringNamedParameters& parameters);

/// The text of an amount of smallest units: "-" before a negative amount, "+" before a
/// positive one with `forceSign`; then amount / 10^precision exactly, with all
/// `precision` decimals (`trailingZeroes`) or without trailing zeros and without a point
/// when whole; with `useNumberFormatter` instead rounded (half away from zero, exactly)
/// to `scaleForAmount` decimals and written with at least two decimals (one at precision
/// 1) and at most `precision`. Precision 0 gives the amount itself. A precision outside
/// 0..38 is clamped into it.
/// 50000000 at 8: "0.50000000" (ZT), "0.5" (none), "0.50" (NF); 123456789012 NF: "1234.57".
[[nodiscard]] std::string amountToString(const AmountToStringParameters& parameters);

/// amountToString of the amount with trailing zeros kept, a blank, the ticker.
[[nodiscard]] std::string amountToStringNamed(const AmountToStringNamedParameters& parameters);

/// amountToString's rules applied to a decimal value instead of a count of units; the
/// value may lie beyond any int64 count (prices). Precision 0 writes the integer part.
[[nodiscard]] std::string decimalToString(const Decimal& value, int precision, bool forceSign, bool trailingZeroes,
                                          bool useNumberFormatter);

/// The number-format step alone, for a value already rounded to at most `precision`
/// decimals: at least one integer digit, no grouping, at least min(2, precision)
/// decimals, trailing zeros beyond that dropped. "15.00", "1234.57", "0.00012345".
[[nodiscard]] std::string numberPatternText(const Decimal& roundedValue, int precision);

/// Decimals to show for a value of this size: 2 when value > 1000 and precision > 2;
/// else 3 when > 100 and precision > 3; 4 when > 10 and precision > 4; 5 when > 1 and
/// precision > 5; else precision. Strict comparisons (1000 itself gets 3).
[[nodiscard]] int scaleForAmount(const Decimal& value, int precision);

/// Price or amount text of the phone order views: cut (never rounded) to `precision`
/// decimals; a whole value gets one decimal ("5.0"); 1 to 4 decimals stay; with 5 or more
/// and `forceScaleWithInteger` and an integer part above 0, cut to 4 decimals ("7.00001"
/// -> "7.0", "12.345678" -> "12.3456"); otherwise written in full without trailing zeros.
[[nodiscard]] std::string amountToMobileFormatted(const Decimal& value, int precision,
                                                  bool forceScaleWithInteger = true);

/// Index price text: cut to scaleForAmount decimals, no trailing zeros (43210.987654 at 8:
/// "43210.98").
[[nodiscard]] std::string indexPriceFormatted(const Decimal& value, int precision);

/// `value` rounded to `places` decimals in double arithmetic: value * 10^places rounded
/// half away from zero, divided back. It keeps the representation errors of doubles
/// (1.005 at 2 gives 1.0, because the product is 100.49999999999999). It is for values
/// that are doubles already and whose callers expect exactly what double arithmetic
/// gives; amounts do not go through it: amountToString rounds in Decimal, where 1.005
/// gives 1.01. A value that is not finite is returned as it is.
[[nodiscard]] double toPrecision(double value, int places);

}  // namespace corvanta::app::money

template <>
struct std::hash<corvanta::app::money::AmountToStringParameters> {
    std::size_t operator()(const corvanta::app::money::AmountToStringParameters& p) const noexcept;
};

template <>
struct std::hash<corvanta::app::money::AmountToStringNamedParameters> {
    std::size_t operator()(const corvanta::app::money::AmountToStringNamedParameters& p) const noexcept;
};
