#pragma once
// Strict UTF-8 checking of texts that come from outside (the UI's C strings, a peer's
// MessagePack strings): overlong forms, surrogates and values past U+10FFFF are refused.

#include <cstddef>
#include <optional>
#include <string_view>

namespace corvanta::base {

/// Position of the first byte that is not part of valid UTF-8, or nullopt when `text` is valid.
[[nodiscard]] std::optional<std::size_t> utf8_error_position(std::string_view text);

}  // namespace corvanta::base
