#pragma once
// The worker's session with the trading server over the main connection: when to connect and
// drop the link, the login sequence, the three ways to send a request (callback, blocking with
// a time-out, fire-and-forget), what happens to waiting requests when the link drops, routing
// of notifications, the check after a suspend and the choice of the SOCKS5 proxy.
//
//   ServerSession session{host, executor, config, [&](WsEvent e) { worker_channel.send(...); }};
//   session.send_ws_connect();                         // after the UI's login
//   ... worker loop: session.process_event(std::move(event));
//
// Owner: the worker thread. Every member function runs there, except that the forwarding
// function given to the constructor is called on a runtime thread. The connection task behind
// it runs on the given executor. Variable time; credentials (api key, cookie, device key, push
// token) travel as SecretText and are never logged.

#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "api/server_api.h"
#include "client/protocol/messages.h"
#include "client/records/settings.h"
#include "common/types/request_error.h"
#include "common/ws/manual.h"

namespace corvanta::client::session {

/// Logger target of the session's lines.
inline constexpr std::string_view MODULE = "corvanta_client::session";

using api::server_api::ResponseResult;

/// A one-shot function run with the outcome of one request: the server's response (whose kind
/// the callback checks) or its error record. Move-only.
class ResponseCallback {
public:
    ResponseCallback() = default;
    template <typename F>
        requires(!std::same_as<std::decay_t<F>, ResponseCallback>)
    ResponseCallback(F&& f)  // NOLINT: implicit on purpose, like std::function
        : m_impl{std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(f))}
    {
    }
    void operator()(ResponseResult outcome)
    {
        if (auto impl = std::move(m_impl)) impl->call(std::move(outcome));
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void call(ResponseResult outcome) = 0;
    };
    template <typename F>
    struct Impl final : Base {
        explicit Impl(F f) : fn{std::move(f)} {}
        void call(ResponseResult outcome) override { fn(std::move(outcome)); }
        F fn;
    };
    std::unique_ptr<Base> m_impl;
};

/// What the session needs from the worker. Implemented by the worker; every call comes on the
/// worker thread. The hooks default to nothing so the parts that use them can arrive one by one.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    virtual void send_ui(protocol::From from) = 0;
    [[nodiscard]] virtual bool wallet_logged_in() const = 0;
    [[nodiscard]] virtual protocol::ActivePage active_page() const = 0;
    /// The persisted settings (device key, session id, pegs, registration counters).
    virtual records::Settings& settings() = 0;
    /// Saves the settings; failures are the host's to log.
    virtual void save_settings() = 0;

    /// The answer to the login sequence's Assets request (asset list).
    virtual void on_assets(ResponseResult outcome) { (void)outcome; }
    /// Whether the asset map holds `asset` (price updates of other assets are dropped).
    [[nodiscard]] virtual bool knows_asset(const api::AssetId& asset) const { (void)asset; return true; }
    [[nodiscard]] virtual bool has_assets() const { return true; }
    /// A PegStatus notification or a PegStatus response without callback (peg tracking).
    virtual void on_peg_status(const api::server_api::PegStatus& status) { (void)status; }
    virtual void on_asset_details(const api::server_api::AssetDetailsResponse& details) { (void)details; }
    virtual void on_market_response(const api::market_api::Response& response) { (void)response; }
    virtual void on_market_notification(const api::market_api::Notification& notification) { (void)notification; }
    /// After the login requests went out: list the markets and start the market login.
    virtual void on_login_requests_sent() {}
    /// The device is known to the server: start address registration.
    virtual void on_device_ready() {}
    /// The link dropped: reset the market state, cancel its acknowledgement timer.
    virtual void on_disconnected() {}
    /// A LocalMessage arrived: ask the single-signature wallet for a sync.
    virtual void on_local_message() {}
    /// A new proxy is in force: rebuild the wallet sessions, restart the registry refresh.
    virtual void on_proxy_changed() {}
    /// A push token is known: hand it to the wallet-connect side.
    virtual void on_push_token(const api::SecretText& token) { (void)token; }
};

/// The server address and the build's fixed values.
struct SessionConfig {
    std::string host;
    std::uint16_t port = 443;
    bool use_tls = true;
    /// The regional server used for the network choice corvanta_cn (port 443 and TLS in
    /// production).
    std::string regional_host;
    std::uint16_t regional_port = 443;
    bool regional_use_tls = true;
    /// 64 lower-case hex digits, a build setting.
    api::SecretText api_key;
    std::string version;
    std::filesystem::path data_dir;
    /// The client's network: the server's messages may name addresses of it only.
    std::optional<liquid::Network> address_network;
    common::ws::manual::Timings timings;
    /// How long one wait of a blocking request lasts before the time-out is checked.
    std::chrono::milliseconds blocking_poll{std::chrono::seconds{1}};
    /// Time-out of the Ping that checks the link after a suspend.
    std::chrono::seconds check_timeout{5};
};

/// Where the worker should queue a connection event (its channel). Called on a runtime thread.
using EventForward = std::function<void(common::ws::manual::WsEvent)>;

