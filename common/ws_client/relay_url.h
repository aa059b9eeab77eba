#pragma once
// Internal: the relay URL ("ws://host[:port][/path]" or "wss://...") as a stream target.

#include <string_view>

#include "base/error.h"
#include "common/ws_stream/stream.h"

namespace corvanta::common::ws_client::detail {

using Target = ws_stream::Target;

/// Parses a relay URL. Errors (invalid_input) name the problem.
[[nodiscard]] base::Result<Target> parse_target(std::string_view url);

}  // namespace corvanta::common::ws_client::detail
