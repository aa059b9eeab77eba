/*
 * Converts between integer amounts and doubles, and writes a double as grouped text with two
 * decimals. Both scaling directions share a power of ten built in integers, so up to 18 places the
 * factor itself adds no rounding error.
 */
#include "app/kit/rules/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "app/money/decimal.h"
#include "app/money/number_text.h"

namespace corvanta::app::kit::rules {

namespace {

constexpr int MAX_EXACT_POWER = 18;

// `n` must lie in 0..18: 10^19 no longer fits in an int64.
double powerOfTen(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return static_cast<double>(p);
}

}  // namespace

std::optional<std::int64_t> toIntAmount(int precision, double value)
{
    if (precision < 0 || precision > MAX_EXACT_POWER || !std::isfinite(value)) return std::nullopt;
    const double rounded = std::round(value * powerOfTen(precision));
    // 2^63 is exact in a double; everything in [-2^63, 2^63) converts without UB.
    constexpr double LIMIT = 9223372036854775808.0;
    // A finite value can still become infinite in the product, and this test stops it. The upper
    // bound is strict because 2^63 is one past the largest int64.
    if (!(rounded >= -LIMIT && rounded < LIMIT)) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

double toFloat(std::int64_t amount, int precision)
{
    if (precision <= 0) return static_cast<double>(amount);
    if (precision <= MAX_EXACT_POWER) return static_cast<double>(amount) / powerOfTen(precision);
    return static_cast<double>(amount) / std::pow(10.0, precision);
}

std::string formatThousandsSep(double value)
{
    if (!std::isfinite(value)) return {};
    std::string text;
    if (const auto exact = money::Decimal::fromDouble(value)) {
        text = exact->toFixed(2);
    } else {
        // Beyond what a Decimal holds (|value| >= 1e38 or tinier than 1e-38): the
        // correctly rounded fixed text of the double itself.
        std::array<char, 400> buffer{};
        // The longest text has a sign, 309 integer digits, the point and two decimals: 313
        // characters, so the buffer of 400 holds it.
        const auto [end, ec] =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
        if (ec != std::errc{}) return {};
        text.assign(buffer.data(), end);
        if (text == "-0.00") text = "0.00";
    }
    const bool negative = !text.empty() && text.front() == '-';
    std::string grouped = money::replaceCharacterOnPosition(std::string_view{text}.substr(negative ? 1 : 0));
    return negative ? "-" + grouped : grouped;
}

}  // namespace corvanta::app::kit::rules
