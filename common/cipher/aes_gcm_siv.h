#pragma once
// AES-256-GCM-SIV (RFC 8452), nonce-misuse-resistant authenticated encryption.
// No Debian library ships it, so it is built here on OpenSSL's AES block cipher.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/bytes.h"
#include "base/secret.h"

namespace corvanta::common::cipher {

inline constexpr std::size_t GCM_SIV_NONCE_SIZE = 12;
inline constexpr std::size_t GCM_SIV_TAG_SIZE = 16;

/// Encrypts `plaintext` under `key` and `nonce`, authenticating `aad`.
/// Returns ciphertext followed by the 16-byte tag.
/// Constant time in: key, plaintext. Variable time in the lengths.
[[nodiscard]] base::Bytes aes256_gcm_siv_seal(const base::Secret<32>& key,
                                              std::span<const std::uint8_t, GCM_SIV_NONCE_SIZE> nonce,
                                              base::ByteSpan plaintext, base::ByteSpan aad = {});

/// Decrypts ciphertext||tag. Returns nothing when the input is shorter than a tag or
/// the tag does not authenticate (no detail, by design). The plaintext is a secret
/// when the caller's data is.
/// Constant time in: key, plaintext, tag comparison.
[[nodiscard]] std::optional<base::SecretBytes> aes256_gcm_siv_open(const base::Secret<32>& key,
                                                                   std::span<const std::uint8_t, GCM_SIV_NONCE_SIZE> nonce,
                                                                   base::ByteSpan sealed, base::ByteSpan aad = {});

}  // namespace corvanta::common::cipher
