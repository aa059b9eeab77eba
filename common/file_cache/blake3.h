#pragma once

#include <array>
#include <cstdint>

#include "base/bytes.h"

namespace corvanta::common::file_cache {

/// BLAKE3 hash, 32 bytes. Variable time in the length only.
[[nodiscard]] std::array<std::uint8_t, 32> blake3(base::ByteSpan data);

}  // namespace corvanta::common::file_cache
