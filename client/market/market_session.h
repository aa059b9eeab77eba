#pragma once
// The market session on top of the main server session: the market account's registration
// (a challenge signed with the market key) and login, the hourly acknowledgement that keeps the
// order-book event log confirmed, the hand-over of spendable outputs for online orders, the
// market list, the public-order subscription, charts, history, online and two-step orders, and
// the dispatch of every market notification into From messages.
//
//   MarketSession market{link, host, config};
//   market.set_keys(MarketKeys{...});           // software wallet logged in
//   market.start_session();                    // after the main login
//   market.on_notification(n);                 // every "Market" notification
//
// Owner: the worker thread; every member runs there, callbacks included.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/server_api.h"
#include "client/market/offline_order.h"
#include "client/protocol/messages.h"
#include "common/event_proofs/event_proofs.h"
#include "common/types/request_error.h"
#include "liquid/crypto/keys.h"

namespace corvanta::client::market {

inline constexpr std::string_view LOG_MODULE = "corvanta_client::worker::market_worker";

namespace mapi = api::market_api;
/// Why a market request got no usable answer: the session's error kind and, for an error the
/// server sent, its code (the login tells an unknown token from other refusals by it).
struct MarketError {
    common::types::RequestError error;
    std::optional<api::server_api::ErrorCode> server_code;
    [[nodiscard]] std::string display() const { return error.display(); }
};
using MarketResult = std::expected<mapi::Response, MarketError>;
using MarketCallback = std::function<void(MarketResult)>;

/// The server session's three ways to send, narrowed to market requests. Implemented by the
/// worker over its server session; runs on the worker thread.
class MarketLink {
public:
    virtual ~MarketLink() = default;
    [[nodiscard]] virtual bool connected() const = 0;
    /// The callback runs later on the worker thread, or at once with Disconnected when down.
    virtual void send_with_callback(mapi::Request request, MarketCallback callback) = 0;
    /// Fire and forget.
    virtual void send(mapi::Request request) = 0;
    /// For requests a user waits on: the callback runs later on the worker thread with the
    /// answer, with Timeout once `timeout` has passed without one (a later answer is dropped),
    /// or with Disconnected when the link is down or goes down first (at once when down).
    virtual void send_with_timeout(mapi::Request request, std::chrono::seconds timeout, MarketCallback callback) = 0;
};

enum class MarketTimer { sync_utxos, send_ack };

/// One spendable wallet output as the market session needs it.
struct MarketUtxo {
    api::market_api::Utxo utxo;
};

/// The signed funding transaction of a two-step order and what spends its funding output.
/// Holds secrets: never logged.
struct OfflineFunding {
    liquid::Transaction tx;  ///< signed, not yet broadcast
    FundingOutput output;
    std::optional<liquid::PrivateKey> key;  ///< the key of the funding output (software wallets)
    SpendSigner device;                     ///< signs the spend on the device (a device wallet)
};

/// Where an AMP asset is received, or why not.
struct AmpReceive {
    std::optional<api::Address> address;      ///< the AMP account's own address
    std::optional<std::string> domain_agent;  ///< the AMP ID is not registered: who registers it
    std::string error;                        ///< neither: what went wrong
};

/// What the session needs from the rest of the worker. Every call is on the worker thread.
class MarketHost {
public:
    virtual ~MarketHost() = default;
    virtual void send_ui(protocol::From from) = 0;
    /// A message dialog for the user.
    virtual void show_message(std::string text) = 0;
    /// The stored market token (settings file), if any.
    [[nodiscard]] virtual std::optional<api::SecretText> market_token() const = 0;
    /// Stores (or clears) the token and saves the settings file.
    virtual void store_market_token(std::optional<api::SecretText> token) = 0;
    /// Stores the event log and saves the settings file.
    virtual void store_event_proofs(const common::event_proofs::EventProofs& proofs) = 0;
    [[nodiscard]] virtual std::optional<api::MinOrderAmounts> min_order_amounts() const = 0;
    virtual void store_min_order_amounts(const api::MinOrderAmounts& amounts) = 0;
    virtual void restart_timer(MarketTimer timer, std::chrono::seconds delay) = 0;
    virtual void add_timer(MarketTimer timer, std::chrono::seconds delay) = 0;
    virtual void cancel_timers(MarketTimer timer) = 0;
    [[nodiscard]] virtual bool wallet_loaded() const = 0;
    /// The spendable outputs of the regular wallet and the AMP account.
    [[nodiscard]] virtual std::vector<MarketUtxo> wallet_utxos() const = 0;
    /// Whether the worker's asset records know `asset` (markets of unknown assets are hidden).
    [[nodiscard]] virtual bool asset_known(const api::AssetId& asset) const = 0;
    /// Looks up unknown assets (registry), reporting what it finds.
    virtual void ensure_assets_known(const std::vector<api::AssetId>& assets) = 0;
    /// Known token-market assets the wallet holds, in the worker's asset order.
    [[nodiscard]] virtual std::vector<api::AssetId> held_token_assets() const = 0;
    /// A fresh address of the regular wallet (external chain when !change). Errors: its text.
    [[nodiscard]] virtual base::Result<api::Address> new_address(bool change) = 0;
    /// Where the change of an online order giving away `send_asset` goes: the account that
    /// holds the asset. The default is the regular wallet's change.
    [[nodiscard]] virtual base::Result<api::Address> order_change_address(const api::AssetId& send_asset)
    {
        (void)send_asset;
        return new_address(true);
    }
    using AmpReceiveDone = std::function<void(AmpReceive)>;
    /// When `asset` is an AMP asset: finds the address the trading server resolves for the AMP
    /// account's ID (one of the account's own) and answers `done` later, on the owner's thread;
    /// true. False, and `done` is dropped, for any other asset (the regular wallet receives it).
    /// The default knows no AMP asset.
    virtual bool amp_receive_address(const api::AssetId& asset, AmpReceiveDone done)
    {
        (void)asset;
        (void)done;
        return false;
    }
    /// A random 32-bit nonce for the acknowledgement.
    [[nodiscard]] virtual std::uint32_t random_nonce() = 0;
    /// The precision of an asset the worker's asset records hold; none for an unknown asset.
    [[nodiscard]] virtual std::optional<std::uint8_t> asset_precision(const api::AssetId& asset) const = 0;
    /// Builds, blinds and signs the funding transaction of a two-step order: exactly `amount`
    /// of `asset` to a fresh external address of the regular wallet, spending wallet outputs
    /// other than `excluded` and the AMP account's, change to fresh change addresses. Nothing
    /// is broadcast. Errors: "no wallet_data", "two-step orders can't give away an AMP asset"
    /// (before anything is built), the selection's ("insufficient funds" ...), "jade is not
    /// set" for a wallet without software keys, construction and signing errors.
    [[nodiscard]] virtual base::Result<OfflineFunding> fund_offline_order(
        const liquid::AssetId& asset, liquid::Amount amount, const std::set<liquid::OutPoint>& excluded) = 0;
    /// Broadcasts a funding transaction made by fund_offline_order through the wallet and keeps
    /// the secrets of its outputs. Blocks the worker for the broadcast (bounded). Errors: the
    /// broadcast's.
    [[nodiscard]] virtual base::Result<void> broadcast_funding(const liquid::Transaction& tx) = 0;
    /// A wallet without software keys signs the registration text on its device: the
    /// market public key and the signature as lower-case hex DER. Blocks while the device
    /// answers. The default has no device ("xprivs are not set").
    [[nodiscard]] virtual base::Result<std::pair<liquid::PublicKey, std::string>> device_sign_login(const std::string& text)
    {
        (void)text;
        return base::fail(base::ErrorCode::unsupported, "xprivs are not set");
    }
};

/// Software key material of the logged-in wallet (absent for a Jade).
struct MarketKeys {
    common::event_proofs::EventProofs event_proofs;
    liquid::PrivateKey wallet_key;
    std::optional<std::uint32_t> pending_ack;
    bool ack_succeed = false;
};

struct MarketConfig {
    /// The environment's name: the event log of a fresh account starts from its hash.
    std::string env_name = "prod";
    /// The fixed text the deployment prepends to the server's challenge.
    std::string login_prefix;
    /// How long the user waits for the answer to an order request.
    std::chrono::seconds request_timeout{40};
};

class MarketSession {
public:
    MarketSession(MarketLink& link, MarketHost& host, MarketConfig config);

