#pragma once
// AES-256-CBC with PKCS#7 padding, the block mode the PIN server speaks.

#include <span>
#include <string>

#include "base/bytes.h"
#include "base/error.h"
#include "base/secret.h"

namespace corvanta::registry::pin_client {

/// Encrypts `plaintext` (any length) to a ciphertext of the next multiple of 16 bytes.
/// Constant time in: key, plaintext contents.
[[nodiscard]] base::Bytes aes256_cbc_encrypt(const base::Secret<32>& key, std::span<const std::uint8_t, 16> iv,
                                             base::ByteSpan plaintext);

/// Decrypts and strips the padding. Errors (crypto): a length that is not a positive
/// multiple of 16 ("invalid length"), bad padding ("unpad error"). The plaintext is a
/// secret. Constant time in: key; the padding check is not.
[[nodiscard]] base::Result<base::SecretBytes> aes256_cbc_decrypt(const base::Secret<32>& key,
                                                                std::span<const std::uint8_t, 16> iv,
                                                                base::ByteSpan ciphertext);

/// HMAC-SHA256 as a secret value. Constant time in: key, data.
[[nodiscard]] base::Secret<32> hmac_secret(base::ByteSpan key, base::ByteSpan data);

}  // namespace corvanta::registry::pin_client
