#pragma once
// Exact decimal numbers for money values that are not counts of smallest units: fiat
// values, prices, totals. A value is a signed coefficient and a count of decimals
// (value = coefficient / 10^scale), both bounded, so every result either is exact or
// is an error value; nothing wraps around and nothing is rounded unless asked for.
//
// Range: |coefficient| <= 10^38 - 1 (38 significant digits) and 0 <= scale <= 38.
// That holds any int64 amount of smallest units times any price or rate with the 17
// significant digits a double can carry, with room to spare for sums.
//
// Values are immutable and cheap to copy; every function is pure and may be called
// from any thread. Variable time.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace corvanta::app::money {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

/// How a value is brought to fewer decimals.
enum class Rounding {
    halfAwayFromZero,  ///< 0.125 -> 0.13, -0.125 -> -0.13 (every money rounding)
    towardZero,        ///< cut: 0.129 -> 0.12, -0.129 -> -0.12
};

class Decimal {
public:
    static constexpr int MAX_DIGITS = 38;
    static constexpr int MAX_SCALE = 38;

    /// Zero with no decimals.
    constexpr Decimal() = default;
    /// The integer itself, no decimals. Never fails.
    explicit Decimal(std::int64_t integer) : m_coefficient{integer} {}

    /// coefficient / 10^scale. Errors (invalid_input): "decimal out of range" when
    /// |coefficient| has more than 38 digits or scale is outside 0..38.
    [[nodiscard]] static base::Result<Decimal> fromParts(Int128 coefficient, int scale);
    /// `units` smallest units of an asset with `decimals` places: units / 10^decimals,
    /// exactly (150000000 with 8 decimals is 1.5). Errors: "decimal out of range" when
    /// decimals is outside 0..38.
    [[nodiscard]] static base::Result<Decimal> fromUnits(std::int64_t units, int decimals);
    /// Reads an optional "+" or "-", ASCII digits (possibly none), optionally "." and
    /// digits (possibly none), optionally "e" or "E", an optional sign and at least one
    /// digit; at least one digit before the exponent. Nothing else, no blanks. The scale
    /// is the number of decimals written, less the exponent, as long as the value fits
    /// ("1.50" keeps 2 decimals, "15e-1" has 1, "1e3" has none).
    /// Errors (invalid_input): "not a decimal number"; "decimal out of range" when the
    /// value needs more than 38 significant digits or more than 38 decimals.
    [[nodiscard]] static base::Result<Decimal> parse(std::string_view text);
    /// The decimal its shortest round-trip text denotes (0.1 is exactly one tenth, not
    /// the binary fraction nearest to it). Errors (invalid_input): "not a finite number"
    /// for NaN and infinities; "decimal out of range" as for parse (1e300, 5e-324).
    [[nodiscard]] static base::Result<Decimal> fromDouble(double value);

    [[nodiscard]] Int128 coefficient() const { return m_coefficient; }
    [[nodiscard]] int scale() const { return m_scale; }
    /// -1, 0 or 1.
    [[nodiscard]] int signum() const { return m_coefficient < 0 ? -1 : (m_coefficient > 0 ? 1 : 0); }
    [[nodiscard]] bool isZero() const { return m_coefficient == 0; }
    [[nodiscard]] bool isNegative() const { return m_coefficient < 0; }
    /// Never fails: the range is symmetric.
    [[nodiscard]] Decimal negated() const;
    [[nodiscard]] Decimal abs() const;
    /// Decimals that are not trailing zeros: 1.2500 has 2, 7.000 has 0.
    [[nodiscard]] int significantDecimals() const;
    /// The same value without trailing zeros in its decimals (1.2500 -> 1.25, 7.0 -> 7).
    [[nodiscard]] Decimal normalized() const;
    /// The value with at most `decimals` decimals (negative counts as 0). A value that
    /// already has no more keeps its scale; otherwise the result has exactly `decimals`.
    /// Never fails: rounding away digits cannot leave the range.
    [[nodiscard]] Decimal rounded(int decimals, Rounding rounding) const;

    /// Exact sum, difference and product. Errors (invalid_input): "decimal out of range"
    /// when the exact result needs more than 38 significant digits or 38 decimals
    /// (trailing zeros are dropped first, so 1e37 + 1.0 fits).
    [[nodiscard]] base::Result<Decimal> add(const Decimal& other) const;
    [[nodiscard]] base::Result<Decimal> subtract(const Decimal& other) const;
    [[nodiscard]] base::Result<Decimal> multiply(const Decimal& other) const;
    /// The exact product brought to at most `decimals` decimals (0..38) with one rounding.
    /// Errors: "decimal out of range" when even that does not fit.
    [[nodiscard]] base::Result<Decimal> multiply(const Decimal& other, int decimals, Rounding rounding) const;
    /// this / divisor with exactly `decimals` decimals (0..38), rounded once from the exact
    /// quotient. Errors (invalid_input): "division by zero"; "decimal out of range" for a
    /// quotient that does not fit or a `decimals` outside 0..38.
    [[nodiscard]] base::Result<Decimal> divide(const Decimal& divisor, int decimals, Rounding rounding) const;
    /// Whether this / divisor has a finite decimal expansion (1/64 has, 1/3 has not).
    /// False for a zero divisor.
    [[nodiscard]] bool quotientTerminates(const Decimal& divisor) const;

    /// Plain text with exactly `scale()` decimals: "-0.00012345", "1.50", "7". No exponent.
    [[nodiscard]] std::string toString() const;
    /// Plain text with exactly `decimals` decimals (negative counts as 0): rounded when the
    /// value has more, padded with zeros when it has fewer. A value that rounds to zero
    /// has no sign.
    [[nodiscard]] std::string toFixed(int decimals, Rounding rounding = Rounding::halfAwayFromZero) const;

    /// Numeric comparison: 1.5 and 1.50 are equal (but print differently, hence weak).
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    Decimal(Int128 coefficient, int scale) : m_coefficient{coefficient}, m_scale{scale} {}
    friend struct DecimalAccess;

    Int128 m_coefficient = 0;
    int m_scale = 0;
};

}  // namespace corvanta::app::money