    /// A software wallet logged in (or nothing for a Jade, which cannot sign events).
    void set_keys(std::optional<MarketKeys> keys) { m_keys = std::move(keys); }
    [[nodiscard]] const std::optional<MarketKeys>& keys() const { return m_keys; }

    /// After the main login: list markets, renew the subscription, log in (or register).
    void start_session();
    /// The link dropped: empty lists to the UI, the acknowledgement stops.
    void reset_session();
    void send_ack();
    void sync_utxos();
    void publish_market_list();
    void subscribe_market(const api::AssetPair& pair);
    void unsubscribe_market();
    void on_notification(const mapi::Notification& notification);
    /// A timer of ours fired.
    void on_timer(MarketTimer timer);

    // UI requests (the market To variants).
    void submit_order(const protocol::To::OrderSubmit& request);
    void edit_order(const protocol::To::OrderEdit& request);
    void cancel_order(const protocol::To::OrderCancel& request);
    void subscribe_charts(const api::AssetPair& pair);
    void unsubscribe_charts();
    void load_history(const protocol::To::LoadHistory& request);
    /// Dispatches one market To variant; false when `to` is not a market request.
    bool process_ui_message(const protocol::To& to);

    [[nodiscard]] const std::map<api::OrdId, api::server_api::OwnOrder>& own_orders() const { return m_own_orders; }
    [[nodiscard]] const std::set<api::OutPoint>& server_utxos() const { return m_server_utxos; }
    [[nodiscard]] const std::optional<api::AssetPair>& subscribed_market() const { return m_subscribed_market; }
    [[nodiscard]] const std::optional<api::AssetPair>& charts_market() const { return m_charts_market; }

private:
    void start_login();
    void start_register();
    void on_challenge(MarketResult answer);
    void on_register(MarketResult answer);
    void registration_failed(const std::string& error);
    void on_login(MarketResult answer);
    void on_ack(MarketResult answer);
    void on_list_markets(MarketResult answer);
    void on_new_event(const mapi::EventWithSignature& event);
    /// Applies one event of the server's log; a refusal means our chain no longer matches the
    /// server's, which no later event can mend: start a fresh account. False when refused.
    bool apply_event(const mapi::EventWithSignature& event);
    void recover_from_diverged_log(const std::string& error);
    void on_order_notification(const mapi::Notification& notification);
    /// The two-step path of submit_order; reports From.OrderSubmit itself, now or with the
    /// server's answer.
    void submit_order_to(const protocol::To::OrderSubmit& request, const api::AssetPair& pair, api::TradeDir dir,
                         const api::Address& receive);
    void submit_offline_order(const protocol::To::OrderSubmit& request, const api::AssetPair& pair, api::TradeDir dir,
                              const api::Address& receive);
    /// The server's answer to an online or two-step order: From.OrderSubmit, then the outputs
    /// the order may need go to the server.
    void on_order_added(MarketResult answer, bool two_step);

    MarketLink& m_link;
    MarketHost& m_host;
    MarketConfig m_config;
    std::optional<MarketKeys> m_keys;
    std::map<api::OrdId, api::server_api::OwnOrder> m_own_orders;
    std::set<api::OutPoint> m_server_utxos;
    std::vector<api::server_api::MarketInfo> m_markets;
    std::vector<api::AssetId> m_token_quotes;
    std::optional<std::vector<protocol::MarketInfo>> m_market_list_sent;
    std::optional<api::AssetPair> m_subscribed_market;
    std::optional<api::AssetPair> m_charts_market;
};

}  // namespace corvanta::client::market
