/*
 * Admits only zero and normal doubles into NormalFloat by inspecting their bits, which is what
 * lets its comparison be a strong order.
 */
#include "common/types/normal_float.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/log/panic_handler.h"

namespace corvanta::common::types {

bool is_zero_or_normal(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // The 11 exponent bits sit above the 52 fraction bits; shifting and masking drops the sign, so
    // -0 passes like +0.
    const auto exponent = (bits >> 52) & 0x7ff;
    const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) return false;     // NaN or infinite
    if (exponent == 0) return fraction == 0;  // zero passes, subnormal does not
    return true;
}

base::Result<NormalFloat> NormalFloat::make(double x)
{
    if (is_zero_or_normal(x)) return NormalFloat{x};
    std::string text;
    // Handled apart so the text is the same for every NaN, whatever its sign or payload.
    if (std::isnan(x)) {
        text = "NaN";
    } else {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, x);
        text.assign(buf, res.ptr);
    }
    return base::fail(base::ErrorCode::invalid_input, "invalid float value: " + text);
}

NormalFloat NormalFloat::must(double x)
{
    auto v = make(x);
    if (!v) panic("must not fail");
    return *v;
}

std::strong_ordering operator<=>(NormalFloat a, NormalFloat b)
{
    if (a.m_value < b.m_value) return std::strong_ordering::less;
    if (a.m_value > b.m_value) return std::strong_ordering::greater;
    // With NaN excluded by make, neither less nor greater can only mean equal.
    return std::strong_ordering::equal;
}

}  // namespace corvanta::common::types
