/*
 * Turns proxy text into a socket address and back into text. Parsing strips the scheme, refuses
 * credentials, then tries an IP literal; only when that fails is the injected resolver called, so
 * literals never block on a lookup. Addresses are stored as raw sockaddr data in network byte
 * order, and the accessors choose the IPv4 or IPv6 view by the stored family.
 */
#include "common/types/proxy_address.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <charconv>
#include <cstring>

namespace corvanta::common::types {
namespace {

base::Error invalid(std::string text) { return base::Error{base::ErrorCode::invalid_input, std::move(text)}; }

// Accepts "a.b.c.d:port" and "[v6]:port" literals only; anything else goes to the resolver.
bool parse_socket_literal(std::string_view text, ProxyAddress& out)
{
    // The last colon separates the port, so "[::1]:9050" splits into "[::1]" and "9050". The host
    // is copied because inet_pton needs a terminated string.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return false;
    std::string host{text.substr(0, colon)};
    const auto port_text = text.substr(colon + 1);
    unsigned port = 0;
    // Five digits at most keep the number within unsigned, so from_chars cannot overflow and the
    // range test below is enough. False is not yet an error: the caller retries the text as a host
    // name.
    if (port_text.empty() || port_text.size() > 5) return false;
    for (char c : port_text)
        if (c < '0' || c > '9') return false;
    std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (port > 65535) return false;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(static_cast<std::uint16_t>(port));
        if (inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &a.sin6_addr) != 1) return false;
        out = ProxyAddress::from_sockaddr(reinterpret_cast<const sockaddr*>(&a), sizeof a);
        return true;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1) return false;
    out = ProxyAddress::from_sockaddr(reinterpret_cast<const sockaddr*>(&a), sizeof a);
    return true;
}

}  // namespace

// Copies at most the size of the storage; bytes beyond len stay zero.
ProxyAddress ProxyAddress::from_sockaddr(const sockaddr* addr, socklen_t len)
{
    ProxyAddress p;
    std::memcpy(&p.m_addr, addr, std::min<std::size_t>(len, sizeof p.m_addr));
    return p;
}

// Any family other than AF_INET6 is read as IPv4, so a default-constructed address reports port 0.
std::uint16_t ProxyAddress::port() const
{
    if (is_ipv6()) return ntohs(reinterpret_cast<const sockaddr_in6*>(&m_addr)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&m_addr)->sin_port);
}

std::string ProxyAddress::host() const
{
    char buf[INET6_ADDRSTRLEN] = {};
    if (is_ipv6()) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&m_addr)->sin6_addr, buf, sizeof buf);
    } else {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&m_addr)->sin_addr, buf, sizeof buf);
    }
    return buf;
}

std::string ProxyAddress::host_port() const
{
    return (is_ipv6() ? "[" + host() + "]" : host()) + ":" + std::to_string(port());
}

std::string ProxyAddress::to_string() const { return "socks5://" + host_port(); }

// Compares family, port and address bytes only; the IPv6 scope id and flow info do not take part.
bool operator==(const ProxyAddress& a, const ProxyAddress& b)
{
    if (a.m_addr.ss_family != b.m_addr.ss_family || a.port() != b.port()) return false;
    if (a.is_ipv6()) {
        return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(&a.m_addr)->sin6_addr,
                           &reinterpret_cast<const sockaddr_in6*>(&b.m_addr)->sin6_addr, 16) == 0;
    }
    return reinterpret_cast<const sockaddr_in*>(&a.m_addr)->sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in*>(&b.m_addr)->sin_addr.s_addr;
}

base::Result<ProxyAddress> system_resolve(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    // Limits the list to stream sockets. The family stays unspecified, so the first result may be
    // IPv4 or IPv6.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const auto port_text = std::to_string(port);
    const int rc = getaddrinfo(host.c_str(), port_text.c_str(), &hints, &res);
    if (rc != 0) return std::unexpected(invalid(gai_strerror(rc)));
    if (res == nullptr) return std::unexpected(invalid("no addresses returned"));
    // The address is copied out before the list that holds it is freed.
    auto out = ProxyAddress::from_sockaddr(res->ai_addr, res->ai_addrlen);
    freeaddrinfo(res);
    return out;
}

base::Result<ProxyAddress> parse_proxy_address(std::string_view text, const Resolver& resolve)
{
    std::string_view scheme;
    std::string_view rest = text;
    // Text without "://" leaves the scheme empty and is accepted as a plain host and port.
    if (const auto pos = text.find("://"); pos != std::string_view::npos) {
        scheme = text.substr(0, pos);
        rest = text.substr(pos + 3);
    }
    if (!scheme.empty() && scheme != "socks" && scheme != "socks5") {
        return std::unexpected(invalid("unsupported proxy scheme `" + std::string{scheme} + "`"));
    }
    // Checked before any host parsing, so credentials get their own error instead of a syntax or
    // resolver one.
    if (rest.find('@') != std::string_view::npos) {
        return std::unexpected(invalid("username/password in URI are not supported"));
    }
    ProxyAddress literal;
    if (parse_socket_literal(rest, literal)) return literal;

    const auto colon = rest.rfind(':');
    // A missing colon or an empty host, as in ":9050", is a syntax error, while "host:" passes
    // here and fails as an invalid port.
    if (colon == std::string_view::npos || colon == 0) return std::unexpected(invalid("invalid proxy address syntax"));
    auto port_text = rest.substr(colon + 1);
    // from_chars takes no plus sign for itself, so one is dropped: "host:+9050" gives 9050, but
    // "host:++9050" is refused by the digit check.
    if (!port_text.empty() && port_text.front() == '+') port_text.remove_prefix(1);
    unsigned port = 0;
    bool digits_only = !port_text.empty();
    for (char c : port_text) digits_only = digits_only && c >= '0' && c <= '9';
    const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (!digits_only || ec != std::errc{} || end != port_text.data() + port_text.size() || port > 65535) {
        return std::unexpected(invalid("invalid port number"));
    }
    auto resolved = resolve(std::string{rest.substr(0, colon)}, static_cast<std::uint16_t>(port));
    // Wraps the resolver's text, so whatever error code the resolver used, the caller gets
    // invalid_input.
    if (!resolved) return std::unexpected(invalid("failed to resolve host: " + resolved.error().text()));
    return resolved;
}

ProxyAddress default_socks_proxy()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Port and address are converted to network byte order, as the accessors expect.
    a.sin_port = htons(9050);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ProxyAddress::from_sockaddr(reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

}  // namespace corvanta::common::types
