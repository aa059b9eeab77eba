#pragma once
// Floating-point values the server sends: prices must be ordinary numbers, fee rates anything.

#include <compare>
#include <string>

#include "base/error.h"

namespace corvanta::common::types {

/// A double that is zero (either sign) or normal: never NaN, infinite or subnormal,
/// so values have a total order and can key ordered maps. Variable time.
class NormalFloat {
public:
    /// Errors: "invalid float value: " + x in the shortest decimal text (invalid_input).
    NormalFloat() = default;  ///< zero
    [[nodiscard]] static base::Result<NormalFloat> make(double x);
    /// For constants known to be normal; panics with "must not fail" otherwise.
    [[nodiscard]] static NormalFloat must(double x);

    [[nodiscard]] double value() const { return m_value; }
    /// Numeric order; -0 and +0 compare equal.
    friend std::strong_ordering operator<=>(NormalFloat a, NormalFloat b);
    friend bool operator==(NormalFloat a, NormalFloat b) { return a.m_value == b.m_value; }

private:
    explicit NormalFloat(double v) : m_value{v} {}
    double m_value = 0.0;
};

/// True for zero and normal doubles (classification by exponent bits).
[[nodiscard]] bool is_zero_or_normal(double x);

/// A fee rate in satoshi per virtual byte; any double.
class FeeRateSats {
public:
    constexpr FeeRateSats() = default;
    constexpr explicit FeeRateSats(double sat_per_vb) : m_value{sat_per_vb} {}
    [[nodiscard]] constexpr double sat_per_vb() const { return m_value; }
    friend constexpr bool operator==(FeeRateSats, FeeRateSats) = default;

private:
    double m_value = 0.0;
};

}  // namespace corvanta::common::types
