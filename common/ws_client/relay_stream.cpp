#include "common/ws_client/relay_stream.h"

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

#include <charconv>
#include <cstring>

#include "common/socks5/socks5.h"

namespace corvanta::common::ws_client::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

base::Error net_error(std::string_view step, const boost::system::error_code& ec)
{
    return base::Error{base::ErrorCode::network, fmt::format("{}: {}", step, ec.message())};
}

tcp::endpoint proxy_endpoint(const types::ProxyAddress& proxy)
{
    const auto& storage = proxy.socket_address();
    if (storage.ss_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, &storage, sizeof in6);
        asio::ip::address_v6::bytes_type bytes{};
        std::memcpy(bytes.data(), &in6.sin6_addr, bytes.size());
        return tcp::endpoint{asio::ip::address_v6{bytes, in6.sin6_scope_id}, proxy.port()};
    }
    sockaddr_in in4{};
    std::memcpy(&in4, &storage, sizeof in4);
    return tcp::endpoint{asio::ip::address_v4{ntohl(in4.sin_addr.s_addr)}, proxy.port()};
}

/// Directly (every resolved address in turn) or through the proxy, which resolves the name.
asio::awaitable<base::Result<void>> open_tcp(beast::tcp_stream& stream, const Target& target)
{
    if (target.proxy) {
        auto [ec] = co_await stream.async_connect(proxy_endpoint(*target.proxy), use_tuple);
        if (ec) co_return std::unexpected(net_error("proxy connect", ec));
        co_return co_await socks5::handshake(stream.socket(), target.host, target.port);
    }
    tcp::resolver resolver{stream.get_executor()};
    auto [rec, results] = co_await resolver.async_resolve(target.host, std::to_string(target.port), use_tuple);
    if (rec) co_return std::unexpected(net_error("resolve", rec));
    if (results.empty()) co_return base::fail(base::ErrorCode::network, "resolve: no addresses returned");
    auto [ec, endpoint] = co_await stream.async_connect(results, use_tuple);
    (void)endpoint;
    if (ec) co_return std::unexpected(net_error("connect", ec));
    co_return base::Result<void>{};
}

template <class Next>
class Stream final : public RelayStream {
public:
    template <class... Args>
    explicit Stream(Args&&... args) : m_ws{std::forward<Args>(args)...}
    {
    }

    asio::awaitable<base::Result<void>> open(Target target) override
    {
        auto opened = co_await open_tcp(beast::get_lowest_layer(m_ws), target);
        if (!opened) co_return opened;
        if constexpr (!std::is_same_v<Next, beast::tcp_stream>) {
            auto& tls = m_ws.next_layer();
            if (!SSL_set_tlsext_host_name(tls.native_handle(), target.host.c_str())) {
                co_return base::fail(base::ErrorCode::io, "tls: cannot set the server name");
            }
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification{target.host});
            auto [ec] = co_await tls.async_handshake(asio::ssl::stream_base::client, use_tuple);
            if (ec) co_return std::unexpected(net_error("tls handshake", ec));
        }
        const bool default_port = target.port == (std::is_same_v<Next, beast::tcp_stream> ? 80 : 443);
        const std::string host_header =
            default_port ? target.host : fmt::format("{}:{}", target.host, target.port);
        auto [ec] = co_await m_ws.async_handshake(host_header, target.path, use_tuple);
        if (ec) co_return std::unexpected(net_error("websocket handshake", ec));
        co_return base::Result<void>{};
    }

    asio::awaitable<boost::system::error_code> read(beast::flat_buffer& buffer, bool& is_text) override
    {
        auto [ec, size] = co_await m_ws.async_read(buffer, use_tuple);
        (void)size;
        is_text = m_ws.got_text();
        co_return ec;
    }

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

    void on_control(std::function<void(Control, std::string)> hook) override
    {
        m_hook = std::move(hook);
        m_ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (!m_hook) return;
            switch (kind) {
            case websocket::frame_type::ping:
                m_hook(Control::ping, {});
                return;
            case websocket::frame_type::pong:
                m_hook(Control::pong, {});
                return;
            case websocket::frame_type::close: {
                const auto& reason = m_ws.reason();
                if (reason.code == websocket::close_code::none && reason.reason.empty()) {
                    m_hook(Control::close, "None");
                } else {
                    m_hook(Control::close, fmt::format("Some(CloseFrame {{ code: {}, reason: {:?} }})",
                                                       static_cast<unsigned>(reason.code),
                                                       std::string_view{reason.reason.data(), reason.reason.size()}));
                }
                return;
            }
            }
        });
    }

    void abort() override
    {
        boost::system::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_ws).close();
    }

private:
    websocket::stream<Next> m_ws;
    std::function<void(Control, std::string)> m_hook;
};

}  // namespace

base::Result<Target> parse_target(std::string_view url)
{
    Target target;
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return base::fail(base::ErrorCode::invalid_input, "relay url has no scheme");
    const auto scheme = url.substr(0, scheme_end);
    if (scheme == "wss") {
        target.use_tls = true;
        target.port = 443;
    } else if (scheme == "ws") {
        target.use_tls = false;
        target.port = 80;
    } else {
        return base::fail(base::ErrorCode::invalid_input, fmt::format("unsupported relay url scheme `{}`", scheme));
    }
    auto rest = url.substr(scheme_end + 3);
    const auto path_start = rest.find('/');
    auto authority = rest.substr(0, path_start);
    target.path = path_start == std::string_view::npos ? "/" : std::string{rest.substr(path_start)};
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return base::fail(base::ErrorCode::invalid_input, "relay url has a bad host");
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return base::fail(base::ErrorCode::invalid_input, "relay url has a bad host");
            port = authority.substr(close + 2);
        }
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return base::fail(base::ErrorCode::invalid_input, "relay url has no host");
    target.host = std::string{host};
    if (!port.empty()) {
        std::uint16_t value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (ec != std::errc{} || end != port.data() + port.size() || value == 0) {
            return base::fail(base::ErrorCode::invalid_input, "relay url has a bad port");
        }
        target.port = value;
    }
    return target;
}

std::shared_ptr<RelayStream> make_relay_stream(const asio::any_io_executor& strand, bool use_tls,
                                               asio::ssl::context& tls)
{
    if (use_tls) return std::make_shared<Stream<beast::ssl_stream<beast::tcp_stream>>>(strand, tls);
    return std::make_shared<Stream<beast::tcp_stream>>(strand);
}

}  // namespace corvanta::common::ws_client::detail
