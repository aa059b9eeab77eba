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

/// The market key: the hardened child m/82604462' of the wallet's master key. Hardened on
/// purpose: the market private key sits in worker memory for the whole session, and an
/// unhardened child's private key together with the master extended public key (which wallet
/// software shares freely, e.g. in descriptors) would give away the master private key.
/// Errors: the 2^-127-likely invalid child. Constant time in: master key.
[[nodiscard]] base::Result<liquid::PrivateKey> derive_market_key(const liquid::ExtendedPrivateKey& master);

/// The text the registration signs: `prefix` (a fixed text the deployment shares with the
/// server) followed directly by the server's challenge. Variable time.
[[nodiscard]] std::string market_login_message(std::string_view prefix, std::string_view challenge);

/// ECDSA (low S, RFC 6979) over the Bitcoin signed-message digest of `message`, as lower-case
/// hex DER. Constant time in: key.
[[nodiscard]] std::string sign_login_message(const liquid::PrivateKey& key, std::string_view message);

}  // namespace corvanta::client::market
