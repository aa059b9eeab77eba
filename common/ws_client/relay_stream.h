#pragma once
// Internal: the relay's WebSocket stream (TLS or plain, directly or through SOCKS5) with the
// control-frame hooks the relay needs (pongs clear the foreground check, close frames end the
// connection with their contents). Lives on the task's strand.
//
// The main connection's stream in common/ws opens its fixed API path only; once it takes the
// path as a parameter, both connections can share one stream.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/system/error_code.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "common/types/proxy_address.h"

namespace corvanta::common::ws_client::detail {

/// Where to connect: from the relay URL.
struct Target {
    bool use_tls = true;
    std::string host;
    std::uint16_t port = 443;
    std::string path = "/";
    std::optional<types::ProxyAddress> proxy;
};

/// Parses "ws://host[:port][/path]" or "wss://...". Errors (invalid_input) name the problem.
[[nodiscard]] base::Result<Target> parse_target(std::string_view url);

/// Kinds of control frame the read side saw.
enum class Control { ping, pong, close };

class RelayStream {
public:
    virtual ~RelayStream() = default;
    /// TCP or SOCKS5, TLS, WebSocket handshake. Errors carry a text.
    virtual boost::asio::awaitable<base::Result<void>> open(Target target) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> read(boost::beast::flat_buffer& buffer,
                                                                   bool& is_text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> write_text(std::string_view text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> ping() = 0;
    /// Called for every control frame; for close, `close_text` is the frame in diagnostic form.
    virtual void on_control(std::function<void(Control kind, std::string close_text)> hook) = 0;
    /// Closes the socket at once; pending operations finish with an error. Idempotent.
    virtual void abort() = 0;
};

[[nodiscard]] std::shared_ptr<RelayStream> make_relay_stream(const boost::asio::any_io_executor& strand, bool use_tls,
                                                             boost::asio::ssl::context& tls);

}  // namespace corvanta::common::ws_client::detail
