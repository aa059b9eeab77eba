#pragma once
// Base58 and Base58Check (Bitcoin alphabet): extended keys, legacy and blinded addresses.

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"

namespace corvanta::liquid {

/// Base58 text of `data`; each leading zero byte becomes '1'. Variable time: never pass
/// secrets (use base58check_encode_secret).
[[nodiscard]] std::string base58_encode(base::ByteSpan data);
/// Errors: a character outside the alphabet ("invalid base58 character"). Variable time.
[[nodiscard]] base::Result<base::Bytes> base58_decode(std::string_view text);

/// Base58 of payload || first 4 bytes of SHA256d(payload). Variable time.
[[nodiscard]] std::string base58check_encode(base::ByteSpan payload);
/// Errors: as base58_decode, fewer than 4 bytes or a checksum mismatch ("invalid base58 checksum").
/// Variable time.
[[nodiscard]] base::Result<base::Bytes> base58check_decode(std::string_view text);

/// Base58Check of secret data (xprv); intermediate buffers are wiped. Variable time in
/// the data (the text itself is secret; only use it where the user asked to see it).
[[nodiscard]] base::SecretBytes base58check_encode_secret(base::ByteSpan payload);
/// As base58check_decode, into a wiped-on-release buffer.
[[nodiscard]] base::Result<base::SecretBytes> base58check_decode_secret(std::string_view text);

}  // namespace corvanta::liquid
