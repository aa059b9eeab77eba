/*
 * Turns "tcp:" ids into open byte links to a Jade over IPv4. The transport's listing and its
 * connect step share one strict address parser, so an id that ports() offers is read back the same
 * way when it is opened. connect() builds the socket, sets a short receive time-out and hands the
 * descriptor to a connection object, which closes it on destruction. From then on, reads tell
 * silence, a closed peer and a system error apart, and callers poll by reading again after an
 * empty result.
 */
#include "jade/transports/tcp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "common/log/log.h"
#include "jade/error_texts.h"

namespace corvanta::jade {
namespace {

constexpr std::string_view MODULE = "corvanta_jade::transports::tcp";

// Reads errno, so it must run before any other call that could change it, such as close().
std::unexpected<base::Error> sys_fail(std::string_view what)
{
    return base::fail(base::ErrorCode::network, fmt::format("{}: {}", what, std::strerror(errno)));
}

std::optional<std::uint32_t> decimal(std::string_view s, std::uint32_t max)
{
    // Five digits are enough for 65535 and cannot overflow 32 bits, so the range check against max
    // below sees the true value.
    if (s.empty() || s.size() > 5) return std::nullopt;
    // A leading zero is refused, so "0" passes but "01" and "00" do not; this leaves one spelling
    // for each number and no doubt about octal.
    if (s.size() > 1 && s.front() == '0') return std::nullopt;
    std::uint32_t v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || v > max) return std::nullopt;
    return v;
}

// Owns the socket descriptor from construction to destruction. Copying is deleted because two
// owners would close the same descriptor twice.
class TcpConnection final : public Connection {
public:
    explicit TcpConnection(int fd) : m_fd{fd} {}
    ~TcpConnection() override { ::close(m_fd); }
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    [[nodiscard]] std::string describe() const override { return fmt::format("TcpConnection {{ stream: fd {} }}", m_fd); }

    base::Result<void> write(base::ByteSpan bytes) override
    {
        CORVANTA_LOG(debug, MODULE, "write: {} bytes", bytes.size());
        std::size_t sent = 0;
        // send() may accept only part of the data, so the loop goes on from the first unsent byte.
        // When an error is returned, some of the bytes may already be on their way.
        while (sent < bytes.size()) {
            // With MSG_NOSIGNAL a closed peer shows up as an EPIPE error here instead of a SIGPIPE
            // that would by default end the process.
            const auto n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                return sys_fail(error_texts::TCP_WRITE);
            }
            sent += static_cast<std::size_t>(n);
        }
        return {};
    }

    base::Result<base::Bytes> read() override
    {
        base::Bytes buf(READ_CHUNK, 0);
        for (;;) {
            const auto n = ::recv(m_fd, buf.data(), buf.size(), 0);
            if (n > 0) {
                buf.resize(static_cast<std::size_t>(n));
                return buf;
            }
            // A closed peer is gone for good: reading it as silence would only end the
            // request by its time-out and keep a dead link for the next one.
            if (n == 0) return base::fail(base::ErrorCode::network, std::string{error_texts::CONNECTION_CLOSED});
            if (errno == EINTR) continue;
            // The receive time-out set in connect() ends a silent recv() with one of these codes.
            // It is reported as an empty success, not a failure. POSIX lets the two values differ,
            // so both are tested.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return base::Bytes{};
            return sys_fail(error_texts::TCP_READ);
        }
    }

private:
    int m_fd;
};

}  // namespace

std::optional<Ipv4SocketAddress> parse_ipv4_socket_address(std::string_view text)
{
    // The last colon splits host from port; a further colon stays in the host and fails the octet
    // checks.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto host = text.substr(0, colon);
    const auto port = decimal(text.substr(colon + 1), 65535);
    if (!port) return std::nullopt;
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        const auto dot = host.find('.');
        // The first three parts must be followed by a dot and the fourth must not contain one, so
        // "1.2.3" and "1.2.3.4.5" both fail here.
        if ((i < 3) != (dot != std::string_view::npos)) return std::nullopt;
        const auto part = i < 3 ? host.substr(0, dot) : host;
        if (part.size() > 3) return std::nullopt;
        const auto octet = decimal(part, 255);
        if (!octet) return std::nullopt;
        address = (address << 8) | *octet;
        if (i < 3) host.remove_prefix(dot + 1);
    }
    return Ipv4SocketAddress{address, static_cast<std::uint16_t>(*port)};
}

base::Result<std::vector<PortInfo>> TcpTransport::ports() const
{
    std::vector<PortInfo> out;
    const char* named = std::getenv("CORVANTA_JADE_TCP");
    if (named == nullptr) return out;
    const auto addr = parse_ipv4_socket_address(named);
    if (!addr || (addr->address >> 24) != 127) {
        CORVANTA_LOG(warn, MODULE, "ignoring CORVANTA_JADE_TCP: not a loopback IPv4 socket address");
        return out;
    }
    const std::string id = std::string{"tcp:"} + named;
    out.push_back(PortInfo{id, id, ""});
    return out;
}

base::Result<std::unique_ptr<Connection>> TcpTransport::connect(const std::string& jade_id) const
{
    CORVANTA_LOG(debug, MODULE, "open Jade port {}", jade_id);
    std::string_view rest{jade_id};
    // Relies on the id having passed accepts(); the prefix is not checked again, and removing four
    // characters from a shorter view is undefined.
    rest.remove_prefix(4);  // "tcp:" once
    const auto addr = parse_ipv4_socket_address(rest);
    if (!addr) return base::fail(base::ErrorCode::invalid_input, "invalid IPv4 socket address syntax");
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return sys_fail("tcp socket failed");
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(addr->port);
    // The parser yields host order, while the socket API wants address and port in network order.
    sa.sin_addr.s_addr = htonl(addr->address);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        // The error text is built before close(), which may overwrite errno.
        auto failure = sys_fail(error_texts::TCP_CONNECT);
        ::close(fd);
        return failure;
    }
    timeval tv{};
    // 1000 microseconds, that is 1 ms. Without a receive time-out, read() would block until the
    // peer sent something or closed the link.
    tv.tv_usec = 1000;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
        auto failure = sys_fail("setting the tcp read time-out failed");
        ::close(fd);
        return failure;
    }
    return std::unique_ptr<Connection>{std::make_unique<TcpConnection>(fd)};
}

}  // namespace corvanta::jade
