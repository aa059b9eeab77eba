#pragma once
// Keys derived from wallet secrets by purpose, and authenticated encryption of blobs.
// Blob layout: 12-byte random nonce || AES-256-GCM-SIV ciphertext || 16-byte tag,
// with no associated data.

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/secret.h"

namespace corvanta::common::cipher {

/// HKDF-SHA256 (RFC 5869) with the all-zero salt, `label` as info, 32 bytes out.
/// Constant time in: input_key_material.
[[nodiscard]] base::Secret<32> derive_key(base::ByteSpan input_key_material, std::string_view label);

/// A cipher holding one 32-byte key, which never leaves it. Read-only after
/// creation, so it may be shared between threads.
class Cipher {
public:
    explicit Cipher(base::Secret<32> key) : m_key{std::move(key)} {}

    /// Encrypts under a fresh random nonce. Constant time in: key, plaintext.
    [[nodiscard]] base::Bytes encrypt(base::ByteSpan plaintext) const;

    /// Decrypts a blob made by encrypt(). Nothing for a blob shorter than the nonce,
    /// or one that does not authenticate (wrong key, damaged data); no detail is given.
    [[nodiscard]] std::optional<base::SecretBytes> decrypt(base::ByteSpan blob) const;

private:
    base::Secret<32> m_key;
};

}  // namespace corvanta::common::cipher
