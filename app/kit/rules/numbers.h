#pragma once
// Conversions between doubles and integer amounts for the views, and the thousands text
// of the chart details. Pure functions, any thread. Variable time.

#include <cstdint>
#include <optional>
#include <string>

namespace corvanta::app::kit::rules {

/// value * 10^precision rounded to the nearest integer, halves away from zero. The
/// product is taken in double arithmetic, as the value already is a double: (2, 1.005)
/// gives 100 because 1.005 * 100 is 100.49999999999999; (8, 0.1) gives 10000000. None for
/// NaN, infinities, a result outside int64, or a precision outside 0..18. Amounts that
/// start as text go through money::parseAssetAmount instead, which is exact.
[[nodiscard]] std::optional<std::int64_t> toIntAmount(int precision, double value);

/// amount / 10^precision as a double, the power of ten exact (150000000 at 8 is 1.5).
/// A negative precision counts as 0.
[[nodiscard]] double toFloat(std::int64_t amount, int precision);

/// The value with groups of three and exactly two decimals, a blank between groups and
/// "." as the decimal point, whatever the locale: 1234.56 -> "1 234.56", -0.5 -> "-0.50".
/// The value enters as its shortest round-trip text and rounds half away from zero
/// (1.005 -> "1.01"). Empty for NaN and infinities.
[[nodiscard]] std::string formatThousandsSep(double value);

}  // namespace corvanta::app::kit::rules
