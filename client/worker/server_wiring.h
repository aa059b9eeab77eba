#pragma once
// The worker's side of the trading-server connection: the network runtime the connection task
// runs on, the server session with its host hooks over the worker state, the asset list and
// the peg tracker, and the handlers of the UI requests (or their parts) that need the server.
//
//   state.server = start_server_wiring(state, self_sender);   // once, after start_worker
//   ... worker loop: process_server_event(state, std::move(event));
//
// Owner: the worker thread. The runtime's thread only runs the connection task, which reaches
// the worker through its channel (a ServerEvent message). Variable time.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "client/assets/asset_list.h"
#include "client/pegs/tracking.h"
#include "client/session/session.h"
#include "client/worker/worker_message.h"
#include "liquid/tx/types.h"

namespace corvanta::client::worker {

struct WorkerState;
struct MarketWiring;
struct ServerWiring;

/// The session's hooks over the worker state. Every call comes on the worker thread.
class WorkerSessionHost : public session::SessionHost {
public:
    WorkerSessionHost(WorkerState& state, ServerWiring& wiring) : m_state{state}, m_wiring{wiring} {}

    void send_ui(protocol::From from) override;
    [[nodiscard]] bool wallet_logged_in() const override;
    [[nodiscard]] protocol::ActivePage active_page() const override;
    records::Settings& settings() override;
    void save_settings() override;
    void on_assets(session::ResponseResult outcome) override;
    [[nodiscard]] bool knows_asset(const api::AssetId& asset) const override;
    [[nodiscard]] bool has_assets() const override;
    void on_peg_status(const api::server_api::PegStatus& status) override;
    void on_asset_details(const api::server_api::AssetDetailsResponse& details) override;
    void on_market_notification(const api::market_api::Notification& notification) override;
    void on_login_requests_sent() override;
    void on_disconnected() override;
    void on_local_message() override;
    void on_device_ready() override;

private:
    WorkerState& m_state;
    ServerWiring& m_wiring;
};

struct ServerWiring {
    ServerWiring(WorkerState& state, WorkerSender self_sender);
    ServerWiring(const ServerWiring&) = delete;
    ServerWiring& operator=(const ServerWiring&) = delete;
    /// Ends the session first (its destructor posts the end of the connection task to the
    /// runtime), then stops the runtime and waits for its thread.
    ~ServerWiring();

    // Declared first so it goes last: everything below hands work to it.
    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
    WorkerSessionHost host;
    std::optional<session::ServerSession> session;
    std::optional<assets::AssetList> assets;
    std::optional<pegs::PegTracker> pegs;
    /// The market session once a wallet with a software key logged in (market_wiring.h).
    std::shared_ptr<MarketWiring> market;
};

/// Builds the runtime and the session (idle until a login), then reports the cached (or
/// built-in) asset list to the UI.
[[nodiscard]] std::shared_ptr<ServerWiring> start_server_wiring(WorkerState& state, WorkerSender self_sender);

/// One event of the connection task, in arrival order.
void process_server_event(WorkerState& state, common::ws::manual::WsEvent event);

/// The server link's part of `To.NetworkSettings`: the regional server when CorvantaCn is
/// selected, the main one otherwise (the link is made again when that changes).
void server_network_settings(WorkerState& state, const protocol::To::NetworkSettings& settings);
/// The server link's part of `To.UpdatePushToken`: hands `state.push_token` to the session.
void server_push_token(WorkerState& state);
/// The server link's part of `To.AppState`: an app that became active checks the link.
void server_app_state(WorkerState& state, bool active);
/// The server link's part of `To.ActivePage`, before the page is stored: the page values
/// of the old page are unsubscribed and those of `page` subscribed when it changes.
void server_active_page(WorkerState& state, protocol::ActivePage page);

/// The UI requests served over the trading-server link: pegs, asset details, prices and
/// AMP ID status. Without a server link each gets the worker's answer for that state: a
/// SwapFailed or error result "not connected", a GenericResponse or GaidStatus error "Not
/// connected", or (AssetDetails, PortfolioPrices, ConversionRates) only a debug line.
void process_server_request(WorkerState& state, protocol::To::Msg::PegInRequest&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PegOutRequest&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PegOutAmount&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PegEdit&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::AssetDetails&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PortfolioPrices&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::ConversionRates&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::GaidStatus&& msg);

/// A wallet logged in: connect to the server (the login sequence follows). When it replaced a
/// wallet that was logged in (`replaced`), the link of that wallet is dropped and made again, so
/// the login sequence and the market session run for the new one.
void on_wallet_login(WorkerState& state, bool replaced = false);
/// The wallet logged out: the market session goes and the link drops.
void on_wallet_logout(WorkerState& state);
/// Makes sure every asset of `ids` is known to the UI: the registry's record, else a
/// placeholder named after the id (the wallet's own outputs and transactions).
void make_wallet_assets_known(WorkerState& state, const std::vector<liquid::AssetId>& ids);
/// The wall clock jumped ahead (a suspend): check the link.
void on_suspend_detected(WorkerState& state);

}  // namespace corvanta::client::worker
