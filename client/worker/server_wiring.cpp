#include "client/worker/server_wiring.h"

#include <boost/asio/executor_work_guard.hpp>

#include <algorithm>
#include <thread>

#include "client/env/env.h"
#include "client/pegs/lookups.h"
#include "client/pegs/tracking.h"
#include "client/protocol/codec.h"
#include "client/settings/files.h"
#include "client/worker/registry_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;

// The build's API key for the LoginClient request; a deployment replaces it.
constexpr std::string_view API_KEY = "a0b1c2d3e4f5a6b7c8d9e0f1a2b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b1";

liquid::Network address_network(env::Network network)
{
    switch (network) {
    case env::Network::liquid: return liquid::Network::liquid;
    case env::Network::liquid_testnet: return liquid::Network::liquid_testnet;
    case env::Network::liquid_regtest: return liquid::Network::elements_regtest;
    }
    return liquid::Network::liquid;
}

session::SessionConfig session_config(const WorkerState& state)
{
    const auto data = env::env_data(state.env);
    session::SessionConfig config;
    config.host = data.host;
    config.port = data.port;
    config.use_tls = data.use_tls;
    const auto regional = env::regional_server(state.env);
    config.regional_host = regional.host;
    config.regional_port = regional.port;
    config.regional_use_tls = regional.use_tls;
    config.api_key = api::SecretText{API_KEY};
    config.version = state.version;
    config.data_dir = state.data_dir;
    config.address_network = address_network(data.network);
    return config;
}

records::BuiltinAssets builtin_list(env::Env env)
{
    switch (env::env_data(env).network) {
    case env::Network::liquid:
        return records::BuiltinAssets::liquid;
    case env::Network::liquid_testnet:
        return records::BuiltinAssets::liquid_testnet;
    case env::Network::liquid_regtest:
        break;
    }
    return records::BuiltinAssets::none;
}

api::AssetId policy_asset(env::Env env)
{
    auto id = api::AssetId::from_display_hex(env::network_data(env).policy_asset_id);
    if (!id) common::panic("must be valid");
    return *id;
}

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

}  // namespace

struct ServerWiring {
    ServerWiring(WorkerState& state, WorkerSender self_sender, ServerLinkHooks hooks);
    ServerWiring(const ServerWiring&) = delete;
    ServerWiring& operator=(const ServerWiring&) = delete;
    /// Ends the session first (its destructor posts the end of the connection task to the
    /// runtime), then stops the runtime and waits for its thread.
    ~ServerWiring();

    // Declared first so it goes last: everything below hands work to it.
    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
    ServerLinkHooks hooks;
    WorkerSessionHost host;
    std::optional<session::ServerSession> session;
    std::optional<assets::AssetList> assets;
    std::optional<pegs::PegTracker> pegs;
    /// The page the UI shows, whose values the session subscribes.
    protocol::ActivePage active_page = protocol::ActivePage::OTHER;
};

void WorkerSessionHost::send_ui(protocol::From from) { send_ui_message(m_state, std::move(from)); }
bool WorkerSessionHost::wallet_logged_in() const { return m_state.wallet_data.has_value(); }
protocol::ActivePage WorkerSessionHost::active_page() const { return m_wiring.active_page; }
records::Settings& WorkerSessionHost::settings() { return m_state.settings; }
void WorkerSessionHost::save_settings() { worker::save_settings(m_state); }

void WorkerSessionHost::on_assets(session::ResponseResult outcome)
{
    if (m_wiring.assets && m_wiring.session) m_wiring.assets->process_assets(*m_wiring.session, outcome);
}

bool WorkerSessionHost::knows_asset(const api::AssetId& asset) const
{
    return m_wiring.assets && m_wiring.assets->contains(asset);
}

bool WorkerSessionHost::has_assets() const { return m_wiring.assets && !m_wiring.assets->empty(); }

void WorkerSessionHost::on_peg_status(const api::server_api::PegStatus& status)
{
    if (m_wiring.pegs) m_wiring.pegs->on_peg_status(status);
}

void WorkerSessionHost::on_asset_details(const api::server_api::AssetDetailsResponse& details)
{
    send_ui(pegs::asset_details_result(details));
}

void WorkerSessionHost::on_market_notification(const api::market_api::Notification& notification)
{
    if (m_wiring.hooks.market_notification) m_wiring.hooks.market_notification(m_state, notification);
}

namespace {

void run_hook(const std::function<void(WorkerState&)>& hook, WorkerState& state)
{
    if (hook) hook(state);
}

}  // namespace

void WorkerSessionHost::on_login_requests_sent() { run_hook(m_wiring.hooks.login_requests_sent, m_state); }
void WorkerSessionHost::on_disconnected() { run_hook(m_wiring.hooks.disconnected, m_state); }
void WorkerSessionHost::on_local_message() { run_hook(m_wiring.hooks.local_message, m_state); }
void WorkerSessionHost::on_device_ready() { run_hook(m_wiring.hooks.device_ready, m_state); }

ServerWiring::ServerWiring(WorkerState& state, WorkerSender self_sender, ServerLinkHooks hooks_)
    : work{boost::asio::make_work_guard(io)}, thread{[this] { io.run(); }}, hooks{std::move(hooks_)}, host{state, *this}
{
    session.emplace(host, io.get_executor(), session_config(state),
                    [sender = std::move(self_sender)](common::ws::manual::WsEvent event) {
                        const auto sent = sender.send(message::ServerEvent{std::move(event)});
                        if (!sent) CORVANTA_LOG(debug, MODULE, "sending server event failed: {}", sent.error().text());
                    });
    assets.emplace(host, policy_asset(state.env), state.data_dir, registry_lookup(state));
    pegs.emplace(*session, host);
}