class ServerSession {
public:
    /// Starts the connection task on `executor`, idle. Answers to blocking requests (text ids)
    /// stay inside the session; every other event goes to `forward`. Destroy the session before
    /// the io_context behind `executor`: its destructor posts the end of the task there.
    ServerSession(SessionHost& host, const boost::asio::any_io_executor& executor, SessionConfig config,
                  EventForward forward);
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    /// Handles one event that `forward` queued: Connected, Disconnected or a message.
    void process_event(common::ws::manual::WsEvent event);

    /// Sends Connect with the environment's server (or the regional one) and the current proxy.
    void send_ws_connect();
    /// Marks the link down and sends Disconnect; while no link is up, also connects again at
    /// once (when logged in), so a new proxy applies to the attempts in progress.
    void force_ws_reconnect();

    /// Connected: sends with a fresh integer id and keeps `callback` until the answer or the
    /// next Disconnected ("Server disconnected"). Not connected: `callback` gets
    /// ServerError "Not connected" at once and nothing is sent.
    void send_request_with_callback(api::server_api::Request request, ResponseCallback callback);
    /// Sends with a fresh integer id; nothing is kept. An answer is routed by its kind.
    void send_request(api::server_api::Request request);
    /// Sends with a text id and blocks the worker until the answer or `timeout` (strictly more
    /// than it, checked once per poll). Errors: disconnected, request timeout, the server's error.
    [[nodiscard]] std::expected<api::server_api::Response, common::types::RequestError> send_request_blocking(
        api::server_api::Request request, std::chrono::seconds timeout);

    /// After a suspend or on activation: a hint when down, otherwise a 5-second Ping; a failed
    /// Ping forces a reconnect.
    void check_ws_connection();
    /// Applies new proxy settings (or the SOCKS_SERVER variable when none, see choose_proxy);
    /// invalid input is shown to the user and changes nothing; an unchanged proxy changes nothing;
    /// a new one is set (set_proxy) and reported to the host (on_proxy_changed).
    void restart_ws_connection(const std::optional<protocol::To::ProxySettings::Proxy>& proxy_settings);
    /// Puts `proxy` in force for the connection; when it differs from the one in force, the link
    /// is made again through it. Returns whether it changed.
    bool set_proxy(const std::optional<common::types::ProxyAddress>& proxy);
    /// Stores the token (when given) and sends UpdatePushToken when connected with a device key.
    void update_push_token(std::optional<api::SecretText> token);
    /// Subscribes (or unsubscribes) the peg figures of `page`.
    void subscribe_page_values(protocol::ActivePage page, bool subscribe);
    /// Info "show message: {}" and From.ShowMessage.
    void show_message(std::string text);
    /// Selects the regional server (or the environment's) for the next connect. When that
    /// moves the session to another server while a wallet is logged in, the link is made again
    /// to the one now selected.
    void use_regional_server(bool regional);

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] const std::optional<common::types::ProxyAddress>& proxy() const { return m_proxy; }
    [[nodiscard]] const std::optional<api::server_api::ServerStatus>& server_status() const { return m_server_status; }
    [[nodiscard]] std::size_t pending_count() const { return m_pending.size(); }

private:
    struct BlockingAnswers {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<api::server_api::ResponseFrame> frames;
    };

    void on_connected();
    void on_disconnected();
    void on_message(api::server_api::ResponseMessage message);
    void on_response(api::server_api::ResponseFrame frame);
    void on_notification(api::server_api::Notification notification);
    void apply_server_status(const api::server_api::ServerStatus& status);
    void send_login_requests();
    void register_device();
    void device_ready();
    void send_command(common::ws::manual::WsCommand command);
    [[nodiscard]] common::ws::manual::Connect connect_target() const;

    SessionHost& m_host;
    SessionConfig m_config;
    std::shared_ptr<BlockingAnswers> m_answers = std::make_shared<BlockingAnswers>();
    std::optional<common::ws::manual::CommandSender> m_commands;
    std::optional<common::ws::manual::HintSender> m_hints;
    bool m_connected = false;
    bool m_use_regional = false;
    std::map<std::int64_t, ResponseCallback> m_pending;
    std::optional<common::types::ProxyAddress> m_proxy;
    std::optional<api::SecretText> m_push_token;
    std::optional<api::server_api::ServerStatus> m_server_status;
};

/// The one proxy decision for every connection of a client: the proxy the UI names (see
/// parse_proxy_settings), or without one the SOCKS_SERVER environment variable, or none when
/// that is not set. Errors are the texts shown to the user ("invalid proxy address: ...",
/// "invalid SOCKS_SERVER env value: ..."); IPv6 proxies are refused. Blocking when a host name
/// has to be resolved.
[[nodiscard]] base::Result<std::optional<common::types::ProxyAddress>> choose_proxy(
    const std::optional<protocol::To::ProxySettings::Proxy>& proxy_settings);

/// The proxy named by UI settings: "host:port", else "[host]:port"; IPv6 addresses are refused.
/// Errors are the texts shown to the user ("invalid proxy address: ...").
[[nodiscard]] base::Result<common::types::ProxyAddress> parse_proxy_settings(
    const protocol::To::ProxySettings::Proxy& settings,
    const common::types::Resolver& resolve = common::types::system_resolve);

}  // namespace corvanta::client::session
