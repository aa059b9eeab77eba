#pragma once
// The main connection to the trading server: one WebSocket (TLS or plain, optionally through
// a SOCKS5 proxy) driven entirely by commands from its owner. It connects only when told to,
// retries failed attempts with back-off, keeps the link alive with pings and reports every
// state change and every parsed frame through a callback. It never reconnects on its own after
// an established link ends: the owner decides.
//
//   auto [commands, hints] = ws::manual::start(io.get_executor(), on_event);
//   commands.send(ws::manual::Connect{"example.org", 443, true, std::nullopt});
//   commands.send(ws::manual::Request{ws::manual::next_request_id(), Request{PingRequest{}}});
//
// Threads: the task runs on the given executor (it makes its own strand, so a multi-thread
// io_context is fine). The senders may be used from any thread. The task never touches the
// owner's state; it only calls the callback. Variable time throughout; frames are never logged whole
// (they can carry a cookie or a token).

#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "api/server_api.h"
#include "common/types/backoff.h"
#include "common/types/proxy_address.h"

namespace corvanta::common::ws::detail {
class Task;
struct CommandLink;
struct HintLink;
}  // namespace corvanta::common::ws::detail

namespace corvanta::common::ws::manual {

/// Logger target of every line the connection writes.
inline constexpr std::string_view MODULE = "corvanta_common::ws::manual";
/// The one path segment under which the server offers its main API.
inline constexpr std::string_view API_PATH = "api";

/// Open a connection to this server, through this SOCKS5 proxy when one is given. Messages
/// naming an address of another network than `address_network` (when given) are dropped as
/// unreadable.
struct Connect {
    std::string host;
    std::uint16_t port = 0;
    bool use_tls = true;
    std::optional<types::ProxyAddress> proxy;
    std::optional<liquid::Network> address_network = std::nullopt;
    friend bool operator==(const Connect&, const Connect&) = default;
};
/// Close the open connection (or abandon the attempts in progress).
struct Disconnect {};
/// Send this request.
struct Request {
    api::server_api::RequestId id;
    api::server_api::Request request;
};
using WsCommand = std::variant<Connect, Disconnect, Request>;

namespace event {
/// A text frame arrived and parsed.
struct Message {
    api::server_api::ResponseMessage message;
};
/// A connection attempt succeeded.
struct Connected {};
/// An established connection ended, for any reason. Follows exactly one Connected.
struct Disconnected {};
}  // namespace event
using WsEvent = std::variant<event::Message, event::Connected, event::Disconnected>;

/// Called on a runtime thread, one event at a time, in order. Must not block.
using EventCallback = std::function<void(WsEvent)>;

/// Time constants and the random source; the defaults are the production values. Tests shrink them.
struct Timings {
    /// Bound for one whole attempt: TCP or SOCKS5, TLS and the WebSocket handshake.
    std::chrono::milliseconds attempt_timeout{std::chrono::seconds{30}};
    /// Period of the ping timer; its first tick is one period after the connection opens.
    std::chrono::milliseconds ping_interval{std::chrono::seconds{30}};
    /// A tick sends a ping when nothing was received for more than this.
    std::chrono::milliseconds ping_after_idle{std::chrono::seconds{30}};
    /// A tick drops the connection when nothing was received for more than this.
    std::chrono::milliseconds ping_timeout{std::chrono::seconds{90}};
    types::Backoff backoff = types::backoff::new_default();
    types::UniformSource uniform = types::thread_uniform;
    /// PEM file of trust anchors for TLS instead of the system store (tests only).
    std::optional<std::string> ca_file;
};

class CommandSender;
class HintSender;

/// Starts the connection task on `executor`, idle. The task is detached; it ends when every
/// CommandSender is gone (or the io_context stops).
[[nodiscard]] std::pair<CommandSender, HintSender> start(const boost::asio::any_io_executor& executor,
                                                         EventCallback callback, Timings timings = {});

/// Sending end for commands. Copyable; when the last copy goes the task ends and the callback
/// is not called again (a call in progress on another thread is waited for; no Disconnected),
/// so it may point into state that goes with the sender. send() never blocks and never fails
/// while the task runs.
class CommandSender {
public:
    void send(WsCommand command) const;

private:
    friend std::pair<CommandSender, HintSender> start(const boost::asio::any_io_executor&, EventCallback, Timings);
    std::shared_ptr<detail::CommandLink> m_link;
};

/// Sending end for reconnect hints ("the network may be back, try now"). A hint cuts the
/// current back-off wait short and restarts the series; it is ignored unless connecting.
class HintSender {
public:
    void send() const;

private:
    friend std::pair<CommandSender, HintSender> start(const boost::asio::any_io_executor&, EventCallback, Timings);
    std::shared_ptr<detail::HintLink> m_link;
};

/// The next value of the process-wide request counter: 1, 2, 3, ... never reused. Thread-safe.
[[nodiscard]] std::int64_t next_request_number();
/// next_request_number() as an integer request id.
[[nodiscard]] api::server_api::RequestId next_request_id();

/// "{scheme}://{host}:{port}/{API_PATH}", scheme "wss" with TLS and "ws" without.
[[nodiscard]] std::string connection_url(const Connect& target);

}  // namespace corvanta::common::ws::manual
