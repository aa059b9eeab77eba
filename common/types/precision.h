#pragma once
// Decimal places of an asset and the conversion between whole units and smallest units.

#include <compare>
#include <cstdint>

#include "base/error.h"

namespace corvanta::common::types {

/// Number of decimal places of an asset, 0 to 8.
class AssetPrecision {
public:
    static constexpr std::uint8_t MAX = 8;
    constexpr AssetPrecision() = default;
    /// Errors: "asset precision value is out of range: {v}, can't be more than 8" (invalid_input).
    [[nodiscard]] static base::Result<AssetPrecision> make(std::uint8_t value);
    [[nodiscard]] constexpr std::uint8_t value() const { return m_value; }
    friend constexpr auto operator<=>(AssetPrecision, AssetPrecision) = default;

private:
    constexpr explicit AssetPrecision(std::uint8_t v) : m_value{v} {}
    std::uint8_t m_value = 0;
};

namespace precision {

/// amount * 10^precision, rounded half away from zero, saturated to [0, u64 max]; NaN gives 0.
/// Computed in doubles (1.005 at precision 2 gives 100). Variable time.
[[nodiscard]] std::uint64_t amount_to_sats(AssetPrecision precision, double amount);

/// amount / 10^precision in doubles.
[[nodiscard]] double sats_to_amount(std::uint64_t amount, AssetPrecision precision);

}  // namespace precision

}  // namespace corvanta::common::types
