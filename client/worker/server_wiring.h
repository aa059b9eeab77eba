#pragma once
// The worker's side of the trading-server connection: the network runtime the connection task
// runs on, the server session with its host hooks over the worker state, the asset list and
// the peg tracker, and the handlers of the UI requests (or their parts) that need the server
// and not the wallet's payments.
//
//   state.server = start_server_wiring(state, self_sender, hooks);   // once, after start_worker
//   ... worker loop: process_server_event(state, std::move(event));
//
// Owner: the worker thread. The runtime's thread only runs the connection task, which reaches
// the worker through its channel (a ServerEvent message). The wiring's state is its own; the
// other wirings use the session, the asset list and the runtime through the accessors below.
// Variable time.

#include <boost/asio/io_context.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/assets/asset_list.h"
#include "client/session/session.h"
#include "client/worker/worker_message.h"
#include "liquid/tx/types.h"

namespace corvanta::client::pegs {
class PegTracker;
}

namespace corvanta::client::worker {

struct WorkerState;
/// The runtime, the session with its host, the asset list, the peg tracker and the page the
/// UI shows: the server wiring's own (server_wiring.cpp). The other wirings reach them
/// through the functions below.
struct ServerWiring;

/// What the link's events mean to the wirings above it (the market session, the wallet, the
/// address registration). The worker installs them when it starts the wiring, so the link
/// never calls up into those wirings. Each runs on the worker thread with the worker's state;
/// one left empty does nothing.
struct ServerLinkHooks {
    /// A market notification.
    std::function<void(WorkerState&, const api::market_api::Notification&)> market_notification;
    /// The login requests went out: the markets are listed and the market login starts.
    std::function<void(WorkerState&)> login_requests_sent;
    /// The device is known to the server: the address registration can start.
    std::function<void(WorkerState&)> device_ready;
    /// The link dropped: the market state is reset.
    std::function<void(WorkerState&)> disconnected;
    /// A LocalMessage arrived: the wallet has news.
    std::function<void(WorkerState&)> local_message;
};

/// Builds the runtime and the session (idle until a login), then reports the cached (or
/// built-in) asset list to the UI.
[[nodiscard]] std::shared_ptr<ServerWiring> start_server_wiring(WorkerState& state, WorkerSender self_sender,
                                                                ServerLinkHooks hooks = {});

/// One event of the connection task, in arrival order.
void process_server_event(WorkerState& state, common::ws::manual::WsEvent event);

/// The trading-server session; null before start_server_wiring.
[[nodiscard]] session::ServerSession* server_session(const WorkerState& state);
/// The peg tracker; null before start_server_wiring.
[[nodiscard]] pegs::PegTracker* server_pegs(const WorkerState& state);
/// The asset list the UI knows; null before start_server_wiring.
[[nodiscard]] assets::AssetList* server_assets(const WorkerState& state);
/// The runtime's executor, for the worker's other connections (the wallet-connect relay);
/// none before start_server_wiring.
[[nodiscard]] std::optional<boost::asio::io_context::executor_type> server_executor(const WorkerState& state);

/// The server link's part of `To.NetworkSettings`: the regional server when CorvantaCn is
/// selected, the main one otherwise (the link is made again when that changes).
void server_network_settings(WorkerState& state, const protocol::To::NetworkSettings& settings);
/// The server link's part of `To.UpdatePushToken`: hands `state.push_token` to the session.
void server_push_token(WorkerState& state);
/// The server link's part of `To.AppState`: an app that became active checks the link.
void server_app_state(WorkerState& state, bool active);
/// The server link's part of `To.ActivePage`: when the page changes, the page values of the
/// old page are unsubscribed and those of `page` subscribed, and `page` is kept for the
/// next login sequence.
void server_active_page(WorkerState& state, protocol::ActivePage page);

/// The UI requests served over the trading-server link that the wallet does not pay for: a
/// peg's edit, asset details, prices and AMP ID status (the paid pegs: peg_requests.h).
/// Without a server link each gets the worker's answer for that state: a GenericResponse or
/// GaidStatus error "Not connected", or (AssetDetails, PortfolioPrices, ConversionRates) only
/// a debug line.
void process_server_request(WorkerState& state, protocol::To::Msg::PegEdit&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::AssetDetails&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::PortfolioPrices&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::ConversionRates&& msg);
void process_server_request(WorkerState& state, protocol::To::Msg::GaidStatus&& msg);

/// A wallet logged in: connect to the server (the login sequence follows). When it replaced a
/// wallet that was logged in (`replaced`), the link of that wallet is dropped and made again, so
/// the login sequence and the market session (started before, market_wiring.h) run for the
/// new one.
void on_wallet_login(WorkerState& state, bool replaced = false);
/// The wallet logged out (its market session has gone): the link drops.
void on_wallet_logout(WorkerState& state);
/// Makes sure every asset of `ids` is known to the UI: the registry's record, else a
/// placeholder named after the id (the wallet's own outputs and transactions).
void make_wallet_assets_known(WorkerState& state, const std::vector<liquid::AssetId>& ids);
/// The wall clock jumped ahead (a suspend): check the link.
void on_suspend_detected(WorkerState& state);

}  // namespace corvanta::client::worker
