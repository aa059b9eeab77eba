#pragma once
// A Jade reached over TCP ("tcp:" and an IPv4 socket address): emulators and tests.

#include <optional>
#include <string_view>

#include "jade/transports/transport.h"

namespace corvanta::jade {

class TcpTransport final : public Transport {
public:
    [[nodiscard]] TransportKind kind() const override { return TransportKind::Tcp; }
    /// A TCP Jade is named, not found: the list is empty, except that the environment
    /// variable CORVANTA_JADE_TCP (an IPv4 socket address on the loopback network, for
    /// tests and demonstrations with a device emulator) adds that one.
    [[nodiscard]] base::Result<std::vector<PortInfo>> ports() const override;
    [[nodiscard]] bool accepts(const std::string& jade_id) const override { return jade_id.starts_with("tcp:"); }
    /// Errors: "invalid IPv4 socket address syntax"; the system's connect error.
    [[nodiscard]] base::Result<std::unique_ptr<Connection>> connect(const std::string& jade_id) const override;
};

struct Ipv4SocketAddress {
    std::uint32_t address = 0;  ///< host order
    std::uint16_t port = 0;
};
/// Dotted-decimal address, ":", decimal port; nothing else.
[[nodiscard]] std::optional<Ipv4SocketAddress> parse_ipv4_socket_address(std::string_view text);

}  // namespace corvanta::jade
