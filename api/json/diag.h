#pragma once
// Diagnostic text forms for log lines (never parsed back): type names and fields in declaration
// order, Option as None / Some(x), texts quoted with escapes, floats in their shortest form.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta::api::json {

/// The fixed mark shown in place of a credential's value.
inline constexpr std::string_view REDACTED = "<redacted>";

/// "\"...\"" with backslash escapes for quote, backslash, \0 \t \r \n and \u{..} for other controls.
void diag_quoted(std::string& out, std::string_view text);
/// Shortest round-trip form with at least one fractional digit (100.0, 0.5); exponent form when
/// the magnitude is below 1e-4 (zero excepted) or at least 1e16 (1e-7, 1.5e16); NaN, inf, -inf.
[[nodiscard]] std::string diag_f64(double v);

}  // namespace corvanta::api::json
