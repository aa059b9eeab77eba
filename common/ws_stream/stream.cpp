/*
 * Opens and drives one WebSocket client stream, plain or over TLS, behind the Stream interface.
 * open() goes through TCP or a SOCKS5 proxy, then TLS if used, then the WebSocket handshake, and
 * returns the error of the first step that fails. Reads and writes hand back error codes, while
 * control frames arrive through a hook that runs during a read. TLS contexts normally share one
 * system trust store, unless the caller names its own file of anchors.
 */
#include "common/ws_stream/stream.h"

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

#include <cstring>

#include "common/log/log.h"
#include "common/socks5/socks5.h"

namespace corvanta::common::ws_stream {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Makes each operation return its error code in a tuple instead of throwing, hence the auto [ec]
// bindings below.
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

base::Error net_error(std::string_view step, const boost::system::error_code& ec)
{
    return base::Error{base::ErrorCode::network, fmt::format("{}: {}", step, ec.message())};
}

// Copies the generic socket address into the type its family calls for, as reading it through a
// cast pointer would break the aliasing rules. Any family other than AF_INET6 is read as IPv4.
tcp::endpoint proxy_endpoint(const types::ProxyAddress& proxy)
{
    const auto& storage = proxy.socket_address();
    if (storage.ss_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, &storage, sizeof in6);
        asio::ip::address_v6::bytes_type bytes{};
        std::memcpy(bytes.data(), &in6.sin6_addr, bytes.size());
        // The scope id names the interface of a link-local address, which cannot be reached
        // without it.
        return tcp::endpoint{asio::ip::address_v6{bytes, in6.sin6_scope_id}, proxy.port()};
    }
    sockaddr_in in4{};
    std::memcpy(&in4, &storage, sizeof in4);
    return tcp::endpoint{asio::ip::address_v4{ntohl(in4.sin_addr.s_addr)}, proxy.port()};
}

/// Directly (every resolved address in turn) or through the proxy, which resolves the
/// name: a host name never reaches the local resolver when a proxy is set.
asio::awaitable<base::Result<void>> open_tcp(beast::tcp_stream& stream, const Target& target, bool& at_proxy)
{
    at_proxy = false;
    if (target.proxy) {
        // Set before connecting and cleared only after the SOCKS5 handshake succeeds, so it stays
        // true for a failure in either step and is false for a later TLS or WebSocket failure.
        at_proxy = true;
        auto [ec] = co_await stream.async_connect(proxy_endpoint(*target.proxy), use_tuple);
        if (ec) co_return std::unexpected(net_error("proxy connect", ec));
        auto done = co_await socks5::handshake(stream.socket(), target.host, target.port);
        if (done) at_proxy = false;
        co_return done;
    }
    tcp::resolver resolver{stream.get_executor()};
    auto [rec, results] = co_await resolver.async_resolve(target.host, std::to_string(target.port), use_tuple);
    // A name the resolver knows no address for is told apart from a resolver that failed.
    if (rec == asio::error::host_not_found || rec == asio::error::no_data || (!rec && results.empty())) {
        co_return base::fail(base::ErrorCode::network, std::string{NAME_WITHOUT_ADDRESS});
    }
    if (rec) co_return std::unexpected(net_error("resolve", rec));
    auto [ec, endpoint] = co_await stream.async_connect(results, use_tuple);
    (void)endpoint;
    if (ec) co_return std::unexpected(net_error("connect", ec));
    co_return base::Result<void>{};
}

// One implementation for both kinds of connection; Next is the layer under the WebSocket, either
// the bare TCP stream or TLS over it. Callers must keep reads from overlapping one another, and
// writes likewise.
template <class Next>
class WsStream final : public Stream {
public:
    static constexpr bool TLS = !std::is_same_v<Next, beast::tcp_stream>;

    template <class... Args>
    explicit WsStream(Args&&... args) : m_ws{std::forward<Args>(args)...}
    {
    }

