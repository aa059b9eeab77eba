#pragma once
// The market session inside the worker: its host hooks over the worker state (token, event
// log and minimum amounts in the settings file, the worker's timers, the asset list), built
// when a software wallet logs in and dropped at logout.
//
// Owner: the worker thread. Variable time.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/market/market_session.h"
#include "client/market/session_link.h"
#include "client/wallet/single_sig.h"
#include "common/pset_blind/pset_blind.h"
#include "client/worker/timer_queue.h"

namespace corvanta::client::worker {

struct WorkerState;
/// The swaps of one login (swap_wiring.h).
struct SwapState;

class WorkerMarketHost : public market::MarketHost {
public:
    explicit WorkerMarketHost(WorkerState& state) : m_state{state} {}

    void send_ui(protocol::From from) override;
    void show_message(std::string text) override;
    [[nodiscard]] std::optional<api::SecretText> market_token() const override;
    void store_market_token(std::optional<api::SecretText> token) override;
    void store_event_proofs(const common::event_proofs::EventProofs& proofs) override;
    [[nodiscard]] std::optional<api::MinOrderAmounts> min_order_amounts() const override;
    void store_min_order_amounts(const api::MinOrderAmounts& amounts) override;
    void restart_timer(market::MarketTimer timer, std::chrono::seconds delay) override;
    void add_timer(market::MarketTimer timer, std::chrono::seconds delay) override;
    void cancel_timers(market::MarketTimer timer) override;
    [[nodiscard]] bool wallet_loaded() const override;
    [[nodiscard]] std::vector<market::MarketUtxo> wallet_utxos() const override;
    [[nodiscard]] bool asset_known(const api::AssetId& asset) const override;
    void ensure_assets_known(const std::vector<api::AssetId>& assets) override;
    [[nodiscard]] std::vector<api::AssetId> held_token_assets() const override;
    [[nodiscard]] base::Result<api::Address> new_address(bool change) override;
    [[nodiscard]] base::Result<api::Address> order_change_address(const api::AssetId& send_asset) override;
    bool amp_receive_address(const api::AssetId& asset, AmpReceiveDone done) override;
    [[nodiscard]] std::uint32_t random_nonce() override;
    [[nodiscard]] std::optional<std::uint8_t> asset_precision(const api::AssetId& asset) const override;
    [[nodiscard]] base::Result<market::OfflineFunding> fund_offline_order(
        const liquid::AssetId& asset, liquid::Amount amount, const std::set<liquid::OutPoint>& excluded) override;
    [[nodiscard]] base::Result<void> broadcast_funding(const liquid::Transaction& tx) override;
    [[nodiscard]] base::Result<std::pair<liquid::PublicKey, std::string>> device_sign_login(const std::string& text) override;

private:
    WorkerState& m_state;
    /// The openings of the last funding transaction's outputs until it is broadcast, by txid.
    std::map<liquid::Txid, std::vector<common::TxOutSecrets>> m_funding_secrets;
};

struct MarketWiring {
    MarketWiring(WorkerState& state, session::ServerSession& server);
    WorkerMarketHost host;
    market::SessionMarketLink link;
    market::MarketSession session;
    WorkerState& worker_state;
    /// Quotes, accepted and signed swaps of this login (swap_wiring.h), made by the swaps on
    /// first use.
    std::shared_ptr<SwapState> swap;
};

/// A wallet logged in: the market session over `server`, with the wallet's market key and the
/// stored event log (a fresh log when none is stored or it no longer reads). Null without a
/// wallet.
[[nodiscard]] std::shared_ptr<MarketWiring> make_market_wiring(WorkerState& state, session::ServerSession& server);
/// The market session went (logout, another wallet): its timers go too.
void cancel_market_timers(WorkerState& state);

/// A new wallet logged in: its market session over the server link becomes the state's (the
/// session of the wallet it replaced goes first, with its timers). Nothing without a server
/// link or a wallet.
void start_market(WorkerState& state);
/// The wallet logged out: the market session and its timers go.
void stop_market(WorkerState& state);
/// The market session of the logged-in wallet; null without one. Callers whose work may log
/// the wallet out meanwhile keep the pointer until they are done.
[[nodiscard]] std::shared_ptr<MarketWiring> server_market(const WorkerState& state);

void market_start(MarketWiring& market);
void market_reset(MarketWiring& market);
void market_notification(MarketWiring& market, const api::market_api::Notification& notification);

/// An account's outputs were loaded: the wallet's addresses are registered up to the last
/// indexes seen, and the market list and the outputs offered for online orders follow them.
void on_wallet_utxos_changed(WorkerState& state);

/// One of the market session's `To` requests (MarketSubscribe, MarketUnsubscribe,
/// OrderSubmit, OrderEdit, OrderCancel, ChartsSubscribe, ChartsUnsubscribe, LoadHistory;
/// anything else is a stop). Without a market session: OrderSubmit, OrderEdit and
/// OrderCancel fail with "Disconnected", the others are dropped with a debug line.
void process_market_request(WorkerState& state, protocol::To::Msg::Variant&& msg);
/// The market's timers (SyncUtxos, SendAck, the requests' time-out); false for another kind.
/// The swaps' timers are theirs (process_swap_timer).
bool process_market_timer(WorkerState& state, TimerKind kind);

}  // namespace corvanta::client::worker
