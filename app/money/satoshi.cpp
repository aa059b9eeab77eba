/*
 * Turns amount text into a signed 64-bit unit count by collecting the digits, working out a
 * power-of-ten shift and applying it in 128-bit integers. satoshiForAmount wraps parseAssetAmount
 * and flattens every failure to 0, while toDecimal goes the other way. Nothing here keeps state
 * between calls.
 */
#include "app/money/satoshi.h"

#include <limits>
#include <string>

#include "app/money/number_text.h"

namespace corvanta::app::money {

namespace {

constexpr int MAX_PRECISION = 8;
// Digits of the largest int64 magnitude (2^63 has 19).
constexpr std::int64_t INT64_DIGITS = 19;

}  // namespace

std::optional<std::int64_t> parseAssetAmount(std::string_view text, int precision)
{
    if (precision < 0 || precision > MAX_PRECISION || text.empty()) return std::nullopt;
    std::string compact{text};
    std::erase(compact, ' ');
    if (compact.empty()) return std::nullopt;
    const auto parts = scanDecimalText(compact);
    if (!parts) return std::nullopt;

    std::string digits;
    digits.append(parts->integerDigits).append(parts->fractionDigits);
    // Leading zeros go first so that the length counts significant digits alone; text with only
    // zeros is 0 whatever its exponent.
    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return 0;
    digits.erase(0, firstNonZero);

    // units = digits * 10^shift; every term is far from overflowing int64.
    const std::int64_t shift =
        parts->exponent - static_cast<std::int64_t>(parts->fractionDigits.size()) + precision;
    const auto length = static_cast<std::int64_t>(digits.size());
    std::string_view kept{digits};
    bool roundUp = false;
    if (shift >= 0) {
        // The result has length + shift digits, so this bounds the multiplication loop below and
        // keeps it within 128 bits. "1000.5" at 8 has digits 10005 and shift 7, hence 12 digits.
        if (length + shift > INT64_DIGITS) return std::nullopt;
    } else {
        const std::int64_t dropped = -shift;
        // When dropped equals length, nothing is kept but the first digit still rounds:
        // "0.000000005" at 8 drops its single 5 and gives 1.
        if (dropped > length) return 0;  // below a tenth of a unit
        kept = kept.substr(0, static_cast<std::size_t>(length - dropped));
        // Half away from zero: the first dropped digit alone decides.
        roundUp = digits[static_cast<std::size_t>(length - dropped)] >= '5';
        if (static_cast<std::int64_t>(kept.size()) > INT64_DIGITS) return std::nullopt;
    }

    UInt128 magnitude = 0;
    for (const char c : kept) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    for (std::int64_t i = 0; i < shift; ++i) magnitude *= 10;
    if (roundUp) ++magnitude;

    // Nineteen digits can still exceed int64, and the negative side reaches one further than the
    // positive.
    const UInt128 limit = static_cast<UInt128>(std::numeric_limits<std::int64_t>::max()) + (parts->negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (parts->negative) {
        // -(2^63) is representable; negate in 128 bits to stay defined.
        return static_cast<std::int64_t>(-static_cast<Int128>(magnitude));
    }
    return static_cast<std::int64_t>(magnitude);
}

std::int64_t satoshiForAmount(std::string_view text, std::optional<int> precision)
{
    return parseAssetAmount(text, precision.value_or(DEFAULT_ASSET_PRECISION)).value_or(0);
}

std::optional<Decimal> toDecimal(std::int64_t units, int precision)
{
    if (precision < 0 || precision > MAX_PRECISION) return std::nullopt;
    auto value = Decimal::fromUnits(units, precision);
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace corvanta::app::money
