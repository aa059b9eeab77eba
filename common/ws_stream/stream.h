#pragma once
// One WebSocket stream, TLS or plain, directly or through a SOCKS5 proxy, behind one
// interface, shared by the trading-server connection and the wallet-connect relay.
// Every call happens on the owning task's strand. Variable time throughout.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/system/error_code.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "base/error.h"
#include "common/types/proxy_address.h"

namespace corvanta::common::ws_stream {

/// The failure of a connection whose host name resolves to no address.
inline constexpr std::string_view NAME_WITHOUT_ADDRESS = "could not resolve to any address";

/// Where to connect. With a proxy the host name goes to the proxy unresolved.
struct Target {
    bool use_tls = true;
    std::string host;
    std::uint16_t port = 443;
    std::string path = "/";
    std::optional<types::ProxyAddress> proxy;
    /// The upgrade request's target; empty: `path`. (A peer may want the absolute URL.)
    std::string request_target{};
    /// When not empty, the upgrade request carries exactly these header fields in this
    /// order; a "Sec-WebSocket-Key" field with an empty value takes the handshake's key.
    std::vector<std::pair<std::string, std::string>> upgrade_headers{};
};

/// Kinds of control frame the read side saw.
enum class Control { ping, pong, close };

/// A close frame's contents; `present` is false for a close frame without payload.
struct CloseReason {
    bool present = false;
    unsigned code = 0;
    std::string reason;
};

class Stream {
public:
    virtual ~Stream() = default;
    /// TCP (every resolved address in turn) or SOCKS5, then TLS (server name sent and
    /// verified), then the WebSocket handshake. Errors carry "<step>: <reason>" texts.
    virtual boost::asio::awaitable<base::Result<void>> open(Target target) = 0;
    /// Reads one message into `buffer`; `is_text` tells its kind.
    virtual boost::asio::awaitable<boost::system::error_code> read(boost::beast::flat_buffer& buffer,
                                                                   bool& is_text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> write_text(std::string_view text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> write_binary(std::span<const std::uint8_t> data) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> ping() = 0;
    /// Called for every control frame the reads see.
    virtual void on_control(std::function<void(Control kind, const CloseReason& close)> hook) = 0;
    /// Whether the last open() failed while reaching the proxy or in the SOCKS5 exchange.
    [[nodiscard]] virtual bool failed_at_proxy() const = 0;
    /// Closes the socket at once; pending operations finish with an error. Idempotent.
    virtual void abort() = 0;
};

/// A TLS client context that verifies peers against `ca_file` when given (tests) or the
/// system trust store, read once and shared by every such context. Trust anchors that do not
/// load are logged under `log_module`; every TLS connection then fails its verification.
[[nodiscard]] boost::asio::ssl::context make_tls_client_context(const std::optional<std::string>& ca_file,
                                                                std::string_view log_module);

/// A fresh, unconnected stream: TLS when `use_tls`, verified against `tls`.
[[nodiscard]] std::shared_ptr<Stream> make_stream(const boost::asio::any_io_executor& strand, bool use_tls,
                                                  boost::asio::ssl::context& tls);

}  // namespace corvanta::common::ws_stream
