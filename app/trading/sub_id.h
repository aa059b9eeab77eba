#pragma once
// Client sub-ids of quote requests: each request gets a fresh id, so that quotes of a
// replaced or stopped request are told apart from the current one.

#include <cstdint>

namespace corvanta::app::trading {

/// A fresh client sub-id, uniform in [0, 2^63), from the operating system's random
/// source. The id is no secret; it only has to differ from the previous request's.
/// Falls back to a time-seeded generator if the source fails (it does not on Linux).
/// Any thread. Variable time.
[[nodiscard]] std::int64_t randomSubId();

}  // namespace corvanta::app::trading
