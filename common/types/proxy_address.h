#pragma once
// The SOCKS5 proxy the trading-server connections go through.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace corvanta::common::types {

/// A resolved socket address (IPv4 or IPv6 plus port) of a SOCKS5 proxy. Built only by parsing.
class ProxyAddress {
public:
    /// The raw socket address, for connect().
    [[nodiscard]] const sockaddr_storage& socket_address() const { return m_addr; }
    [[nodiscard]] bool is_ipv6() const { return m_addr.ss_family == AF_INET6; }
    [[nodiscard]] std::uint16_t port() const;
    /// The address alone, without brackets ("127.0.0.1", "::1").
    [[nodiscard]] std::string host() const;
    /// "address:port", IPv6 in brackets ("[::1]:9050").
    [[nodiscard]] std::string host_port() const;
    /// "socks5://" + address:port, IPv6 in brackets ("socks5://[::1]:9050").
    [[nodiscard]] std::string to_string() const;
    friend bool operator==(const ProxyAddress& a, const ProxyAddress& b);

    /// Internal: wraps an already resolved address.
    [[nodiscard]] static ProxyAddress from_sockaddr(const sockaddr* addr, socklen_t len);

private:
    sockaddr_storage m_addr{};
};

/// Resolves host and port to addresses; the first returned is used. Errors carry the
/// resolver's text. Injectable so tests never touch the system resolver.
using Resolver = std::function<base::Result<ProxyAddress>(const std::string& host, std::uint16_t port)>;

/// The system resolver (getaddrinfo; blocking). No address gives "no addresses returned".
[[nodiscard]] base::Result<ProxyAddress> system_resolve(const std::string& host, std::uint16_t port);

/// Parses "[socks|socks5://]host:port". Errors (invalid_input): "unsupported proxy scheme `x`",
/// "username/password in URI are not supported", "invalid proxy address syntax",
/// "invalid port number", "failed to resolve host: " + resolver error. Blocking when the host
/// is a name (resolver call). Variable time.
[[nodiscard]] base::Result<ProxyAddress> parse_proxy_address(std::string_view text,
                                                             const Resolver& resolve = system_resolve);

/// 127.0.0.1:9050, the usual local Tor proxy.
[[nodiscard]] ProxyAddress default_socks_proxy();

}  // namespace corvanta::common::types
