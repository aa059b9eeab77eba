#pragma once
// The wallet-connect relay connection: one WebSocket to a fixed URL, opened only while the app
// is in the foreground, reopened after every loss (with back-off), pinged when quiet and
// checked at once when the app comes back to the foreground. It moves text frames both ways
// and knows nothing of their meaning.
//
//   auto client = ws_client::start(url, io.get_executor(), on_event, {.proxy = proxy});
//   ws_client::set_active(client, app_in_foreground);
//   ws_client::send(client, ws_client::command::ConnectAck{});   // after each Connected
//
// Threads: the task runs on its own strand of the given executor; the WsClient may be used
// from any thread. The task never touches the owner's state; it only calls the callback.

#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/types/backoff.h"
#include "common/types/proxy_address.h"
#include "common/ws_client/events.h"
#include "common/ws_stream/clock.h"

namespace corvanta::common::ws_client {

/// Logger target of every line the relay connection writes.
inline constexpr std::string_view MODULE = "corvanta_common::ws_client";

/// Called on a runtime thread, one event at a time, in order. Must not block.
using EventCallback = std::function<void(Event)>;

/// Options; the time values are the production ones, tests shrink them.
struct Options {
    /// The user's SOCKS5 proxy; the relay goes through it like the main connection.
    std::optional<types::ProxyAddress> proxy;
    /// Bound for one whole attempt: TCP or SOCKS5, TLS and the WebSocket handshake.
    std::chrono::milliseconds attempt_timeout{std::chrono::seconds{30}};
    /// Period of the check timer; its first tick is at once.
    std::chrono::milliseconds tick_interval{std::chrono::seconds{15}};
    /// A tick sends a ping when nothing was received for more than this.
    std::chrono::milliseconds ping_after_idle{std::chrono::seconds{60}};
    /// A tick ends the connection when nothing was received for more than this.
    std::chrono::milliseconds ping_timeout{std::chrono::seconds{90}};
    /// A foreground check ping unanswered for this long ends the connection.
    std::chrono::milliseconds foreground_check_timeout{std::chrono::seconds{15}};
    /// A connection open longer than this resets the back-off and is reopened at once; a
    /// shorter one waits the next back-off delay, so a server that drops every connection at
    /// once is not hammered.
    std::chrono::milliseconds long_lived{std::chrono::seconds{60}};
    types::Backoff backoff = types::backoff::new_default();
    types::UniformSource uniform = types::thread_uniform;
    /// PEM file of trust anchors for TLS instead of the system store (tests only).
    std::optional<std::string> ca_file;
    /// The time of the rules above (tests move theirs forward).
    std::shared_ptr<const ws_stream::ConnectionClock> clock = ws_stream::ConnectionClock::steady();
};

namespace detail {
class RelayTask;
struct RelayLink;
}  // namespace detail

/// The owner's handle. Dropping it ends the task: an open connection is closed. From the moment
/// the handle is gone the callback is not called again (a call in progress on another thread
/// is waited for), so it may point into state that goes with the handle. Move-only.
class WsClient {
public:
    WsClient(WsClient&&) noexcept = default;
    WsClient& operator=(WsClient&&) noexcept = default;
    ~WsClient();

private:
    explicit WsClient(std::shared_ptr<detail::RelayLink> link) : m_link{std::move(link)} {}
    friend WsClient start(std::string_view, const boost::asio::any_io_executor&, EventCallback, Options);
    friend void send(const WsClient&, Command);
    friend void set_active(const WsClient&, bool);
    std::shared_ptr<detail::RelayLink> m_link;
};

/// Starts the task for `url` ("wss://host[:port]/path" or "ws://..."), active. A URL that does
/// not parse is a programming error (the URL comes from a fixed table) and panics.
[[nodiscard]] WsClient start(std::string_view url, const boost::asio::any_io_executor& executor,
                             EventCallback callback, Options options = {});

/// Queues a command. Send texts before the ConnectAck of a connection, or while down, are
/// dropped without a word. A moved-from client panics with "must be open".
void send(const WsClient& client, Command command);

/// Stores the foreground state: no connection is attempted in the background, an open one
/// stays; a return to the foreground pings the server and drops the link if no pong follows.
/// A moved-from client panics with "must be open".
void set_active(const WsClient& client, bool active);

}  // namespace corvanta::common::ws_client
