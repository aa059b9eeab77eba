#pragma once
// The Green backend's networks and the values of the service the client relies on:
// endpoints, the service's extended key, the login message prefix, the gait path key
// and the error URI of an unknown watch-only user. Build configuration; constant data.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "liquid/crypto/bip32.h"
#include "liquid/tx/network.h"

namespace corvanta::amp {

/// The network byte of the AMP client.
enum class AmpNetwork : std::uint8_t { liquid = 0, liquid_testnet = 1, liquid_regtest = 2 };

/// One row of the network table.
struct NetworkRow {
    std::string_view name;                 ///< "Liquid", "LiquidTestnet", "LiquidRegtest"
    liquid::Network address_params;       ///< Liquid, Liquid Testnet, Elements regtest
    liquid::Bip32Network key_versions;     ///< the versions of extended keys
};
[[nodiscard]] const NetworkRow& network_row(AmpNetwork network);

/// The Green service's root public key and chain code for one deployment.
struct ServiceKey {
    std::array<std::uint8_t, 33> public_key{};
    std::array<std::uint8_t, 32> chain_code{};
    /// The key as an extended public key of depth 0 (only key and chain code take part
    /// in the derivations). Errors: a public key that is not a point.
    [[nodiscard]] base::Result<liquid::ExtendedPublicKey> xpub(liquid::Bip32Network versions) const;
};

/// Where and what the backend of one deployment is.
struct Backend {
    /// "wss://host/v2/ws" (or "ws://..." for a local backend); empty: no backend (the local
    /// regtest network), connecting then only ever ends by its time-out.
    std::string url;
    /// The onion endpoint, used when the proxy is the local Tor proxy; empty: none.
    std::string onion_url;
    ServiceKey service;
};

/// The built-in backend of Liquid and of Liquid Testnet; none for regtest.
[[nodiscard]] std::optional<Backend> default_backend(AmpNetwork network);
/// The service key of the local environments' backend (the Green double).
[[nodiscard]] ServiceKey local_service_key();

/// Fixed texts of the Green protocol.
[[nodiscard]] std::string_view login_message_prefix();
[[nodiscard]] std::string_view gait_path_key();
[[nodiscard]] std::string_view user_not_found_uri();

}  // namespace corvanta::amp
