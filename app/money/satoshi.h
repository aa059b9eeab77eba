#pragma once
// Amount text typed by the user <-> signed 64-bit counts of the asset's smallest unit,
// exactly, with the asset's precision. No floating point on the way. Pure functions,
// any thread. Variable time.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/money/decimal.h"

namespace corvanta::app::money {

/// Precision of an asset the asset map does not know.
inline constexpr int DEFAULT_ASSET_PRECISION = 8;

/// Smallest units of an amount text: every blank (U+0020) is removed, the rest must be a
/// number of the scanDecimalText grammar ("1 000.5", ".5", "5." and "1e-8" read; "1,5",
/// ".", "+" do not), which is rounded to `precision` decimals half away from zero (at 8:
/// 0.000000005 gives 1, 0.0000000049 gives 0) and scaled to units. None for a precision
/// outside 0..8, an empty or blank text, any other text, or a result outside int64 (a
/// huge exponent is refused without expanding its digits). The sign is kept: "-0.5" at 8
/// gives -50000000.
[[nodiscard]] std::optional<std::int64_t> parseAssetAmount(std::string_view text, int precision);

/// parseAssetAmount with the asset's precision (DEFAULT_ASSET_PRECISION when unknown);
/// 0 when the text does not parse. Callers that must tell 0 from invalid text use
/// parseAssetAmount.
[[nodiscard]] std::int64_t satoshiForAmount(std::string_view text, std::optional<int> precision);

/// units / 10^precision exactly (150000000 at 8 is 1.5). None for a precision outside 0..8.
[[nodiscard]] std::optional<Decimal> toDecimal(std::int64_t units, int precision);

}  // namespace corvanta::app::money
