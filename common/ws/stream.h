#pragma once
// Internal to the connection: one WebSocket stream, TLS or plain, behind one interface so the
// connection task does not care which. Every object here lives on the task's strand.

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/system/error_code.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "common/ws/manual.h"

namespace corvanta::common::ws::detail {

using Strand = boost::asio::strand<boost::asio::any_io_executor>;

/// What the read side saw besides data frames: close frames and pings/pongs count as traffic.
struct ControlHooks {
    std::function<void()> on_any_frame;
    /// Close reason text and code, or code 0 and an empty reason when the frame had no payload.
    std::function<void(std::string_view reason, unsigned code)> on_close;
};

class Stream {
public:
    virtual ~Stream() = default;
    /// Runs the whole attempt: TCP or SOCKS5, TLS, WebSocket handshake. Errors carry a text.
    virtual boost::asio::awaitable<base::Result<void>> open(manual::Connect target) = 0;
    /// Reads one message into `buffer`; `is_text` tells its kind.
    virtual boost::asio::awaitable<boost::system::error_code> read(boost::beast::flat_buffer& buffer,
                                                                   bool& is_text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> write_text(std::string_view text) = 0;
    virtual boost::asio::awaitable<boost::system::error_code> ping() = 0;
    virtual void set_hooks(ControlHooks hooks) = 0;
    /// Closes the socket at once; pending operations finish with an error. Idempotent.
    virtual void abort() = 0;
};

/// A fresh, unconnected stream: TLS when `target.use_tls` (verified against `tls`).
[[nodiscard]] std::shared_ptr<Stream> make_stream(const Strand& strand, bool use_tls,
                                                  boost::asio::ssl::context& tls);

}  // namespace corvanta::common::ws::detail
