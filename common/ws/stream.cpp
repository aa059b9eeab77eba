/*
 * Opens one WebSocket to a server, over TLS or plain TCP and directly or through a SOCKS5 proxy,
 * then carries its reads, text writes and pings. A caller picks the transport through make_stream,
 * and open() must succeed before the other I/O calls are of use. open() builds the layers from the
 * bottom up: TCP, TLS where there is one, then the WebSocket upgrade, stopping at the first
 * failure. Failures come back as values, a base::Error from open() and a plain error code from the
 * rest.
 */
#include "common/ws/stream.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>
#include <openssl/ssl.h>

#include <optional>

#include "common/socks5/socks5.h"

namespace corvanta::common::ws::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Awaited calls return their error code inside a tuple; with use_awaitable alone a failure would
// be thrown as an exception.
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

// The step name leads the text, so a refused proxy reads "proxy connect: ..." and a refused server
// "connect: ...".
base::Error net_error(std::string_view step, const boost::system::error_code& ec)
{
    return base::Error{base::ErrorCode::network, fmt::format("{}: {}", step, ec.message())};
}

/// Connects the TCP layer directly (every resolved address in turn) or to the proxy and
/// through it. Names are resolved by the proxy when there is one, never locally.
asio::awaitable<base::Result<void>> open_tcp(beast::tcp_stream& stream, const manual::Connect& target)
{
    if (target.proxy) {
        const auto& storage = target.proxy->socket_address();
        tcp::endpoint endpoint;
        if (storage.ss_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&storage);
            // Both sides hold the IPv6 address in network byte order, so the bytes are copied
            // unswapped. The scope id goes along because a link-local address is ambiguous without
            // it.
            asio::ip::address_v6::bytes_type bytes{};
            std::memcpy(bytes.data(), &in6->sin6_addr, bytes.size());
            endpoint = tcp::endpoint{asio::ip::address_v6{bytes, in6->sin6_scope_id}, target.proxy->port()};
        } else {
            const auto* in4 = reinterpret_cast<const sockaddr_in*>(&storage);
            endpoint = tcp::endpoint{asio::ip::address_v4{ntohl(in4->sin_addr.s_addr)}, target.proxy->port()};
        }
        auto [ec] = co_await stream.async_connect(endpoint, use_tuple);
        if (ec) co_return std::unexpected(net_error("proxy connect", ec));
        // The host goes to the proxy as text. Once this succeeds the same socket leads to the
        // target, so the later layers need not know about the proxy.
        co_return co_await socks5::handshake(stream.socket(), target.host, target.port);
    }
    tcp::resolver resolver{stream.get_executor()};
    auto [rec, results] = co_await resolver.async_resolve(target.host, std::to_string(target.port), use_tuple);
    if (rec) co_return std::unexpected(net_error("resolve", rec));
    if (results.empty()) co_return base::fail(base::ErrorCode::network, "resolve: no addresses returned");
    auto [ec, endpoint] = co_await stream.async_connect(results, use_tuple);
    if (ec) co_return std::unexpected(net_error("connect", ec));
    co_return base::Result<void>{};
}

template <class Next>
class WsStream final : public Stream {
public:
    // The arguments pass down through the layers: the strand reaches the TCP stream, and the TLS
    // variant also takes the context.
    template <class... Args>
    explicit WsStream(Args&&... args) : m_ws{std::forward<Args>(args)...}
    {
    }

    // `target` is taken by value so that the coroutine owns it across every suspension; open_tcp
    // only borrows it.
    asio::awaitable<base::Result<void>> open(manual::Connect target) override
    {
        auto& tcp_layer = beast::get_lowest_layer(m_ws);
        auto opened = co_await open_tcp(tcp_layer, target);
        if (!opened) co_return opened;
        // Discarded at compile time for the plain stream, whose next layer is the TCP stream and
        // has no TLS handle.
        if constexpr (!std::is_same_v<Next, beast::tcp_stream>) {
            auto& tls = m_ws.next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), target.host.c_str())) {
                co_return base::fail(base::ErrorCode::io, "tls: cannot set the server name");
            }
            tls.set_verify_mode(asio::ssl::verify_peer);
            // Set before the handshake, which is when the certificate is checked. The name
            // compared is the target's, even when a proxy carries the connection.
            tls.set_verify_callback(asio::ssl::host_name_verification{target.host});
            auto [ec] = co_await tls.async_handshake(asio::ssl::stream_base::client, use_tuple);
            if (ec) co_return std::unexpected(net_error("tls handshake", ec));
        }
        m_ws.set_option(websocket::stream_base::decorator([](websocket::request_type&) {}));
        // For example.org and port 443 the upgrade request asks for "/api" with the Host value
        // "example.org:443".
        const std::string host_header = fmt::format("{}:{}", target.host, target.port);
        auto [ec] = co_await m_ws.async_handshake(host_header, fmt::format("/{}", manual::API_PATH), use_tuple);
        if (ec) co_return std::unexpected(net_error("websocket handshake", ec));
        co_return base::Result<void>{};
    }

    asio::awaitable<boost::system::error_code> read(beast::flat_buffer& buffer, bool& is_text) override
    {
        // Completes on a whole message, joining its fragments, and appends to `buffer`, so the
        // caller must consume the previous message first. Control frames are handled during this
        // call too, which is when the hooks run.
        auto [ec, size] = co_await m_ws.async_read(buffer, use_tuple);
        (void)size;
        is_text = m_ws.got_text();
        co_return ec;
    }

    // `text` is only a view: its bytes must stay alive until the write completes. Beast allows one
    // outstanding write at a time, so callers must await each before starting the next.
    asio::awaitable<boost::system::error_code> write_text(std::string_view text) override
    {
        m_ws.text(true);
        auto [ec, size] = co_await m_ws.async_write(asio::buffer(text.data(), text.size()), use_tuple);
        (void)size;
        co_return ec;
    }

    asio::awaitable<boost::system::error_code> ping() override
    {
        auto [ec] = co_await m_ws.async_ping({}, use_tuple);
        co_return ec;
    }

    void set_hooks(ControlHooks hooks) override
    {
        m_hooks = std::move(hooks);
        // Beast copies this callback into m_ws, a member of this object, so the captured `this`
        // stays valid as long as the callback can run.
        m_ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (m_hooks.on_any_frame) m_hooks.on_any_frame();
            if (kind == websocket::frame_type::close && m_hooks.on_close) {
                const auto& reason = m_ws.reason();
                m_hooks.on_close(std::string_view{reason.reason.data(), reason.reason.size()},
                                 static_cast<unsigned>(reason.code));
            }
        });
    }

    void abort() override
    {
        // Shutdown fails on a socket that is not connected, for example on a second call; that is
        // expected here and the close follows regardless. No WebSocket close frame is sent.
        boost::system::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_ws).close();
    }

private:
    websocket::stream<Next> m_ws;
    ControlHooks m_hooks;
};

}  // namespace

std::shared_ptr<Stream> make_stream(const Strand& strand, bool use_tls, asio::ssl::context& tls)
{
    if (use_tls) return std::make_shared<WsStream<beast::ssl_stream<beast::tcp_stream>>>(strand, tls);
    return std::make_shared<WsStream<beast::tcp_stream>>(strand);
}

}  // namespace corvanta::common::ws::detail
