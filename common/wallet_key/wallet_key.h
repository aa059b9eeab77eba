#pragma once
// The wallet's identity on the trading server's wallet-connect relay: a key pair
// derived deterministically per network from wallet key material, and the
// signature that proves it at login.

#include <span>
#include <string_view>

#include "base/error.h"
#include "liquid/crypto/keys.h"
#include "liquid/tx/network.h"

namespace corvanta::common::wallet_key {

/// The login text is this prefix followed by the server's nonce text. The relay
/// server checks signatures over the same text.
inline constexpr std::string_view LOGIN_PREFIX = "Corvanta wallet login: ";
static_assert(LOGIN_PREFIX.size() == 23);

/// Derives the key pair of `network` from 32 bytes of wallet key material.
/// Only the Elements networks are meaningful; a Bitcoin network is a programming
/// error and panics, as does the (practically impossible) invalid secret key.
/// Constant time in: material.
[[nodiscard]] liquid::PrivateKey derive(std::span<const std::uint8_t, 32> material, liquid::Network network);

/// BIP340 signature over the SHA-256 of LOGIN_PREFIX + nonce, with fresh
/// auxiliary randomness. Errors only when the OS random source fails.
/// Constant time in: key.
[[nodiscard]] base::Result<liquid::SchnorrSignature> login_signature(const liquid::PrivateKey& key,
                                                                     std::string_view nonce);

/// The digest login_signature signs; the relay verifies against it.
[[nodiscard]] liquid::Digest32 login_digest(std::string_view nonce);

}  // namespace corvanta::common::wallet_key
