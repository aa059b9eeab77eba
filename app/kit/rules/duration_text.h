#pragma once
// Short text of a duration, as the trading views show an order's remaining lifetime.
// Pure function, any thread.

#include <chrono>
#include <string>

namespace corvanta::app::kit::rules {

/// Whole units, each truncated toward zero: "0s" under a second; "1d 1h" with days;
/// "1h 1m" with hours; "59s" under a minute; else "1m 1s". A negative duration has no
/// positive unit and reads in seconds: -2 h gives "-7200s".
[[nodiscard]] std::string toStringCustom(std::chrono::milliseconds duration);

}  // namespace corvanta::app::kit::rules
