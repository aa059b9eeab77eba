#include "common/types/precision.h"

#include <cmath>
#include <limits>
#include <string>

namespace corvanta::common::types {

base::Result<AssetPrecision> AssetPrecision::make(std::uint8_t value)
{
    if (value > MAX) {
        return base::fail(base::ErrorCode::invalid_input, "asset precision value is out of range: " +
                                                              std::to_string(value) + ", can't be more than " +
                                                              std::to_string(MAX));
    }
    return AssetPrecision{value};
}

namespace precision {
namespace {
double scale(AssetPrecision p)
{
    std::uint32_t s = 1;  // exact as u32 for every precision up to 9
    for (std::uint8_t i = 0; i < p.value(); ++i) s *= 10;
    return static_cast<double>(s);
}
}  // namespace

std::uint64_t amount_to_sats(AssetPrecision p, double amount)
{
    const double r = std::round(amount * scale(p));  // std::round rounds halves away from zero
    if (!(r > 0.0)) return 0;                        // negative, zero and NaN
    // 2^64 as a double; anything at or above it saturates.
    if (r >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(r);
}

double sats_to_amount(std::uint64_t amount, AssetPrecision p) { return static_cast<double>(amount) / scale(p); }

}  // namespace precision
}  // namespace corvanta::common::types
