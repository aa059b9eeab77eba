#pragma once
// Base64 (standard alphabet, padded, canonical) and lower-case hex text forms.

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"

namespace corvanta::common::types {

/// RFC 4648 standard alphabet, always padded. Variable time: never pass secrets.
[[nodiscard]] std::string base64_encode(base::ByteSpan data);

/// Requires canonical padding and zero unused bits. Errors (invalid_input):
/// "Invalid symbol {c}, offset {i}." / "Invalid padding" / "Invalid last symbol {c}, offset {i}."
/// / "Invalid input length". Variable time.
[[nodiscard]] base::Result<base::Bytes> base64_decode(std::string_view text);

/// Two lower-case digits per byte, in byte order.
[[nodiscard]] inline std::string lower_hex(base::ByteSpan data) { return base::to_hex(data); }

}  // namespace corvanta::common::types
