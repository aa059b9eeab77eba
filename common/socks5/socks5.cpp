/*
 * Performs the client side of a SOCKS5 CONNECT without authentication on a socket already
 * connected to the proxy. Plain functions build the outgoing messages and check the replies
 * without doing any I/O, and the handshake coroutine strings them together: greeting, method
 * reply, request, reply head, reply tail. handshake_blocking drives that coroutine to its end
 * under a time limit for callers that are not coroutines.
 */
#include "common/socks5/socks5.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <optional>
#include <string>

namespace corvanta::common::socks5 {
namespace {

namespace asio = boost::asio;

constexpr std::uint8_t VERSION = 0x05;
constexpr std::uint8_t NO_AUTH = 0x00;
constexpr std::uint8_t NO_ACCEPTABLE_METHOD = 0xff;
constexpr std::uint8_t CMD_CONNECT = 0x01;
constexpr std::uint8_t ATYP_IPV4 = 0x01;
constexpr std::uint8_t ATYP_DOMAIN = 0x03;
constexpr std::uint8_t ATYP_IPV6 = 0x04;

std::unexpected<base::Error> socks_error(std::string text)
{
    return base::fail(base::ErrorCode::network, "socks5: " + std::move(text));
}

const char* reply_reason(std::uint8_t code)
{
    switch (code) {
    case 0x01: return "general SOCKS server failure";
    case 0x02: return "connection not allowed by ruleset";
    case 0x03: return "network unreachable";
    case 0x04: return "host unreachable";
    case 0x05: return "connection refused";
    case 0x06: return "TTL expired";
    case 0x07: return "command not supported";
    case 0x08: return "address type not supported";
    default: return "unknown failure";
    }
}

// Wraps transport failures, so they read differently from a refusal the proxy itself reported.
std::unexpected<base::Error> io_error(const boost::system::error_code& ec)
{
    return socks_error("proxy connection failed: " + ec.message());
}

}  // namespace

// Version, number of methods offered, and the single method.
base::Bytes greeting() { return {VERSION, 1, NO_AUTH}; }

base::Result<void> check_method_reply(std::span<const std::uint8_t, 2> reply)
{
    if (reply[0] != VERSION) return socks_error("malformed reply from proxy");
    // Only one method was offered, so any other choice is refused, including the explicit
    // rejection code.
    if (reply[1] == NO_ACCEPTABLE_METHOD || reply[1] != NO_AUTH)
        return socks_error("proxy accepts no unauthenticated method");
    return {};
}

// Picks the address form from the host text: an IP literal is sent as raw bytes, anything else as
// a length-prefixed name for the proxy to resolve. Host "abc" with port 443 becomes 05 01 00 03 03
// 61 62 63 01 BB.
base::Result<base::Bytes> connect_request(std::string_view host, std::uint16_t port)
{
    base::Bytes out{VERSION, CMD_CONNECT, 0x00};
    boost::system::error_code ec;
    // Brackets are how IPv6 literals travel in URLs; the proxy wants the bare address.
    std::string_view bare = host;
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    // The overload with an error code reports a failed parse through ec instead of throwing, as an
    // ordinary host name is expected to fail here.
    const auto address = asio::ip::make_address(std::string{bare}, ec);
    if (!ec && address.is_v4()) {
        out.push_back(ATYP_IPV4);
        const auto b = address.to_v4().to_bytes();
        out.insert(out.end(), b.begin(), b.end());
    } else if (!ec && address.is_v6()) {
        out.push_back(ATYP_IPV6);
        const auto b = address.to_v6().to_bytes();
        out.insert(out.end(), b.begin(), b.end());
    } else {
        if (host.empty()) return socks_error("empty host name");
        // The length travels in a single byte, so a longer name would be cut by the cast below.
        if (host.size() > 255) return socks_error("host name longer than 255 bytes");
        out.push_back(ATYP_DOMAIN);
        out.push_back(static_cast<std::uint8_t>(host.size()));
        out.insert(out.end(), host.begin(), host.end());
    }
    // The port goes high byte first: 443 is 0x01BB, sent as 1 and 187.
    out.push_back(static_cast<std::uint8_t>(port >> 8));
    out.push_back(static_cast<std::uint8_t>(port & 0xff));
    return out;
}

// Returns how many bytes of the reply are still unread. The fifth byte already belongs to the
// address, so IPv4 leaves 3 + 2 port bytes = 5 and IPv6 leaves 17. For a domain that byte is the
// length, so up to 255 + 2 = 257 remain.
base::Result<std::size_t> check_connect_reply_head(std::span<const std::uint8_t, 5> head)
{
    if (head[0] != VERSION || head[2] != 0x00) return socks_error("malformed reply from proxy");
    // A refusal is reported before the address type is looked at, so its reason is not hidden by
    // an unusual address field.
    if (head[1] != 0x00) return socks_error(reply_reason(head[1]));
    // The head holds the address type and, for a domain, its length byte.
    switch (head[3]) {
    case ATYP_IPV4: return std::size_t{4 - 1 + 2};
    case ATYP_IPV6: return std::size_t{16 - 1 + 2};
    case ATYP_DOMAIN: return std::size_t{head[4]} + 2;
    default: return socks_error("malformed reply from proxy");
    }
}

// The socket and the host text are not copied, so both must outlive the coroutine.
asio::awaitable<base::Result<void>> handshake(asio::ip::tcp::socket& socket, std::string_view host, std::uint16_t port)
{
    // Built before anything is sent, so an unusable host fails without touching the socket.
    auto request = connect_request(host, port);
    if (!request) co_return std::unexpected(request.error());
    boost::system::error_code ec;
    // Kept in a named local because asio::buffer only points at the bytes, which must stay alive
    // while the write is suspended.
    const auto hello = greeting();
    co_await asio::async_write(socket, asio::buffer(hello), asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return io_error(ec);
    std::array<std::uint8_t, 2> method{};
    // async_read completes only once the buffer is full; a proxy that closes early shows up as an
    // error in ec.
    co_await asio::async_read(socket, asio::buffer(method), asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return io_error(ec);
    if (auto ok = check_method_reply(method); !ok) co_return ok;
    co_await asio::async_write(socket, asio::buffer(*request), asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return io_error(ec);
    std::array<std::uint8_t, 5> head{};
    co_await asio::async_read(socket, asio::buffer(head), asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return io_error(ec);
    const auto rest = check_connect_reply_head(head);
    if (!rest) co_return std::unexpected(rest.error());
    // Sized for the longest remainder check_connect_reply_head can return.
    std::array<std::uint8_t, 257> tail{};
    // Reads exactly the rest of the reply and discards it. Reading less would leave reply bytes in
    // front of the tunnelled data, and asking for more could wait for or swallow data of the
    // tunnel.
    co_await asio::async_read(socket, asio::buffer(tail.data(), *rest), asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return io_error(ec);
    co_return base::Result<void>{};
}

base::Result<void> handshake_blocking(asio::ip::tcp::socket& socket, std::string_view host, std::uint16_t port,
                                      std::chrono::milliseconds timeout)
{
    // Asio's blocking reads ignore socket time-outs, so the exchange runs as the
    // coroutine on the socket's own context, bounded by run_for().
    auto& io = static_cast<asio::io_context&>(socket.get_executor().context());
    // Stays empty until the coroutine finishes, which is how a time-out is told from a completed
    // handshake, successful or not.
    std::optional<base::Result<void>> result;
    asio::co_spawn(
        io, [&]() -> asio::awaitable<void> { result = co_await handshake(socket, host, port); }, asio::detached);
    // A context that has already run out of work stays stopped, and run_for() would return at once
    // without this.
    io.restart();
    io.run_for(timeout);
    if (!result) {
        boost::system::error_code ignored;
        // Closing cancels the pending read or write, so the coroutine resumes with an error and
        // ends. It holds references to this function's locals and must not outlive them. Failures
        // that the handshake itself reports leave the socket open.
        socket.close(ignored);
        io.restart();
        io.run();  // let the cancelled coroutine finish before its frame's references die
        return socks_error("proxy did not answer in time");
    }
    return *result;
}

}  // namespace corvanta::common::socks5