    // Takes the target by value, so it lives in the coroutine frame across every wait below.
    asio::awaitable<base::Result<void>> open(Target target) override
    {
        auto opened = co_await open_tcp(beast::get_lowest_layer(m_ws), target, m_failed_at_proxy);
        if (!opened) co_return opened;
        if constexpr (TLS) {
            auto& tls = m_ws.next_layer();
            // The server name travels in the first handshake message, so it must be set before
            // async_handshake.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), target.host.c_str())) {
                co_return base::fail(base::ErrorCode::io, "tls: cannot set the server name");
            }
            tls.set_verify_mode(asio::ssl::verify_peer);
            // A valid chain alone would accept a certificate issued for some other host. The name
            // checked is the target's, also when the connection runs through a proxy.
            tls.set_verify_callback(asio::ssl::host_name_verification{target.host});
            auto [ec] = co_await tls.async_handshake(asio::ssl::stream_base::client, use_tuple);
            if (ec) co_return std::unexpected(net_error("tls handshake", ec));
        }
        // The Host header names the port only when it is not the scheme's default.
        const bool default_port = target.port == (TLS ? 443 : 80);
        // Over TLS, port 443 gives "host" and port 8443 gives "host:8443"; a plain connection to
        // 443 names the port too.
        const std::string host_header = default_port ? target.host : fmt::format("{}:{}", target.host, target.port);
        if (!target.upgrade_headers.empty()) {
            m_ws.set_option(websocket::stream_base::decorator(
                [headers = target.upgrade_headers](websocket::request_type& request) {
                    // Copied before the fields are erased, since the view returned by the request
                    // would dangle afterwards.
                    const std::string key{request[beast::http::field::sec_websocket_key]};
                    // Beast's own fields all go, Host included, so the caller's list has to carry
                    // every header the handshake needs.
                    for (auto it = request.begin(); it != request.end();) it = request.erase(it);
                    for (const auto& [name, value] : headers) {
                        // Beast checks the server's answer against the key it generated, so an
                        // entry with an empty value is filled with that key.
                        request.insert(name, name == "Sec-WebSocket-Key" && value.empty() ? key : value);
                    }
                }));
        }
        const std::string& request_target = target.request_target.empty() ? target.path : target.request_target;
        auto [ec] = co_await m_ws.async_handshake(host_header, request_target, use_tuple);
        if (ec) co_return std::unexpected(net_error("websocket handshake", ec));
        co_return base::Result<void>{};
    }

    asio::awaitable<boost::system::error_code> read(beast::flat_buffer& buffer, bool& is_text) override
    {
        auto [ec, size] = co_await m_ws.async_read(buffer, use_tuple);
        (void)size;
        // Describes the message just read, so it means something only when ec is clear.
        is_text = m_ws.got_text();
        co_return ec;
    }

    asio::awaitable<boost::system::error_code> write_text(std::string_view text) override
    {
        // The mode stays set on the stream from one message to the next, so both write methods set
        // their own each time.
        m_ws.text(true);
        // The buffer only points at the caller's bytes, which must stay alive until the write
        // completes.
        auto [ec, size] = co_await m_ws.async_write(asio::buffer(text.data(), text.size()), use_tuple);
        (void)size;
        co_return ec;
    }

    asio::awaitable<boost::system::error_code> write_binary(std::span<const std::uint8_t> data) override
    {
        m_ws.binary(true);
        auto [ec, size] = co_await m_ws.async_write(asio::buffer(data.data(), data.size()), use_tuple);
        (void)size;
        co_return ec;
    }

    [[nodiscard]] bool failed_at_proxy() const override { return m_failed_at_proxy; }

    asio::awaitable<boost::system::error_code> ping() override
    {
        // Completes once the ping is sent; the answering pong shows up later in the control
        // callback, during a read.
        auto [ec] = co_await m_ws.async_ping({}, use_tuple);
        co_return ec;
    }

    void on_control(std::function<void(Control, const CloseReason&)> hook) override
    {
        m_hook = std::move(hook);
        // Beast calls this only while a read is in progress and answers pings itself, so the hook
        // merely observes.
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
                CloseReason close;
                // A close frame may come without a body, which leaves no code and no text. Code
                // 1000 with an empty text still counts as present.
                close.present = !(reason.code == websocket::close_code::none && reason.reason.empty());
                close.code = static_cast<unsigned>(reason.code);
                // Copied out, because the caller may keep the reason after the callback returns.
                close.reason.assign(reason.reason.data(), reason.reason.size());
                m_hook(Control::close, close);
                return;
            }
            }
        });
    }

    // Ends the connection without a WebSocket close frame or a TLS shutdown, so it need not wait
    // for the peer. Pending socket operations complete with an error, which lets a suspended read
    // or write coroutine finish. The shutdown error is ignored, as the socket may not be
    // connected.
    void abort() override
    {
        boost::system::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_ws).close();
    }

private:
    websocket::stream<Next> m_ws;
    std::function<void(Control, const CloseReason&)> m_hook;
    bool m_failed_at_proxy = false;
};

X509_STORE* system_trust_store()
{
    // Read once for the process: the system's bundle is some 140 certificates, tens of
    // milliseconds to parse (seconds under the sanitizers), and every connection and every
    // reconnection makes a context. OpenSSL locks the store's lookups, so the contexts share
    // it by reference; it is never freed, as a context made during the exit may still take it.
    static X509_STORE* const store = [] {
        X509_STORE* read = X509_STORE_new();
        if (read != nullptr && X509_STORE_set_default_paths(read) != 1) {
            X509_STORE_free(read);
            read = nullptr;
        }
        // The outcome is kept either way: after a failed load this stays null for the process, and
        // each context falls back to loading the default paths itself.
        return read;
    }();
    return store;
}

}  // namespace

boost::asio::ssl::context make_tls_client_context(const std::optional<std::string>& ca_file, std::string_view log_module)
{
    boost::asio::ssl::context tls{boost::asio::ssl::context::tls_client};
    tls.set_verify_mode(boost::asio::ssl::verify_peer);
    boost::system::error_code ec;
    if (ca_file) {
        // The context's own store: anchors meant for one connection are trusted by no other.
        tls.load_verify_file(*ca_file, ec);
    } else if (X509_STORE* shared = system_trust_store(); shared != nullptr) {
        // The set1 form takes a reference of its own, so freeing a context does not free the store
        // the others use.
        SSL_CTX_set1_cert_store(tls.native_handle(), shared);
    } else {
        tls.set_default_verify_paths(ec);
    }
    // A failure is only logged and the context is still returned. With verify_peer set and no
    // anchors loaded, the error then surfaces as a failed TLS handshake.
    if (ec) CORVANTA_LOG(error, log_module, "loading trust anchors failed: {}", ec.message());
    return tls;
}

// The strand becomes the stream's executor, so its operations complete there. The TLS context is
// used only when use_tls is set.
std::shared_ptr<Stream> make_stream(const asio::any_io_executor& strand, bool use_tls, asio::ssl::context& tls)
{
    if (use_tls) return std::make_shared<WsStream<beast::ssl_stream<beast::tcp_stream>>>(strand, tls);
    return std::make_shared<WsStream<beast::tcp_stream>>(strand);
}

}  // namespace corvanta::common::ws_stream