ServerWiring::~ServerWiring()
{
    pegs.reset();
    assets.reset();
    session.reset();
    work.reset();
    io.stop();
    if (thread.joinable()) thread.join();
}

std::shared_ptr<ServerWiring> start_server_wiring(WorkerState& state, WorkerSender self_sender, ServerLinkHooks hooks)
{
    auto wiring = std::make_shared<ServerWiring>(state, std::move(self_sender), std::move(hooks));
    wiring->assets->apply_asset_list(settings::load_assets_at_start(state.data_dir, builtin_list(state.env)));
    return wiring;
}

void process_server_event(WorkerState& state, common::ws::manual::WsEvent event)
{
    if (!state.server) {
        CORVANTA_LOG(debug, MODULE, "drop server event: no server session");
        return;
    }
    state.server->session->process_event(std::move(event));
}

session::ServerSession* server_session(const WorkerState& state)
{
    return state.server && state.server->session ? &*state.server->session : nullptr;
}

pegs::PegTracker* server_pegs(const WorkerState& state)
{
    return state.server && state.server->pegs ? &*state.server->pegs : nullptr;
}

assets::AssetList* server_assets(const WorkerState& state)
{
    return state.server && state.server->assets ? &*state.server->assets : nullptr;
}

std::optional<boost::asio::io_context::executor_type> server_executor(const WorkerState& state)
{
    if (!state.server) return std::nullopt;
    return state.server->io.get_executor();
}

void on_wallet_login(WorkerState& state, bool replaced)
{
    if (!state.server || !state.wallet_data) return;
    auto& wiring = *state.server;
    if (replaced) {
        // The link still carries the first wallet's device key, server session and market
        // account: only a new login sequence brings this wallet's (reset ones on a new wallet).
        wiring.session->force_ws_reconnect();
    } else {
        wiring.session->send_ws_connect();
    }
    if (state.push_token) wiring.session->update_push_token(state.push_token->clone());
}

void on_wallet_logout(WorkerState& state)
{
    if (!state.server) return;
    state.server->session->force_ws_reconnect();
}

void make_wallet_assets_known(WorkerState& state, const std::vector<liquid::AssetId>& ids)
{
    if (!state.server || !state.server->assets) return;
    std::vector<api::AssetId> unknown;
    for (const auto& id : ids) {
        if (!state.server->assets->contains(id) && std::find(unknown.begin(), unknown.end(), id) == unknown.end()) {
            unknown.push_back(id);
        }
    }
    if (!unknown.empty()) state.server->assets->load_unknown_assets(unknown, true);
}

void on_suspend_detected(WorkerState& state)
{
    if (state.server) state.server->session->check_ws_connection();
}

namespace {

constexpr std::string_view NOT_CONNECTED_CALLBACK = "Not connected";  // request callbacks

}  // namespace

void server_network_settings(WorkerState& state, const To::NetworkSettings& settings)
{
    if (!state.server) return;
    using Selected = To::NetworkSettings::Selected;
    state.server->session->use_regional_server(std::holds_alternative<Selected::CorvantaCn>(settings.selected));
}

void server_push_token(WorkerState& state)
{
    if (state.server && state.push_token) state.server->session->update_push_token(state.push_token->clone());
}

void server_app_state(WorkerState& state, bool active)
{
    if (state.server && active) state.server->session->check_ws_connection();
}

void server_active_page(WorkerState& state, protocol::ActivePage page)
{
    if (!state.server || page == state.server->active_page) return;
    auto& wiring = *state.server;
    wiring.session->subscribe_page_values(wiring.active_page, false);
    wiring.session->subscribe_page_values(page, true);
    wiring.active_page = page;
}

void process_server_request(WorkerState& state, To::Msg::PegEdit&& m)
{
    if (!state.server) {
        From::Msg::PegEdit answer;
        answer.value = protocol::GenericResponse{.success = false, .error_msg = std::string{NOT_CONNECTED_CALLBACK}};
        return state.ui.send_msg(std::move(answer));
    }
    pegs::peg_edit(*state.server->session, state.server->host, m.value);
}

void process_server_request(WorkerState& state, To::Msg::AssetDetails&& m)
{
    if (!state.server) {
        CORVANTA_LOG(debug, MODULE, "server request not sent: {}", NOT_CONNECTED_CALLBACK);
        return;
    }
    pegs::asset_details(*state.server->session, m.value);
}

void process_server_request(WorkerState& state, To::Msg::PortfolioPrices&&)
{
    if (!state.server) {
        CORVANTA_LOG(debug, MODULE, "server request not sent: {}", NOT_CONNECTED_CALLBACK);
        return;
    }
    pegs::portfolio_prices(*state.server->session, state.server->host);
}

void process_server_request(WorkerState& state, To::Msg::ConversionRates&&)
{
    if (!state.server) {
        CORVANTA_LOG(debug, MODULE, "server request not sent: {}", NOT_CONNECTED_CALLBACK);
        return;
    }
    pegs::conversion_rates(*state.server->session, state.server->host);
}

void process_server_request(WorkerState& state, To::Msg::GaidStatus&& m)
{
    if (!state.server) {
        From::GaidStatus answer{.gaid = std::move(m.value.gaid),
                                .asset_id = std::move(m.value.asset_id),
                                .error = std::string{NOT_CONNECTED_CALLBACK}};
        return state.ui.send_msg(From::Msg::GaidStatus{.value = std::move(answer)});
    }
    pegs::gaid_status(*state.server->session, state.server->host, m.value);
}

}  // namespace corvanta::client::worker
