#pragma once
// The market key: the key that registers the client's market account and signs its order-book
// events.

#include <string>
#include <string_view>

#include "base/error.h"
#include "liquid/crypto/bip32.h"
#include "liquid/crypto/keys.h"

namespace corvanta::client::market {

/// Index of the market key below the wallet's master key.
inline constexpr std::uint32_t MARKET_KEY_INDEX = 82604462;

/// The market key: the unhardened child m/82604462 of the wallet's master key. The trading
/// server knows a market account by this key's public key, and a Jade derives the same child,
/// so a wallet restored anywhere finds its account, orders and history again. Being unhardened,
/// this key together with the master extended public key would give away the master private
/// key: the master extended public key is never sent anywhere (the registry cache has a key of
/// its own for that reason). Errors: the 2^-127-likely invalid child. Constant time in: master key.
[[nodiscard]] base::Result<liquid::PrivateKey> derive_market_key(const liquid::ExtendedPrivateKey& master);

/// The text the registration signs: `prefix` (a fixed text the deployment shares with the
/// server) followed directly by the server's challenge. Variable time.
[[nodiscard]] std::string market_login_message(std::string_view prefix, std::string_view challenge);

/// ECDSA (low S, RFC 6979) over the Bitcoin signed-message digest of `message`, as lower-case
/// hex DER. Constant time in: key.
[[nodiscard]] std::string sign_login_message(const liquid::PrivateKey& key, std::string_view message);

}  // namespace corvanta::client::market
