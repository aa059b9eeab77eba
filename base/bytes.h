#pragma once
// Plain byte containers and the lower-case hex form used everywhere on the wire.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace corvanta::base {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Lower-case hex of `data`, in memory order. Variable time: never pass secrets.
[[nodiscard]] std::string to_hex(ByteSpan data);

/// Parses hex of either case. Errors: odd length or a non-hex character
/// ("invalid hex string"). Variable time.
[[nodiscard]] Result<Bytes> from_hex(std::string_view text);

/// Parses exactly N bytes of hex. Errors as from_hex, plus a length mismatch.
template <std::size_t N>
[[nodiscard]] Result<std::array<std::uint8_t, N>> from_hex_fixed(std::string_view text)
{
    if (text.size() != 2 * N) {
        return fail(ErrorCode::invalid_input, "invalid hex length: expected " + std::to_string(2 * N) +
                                                  " characters, got " + std::to_string(text.size()));
    }
    auto bytes = from_hex(text);
    if (!bytes) return std::unexpected(bytes.error());
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = (*bytes)[i];
    return out;
}

/// Bytes of a string, unchanged.
[[nodiscard]] inline ByteSpan as_bytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace corvanta::base
