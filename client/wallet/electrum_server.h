#pragma once
// Which Electrum server a single-signature wallet talks to, per environment and
// network choice. The local environments always use a server on this machine; tests
// point them at a double with CORVANTA_LOCAL_ELECTRUM_HOST (loopback only) and
// CORVANTA_LOCAL_ELECTRUM_PORT.

#include <cstdint>
#include <string>

#include "base/error.h"
#include "client/env/env.h"

namespace corvanta::client::wallet {

/// The server choice of the network settings.
struct ElectrumServer {
    enum class Kind : std::uint8_t { corvanta, corvanta_cn, blockstream, custom };
    Kind kind = Kind::corvanta;
    std::string host;  ///< custom only
    std::uint16_t port = 0;
    bool use_tls = false;
    friend bool operator==(const ElectrumServer&, const ElectrumServer&) = default;
};

/// Host, port and TLS flag of one server.
struct ElectrumEndpoint {
    std::string host;
    std::uint16_t port = 0;
    bool use_tls = false;
};

/// The server for `env` and `choice`. Local environments: 127.0.0.1 (or the loopback
/// override) with the local port (or its override), plain TCP, whatever the choice
/// except Custom. The regional choice on Liquid Testnet, where no regional server
/// exists, falls back to the product's server. Never fails today; the Result leaves
/// room for refused choices. Reads the environment at every call; variable time.
[[nodiscard]] base::Result<ElectrumEndpoint> electrum_endpoint(env::Env env, const ElectrumServer& choice);

}  // namespace corvanta::client::wallet
