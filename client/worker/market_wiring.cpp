/*
 * Joins the market session to the worker. The host methods answer the session from the worker
 * state (wallet outputs, assets, settings, addresses) and save what it wants kept, while UI
 * requests, notifications and expired timers travel the other way, into the session. start_market
 * builds the wiring for the logged-in wallet, market_start sets the session going, and stop_market
 * drops it with its timers. The entry points look the session up through server_market and cope
 * with finding none. The WorkerState must outlive the wiring, because the host and the time-out
 * callback keep references to it.
 */
#include "client/worker/market_wiring.h"

#include <openssl/rand.h>

#include "client/env/env.h"
#include "client/market/market_key.h"
#include "client/market/stored_proofs.h"
#include "client/records/market_state.h"
#include "client/wallet/helpers.h"
#include "client/worker/amp_swaps.h"
#include "client/worker/amp_wiring.h"
#include "client/worker/jade_wiring.h"
#include "client/worker/registration_wiring.h"
#include "client/worker/server_wiring.h"
#include "client/worker/worker_state.h"
#include "common/log/log.h"
#include "common/log/panic_handler.h"
#include "liquid/crypto/hash.h"

namespace corvanta::client::worker {
namespace {

using protocol::From;
using protocol::To;

// The worker's error of market requests without a market session.
constexpr std::string_view DISCONNECTED = "Disconnected";

// The fixed text the deployment prepends to the server's login challenge.
constexpr std::string_view LOGIN_PREFIX = "Corvanta market login text";

// Any value other than sync_utxos becomes send_ack, so a new MarketTimer needs a case here, in the
// reverse mapping of process_market_timer and in cancel_market_timers.
TimerKind timer_kind(market::MarketTimer timer)
{
    return timer == market::MarketTimer::sync_utxos ? TimerKind::sync_utxos : TimerKind::send_ack;
}

// A negative delay becomes 0, due at once: cast straight to unsigned, -1 would turn into a wait of
// 18446744073709551615 seconds.
std::uint64_t whole_seconds(std::chrono::seconds delay) { return delay.count() < 0 ? 0 : static_cast<std::uint64_t>(delay.count()); }

// The stored log when it still reads, otherwise a fresh one for this key: a log that does not
// read cannot be continued, and the server's refusal of a fresh one makes the session start over.
// A log kept for another key (an account registered under an earlier derivation of the market
// key) goes together with its token: the account of this key is found again by registering.
common::event_proofs::EventProofs stored_or_fresh_proofs(WorkerState& state, const liquid::PublicKey& key)
{
    if (state.settings.event_proofs) {
        auto record = records::event_proofs_from_value(*state.settings.event_proofs);
        if (record) {
            auto proofs = market::from_record(*record);
            if (proofs && proofs->public_key == key) return std::move(*proofs);
            // The log reads but its key differs. Log and token are cleared and saved together, so
            // that a restart before the next store cannot pair the old account's token with the
            // new key.
            if (proofs) {
                CORVANTA_LOG(warn, MODULE, "stored event proofs belong to another market key, start over");
                state.settings.event_proofs.reset();
                state.settings.market_token.reset();
                save_settings(state);
                return common::event_proofs::make(env::env_data(state.env).name, key);
            }
            // Reached when the record parses but does not convert, as both cases with usable
            // proofs have returned. The flow falls through to a fresh log; the stored value and
            // the token stay in the settings until something overwrites them.
            CORVANTA_LOG(error, MODULE, "stored event proofs unusable: {}", proofs.error().text());
        } else {
            CORVANTA_LOG(error, MODULE, "stored event proofs unusable: {}", record.error().text());
        }
    }
    return common::event_proofs::make(env::env_data(state.env).name, key);
}

// Reads state.wallet_data without a check, so the caller must have made sure that a wallet is
// present, as make_market_wiring does. A wallet without a mnemonic gives not_found, which the
// caller takes as a session without software keys.
base::Result<market::MarketKeys> software_keys(WorkerState& state)
{
    const auto& mnemonic = state.wallet_data->mnemonic;
    if (!mnemonic) return base::fail(base::ErrorCode::not_found, "no software keys");
    auto master = software_master_key(state);
    if (!master) return std::unexpected(master.error());
    auto key = market::derive_market_key(*master);
    if (!key) return std::unexpected(key.error());
    // The public key is taken here, before the private key is moved into the result. It decides
    // whether the stored log may be continued.
    auto proofs = stored_or_fresh_proofs(state, key->public_key());
    return market::MarketKeys{std::move(proofs), std::move(*key), std::nullopt, false};
}

// An output in the market's form; a nested-segwit output carries its redeem script, the
// witness program of its key. None for an output without its key (it could not be signed).
std::optional<api::market_api::Utxo> market_utxo(const wallet::WalletUtxo& u)
{
    // The blinding factors are cloned, so the wallet's own output keeps its secrets and the market
    // gets copies of its own.
    api::market_api::Utxo utxo{u.outpoint.txid, u.outpoint.index,
                               u.secrets.asset, api::BlindingFactor{u.secrets.abf.clone()},
                               u.secrets.value, api::BlindingFactor{u.secrets.vbf.clone()},
                               std::nullopt};
    if (u.account_type == wallet::AccountType::nested_segwit) {
        if (!u.public_key) return std::nullopt;
        const auto key = u.public_key->compressed();
        const auto hash = liquid::hash160(base::ByteSpan{key.data(), key.size()});
        api::HexBytes script;
        // Version 0 and a push of 20 bytes (0x14), followed by the HASH160 of the compressed key:
        // 22 bytes in all, the P2WPKH program that a nested-segwit output wraps in P2SH.
        script.bytes = {0x00, 0x14};
        script.bytes.insert(script.bytes.end(), hash.begin(), hash.end());
        utxo.redeem_script = std::move(script);
    }
    return utxo;
}

// The market requests' time-outs run on the worker's timers.
market::SessionMarketLink::ArmTimer request_timeouts(WorkerState& state)
{
    // The timer carries no request id. When it fires, process_market_timer passes the current time
    // to the link, which expires requests by that.
    return [&state](std::chrono::seconds delay) {
        worker::add_timer(state, whole_seconds(delay), TimerKind::market_request_timeout);
    };
}

// Used when there is no session, to tell a request that may be dropped from a message that should
// never have come here. A new market request has to be added to this list, or it panics while
// disconnected.
template <typename T>
constexpr bool is_market_request = std::same_as<T, To::Msg::MarketSubscribe> || std::same_as<T, To::Msg::MarketUnsubscribe> ||
                                   std::same_as<T, To::Msg::OrderSubmit> || std::same_as<T, To::Msg::OrderEdit> ||
                                   std::same_as<T, To::Msg::OrderCancel> || std::same_as<T, To::Msg::ChartsSubscribe> ||
                                   std::same_as<T, To::Msg::ChartsUnsubscribe> || std::same_as<T, To::Msg::LoadHistory>;

}  // namespace

void WorkerMarketHost::send_ui(protocol::From from) { send_ui_message(m_state, std::move(from)); }
// The worker:: prefix is needed here and in the timer methods below: the plain name would find the
// member of the same name, which takes no state, and would not compile.
void WorkerMarketHost::show_message(std::string text) { worker::show_message(m_state, std::move(text)); }

std::optional<api::SecretText> WorkerMarketHost::market_token() const
{
    if (!m_state.settings.market_token) return std::nullopt;
    return m_state.settings.market_token->clone();
}

void WorkerMarketHost::store_market_token(std::optional<api::SecretText> token)
{
    // An empty optional clears the stored token. Saving at once keeps the settings file in step
    // with the session.
    m_state.settings.market_token = std::move(token);
    save_settings(m_state);
}

void WorkerMarketHost::store_event_proofs(const common::event_proofs::EventProofs& proofs)
{
    // This is the value that stored_or_fresh_proofs reads back when the next session is built, so
    // both must use the same record form.
    m_state.settings.event_proofs = records::event_proofs_to_value(market::to_record(proofs));
    save_settings(m_state);
}

std::optional<api::MinOrderAmounts> WorkerMarketHost::min_order_amounts() const
{
    return m_state.settings.min_order_amounts;
}

void WorkerMarketHost::store_min_order_amounts(const api::MinOrderAmounts& amounts)
{
    m_state.settings.min_order_amounts = amounts;
    save_settings(m_state);
}

void WorkerMarketHost::restart_timer(market::MarketTimer timer, std::chrono::seconds delay)
{
    worker::restart_timer(m_state, whole_seconds(delay), timer_kind(timer));
}

void WorkerMarketHost::add_timer(market::MarketTimer timer, std::chrono::seconds delay)
{
    worker::add_timer(m_state, whole_seconds(delay), timer_kind(timer));
}

void WorkerMarketHost::cancel_timers(market::MarketTimer timer) { worker::cancel_timers(m_state, timer_kind(timer)); }

// Loaded once the REG outputs arrived: the market list shows the held assets.
bool WorkerMarketHost::wallet_loaded() const
{
    // Tests for the account's entry and not for outputs in it: a wallet whose REG entry is empty
    // counts as loaded.
    return m_state.wallet_data && m_state.wallet_data->utxos.contains(protocol::Account::REG);
}

std::vector<market::MarketUtxo> WorkerMarketHost::wallet_utxos() const
{
    std::vector<market::MarketUtxo> out;
    if (!m_state.wallet_data) return out;
    const auto found = m_state.wallet_data->utxos.find(protocol::Account::REG);
    // This return also holds back the AMP outputs below: until the REG entry exists the list is
    // empty, whatever the AMP account holds.
    if (found == m_state.wallet_data->utxos.end()) return out;
    for (const auto& [asset, list] : found->second) {
        for (const auto& u : list) {
            auto utxo = market_utxo(u);
            if (utxo) out.push_back(market::MarketUtxo{std::move(*utxo)});
        }
    }
    // AMP assets are held by the AMP account: its outputs fill orders too, as the 2-of-2
    // they are.
    for (const auto* u : amp_outputs(*m_state.wallet_data)) {
        // An output that cannot be converted is left out and the rest are still offered.
        auto utxo = wallet::to_server_utxo(*u);
        if (utxo) out.push_back(market::MarketUtxo{std::move(*utxo)});
    }
    return out;
}

bool WorkerMarketHost::asset_known(const api::AssetId& asset) const
{
    const auto* assets = server_assets(m_state);
    return assets && assets->contains(asset);
}

// Markets and history list only assets the server or the registry knows; placeholders are
// for the wallet's own assets, which its reloads report.
void WorkerMarketHost::ensure_assets_known(const std::vector<api::AssetId>& assets)
{
    if (auto* list = server_assets(m_state)) list->load_unknown_assets(assets, false);
}

std::vector<api::AssetId> WorkerMarketHost::held_token_assets() const
{
    std::vector<api::AssetId> out;
    const auto* assets = server_assets(m_state);
    if (!assets || !m_state.wallet_data) return out;
    const auto found = m_state.wallet_data->utxos.find(protocol::Account::REG);
    if (found == m_state.wallet_data->utxos.end()) return out;
    const auto& held = found->second;
    for (const auto& [id, asset] : assets->all()) {
        // An asset counts as held if it is in the asset list as a Token and has at least one REG
        // output. An entry with an empty output list does not count, and AMP outputs are not
        // looked at.
        if (asset.market_type != api::MarketType::Token) continue;
        const auto outputs = held.find(id);
        if (outputs != held.end() && !outputs->second.empty()) out.push_back(id);
    }
    return out;
}

base::Result<api::Address> WorkerMarketHost::new_address(bool change)
{
    if (!m_state.wallet_data || !m_state.wallet_data->single_sig) {
        return base::fail(base::ErrorCode::not_found, "no wallet_data");
    }
    // Every order gets a receive address of its own; change goes to the next unused one.
    auto address = change ? m_state.wallet_data->single_sig->get_address(true, std::nullopt) : fresh_external_address(m_state);
    if (!address) return std::unexpected(address.error());
    return api::Address::parse(address->address);
}

base::Result<api::Address> WorkerMarketHost::order_change_address(const api::AssetId& send_asset)
{
    if (!is_amp_asset(m_state, send_asset)) return new_address(true);
    // The change of an AMP asset stays in the AMP account.
    auto address = worker::amp_receive_address(m_state);
    if (!address) return std::unexpected(address.error());
    return api::Address::parse(address->address);
}

bool WorkerMarketHost::amp_receive_address(const api::AssetId& asset, AmpReceiveDone done)
{
    // False means that `done` was not taken over and the caller must get its address another way;
    // this happens for an asset that is not AMP and when no session is in the state. On true,
    // `done` has been handed on. The local pointer keeps the link alive during the call.
    const auto market = server_market(m_state);
    if (!is_amp_asset(m_state, asset) || !market) return false;
    resolve_amp_receive(m_state, market->link, asset, std::move(done));
    return true;
}

base::Result<std::pair<liquid::PublicKey, std::string>> WorkerMarketHost::device_sign_login(const std::string& text)
{
    return jade_sign_login(m_state, text);
}

std::uint32_t WorkerMarketHost::random_nonce()
{
    std::uint32_t nonce = 0;
    // RAND_bytes returns 1 on success. Anything else stops the worker, since going on would use
    // the predictable nonce 0.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&nonce), sizeof nonce) != 1) common::panic("random source failed");
    return nonce;
}

// Members are initialised in the order of their declaration, not of this list. The session is
// built on the host and the link, so both must stay declared before it; they are then also
// destroyed after it.
MarketWiring::MarketWiring(WorkerState& state, session::ServerSession& server)
    : host{state}, link{server, request_timeouts(state)},
      session{link, host, market::MarketConfig{std::string{env::env_data(state.env).name}, std::string{LOGIN_PREFIX}}},
      worker_state{state}
{
}

std::shared_ptr<MarketWiring> make_market_wiring(WorkerState& state, session::ServerSession& server)
{
    if (!state.wallet_data) return nullptr;
    auto market = std::make_shared<MarketWiring>(state, server);
    auto keys = software_keys(state);
    if (keys) {
        // Keys are set before the wiring is handed out, so market_start finds them in place.
        // Failing to get them is not an error here: the wallet still gets a session, just without
        // software keys.
        market->session.set_keys(std::move(*keys));
    } else {
        CORVANTA_LOG(debug, MODULE, "market without software keys: {}", keys.error().text());
    }
    return market;
}

void cancel_market_timers(WorkerState& state)
{
    // These are the kinds that the host and the link arm. One left behind would fire into the
    // session of the next login, because process_market_timer uses whichever session is current.
    cancel_timers(state, TimerKind::sync_utxos);
    cancel_timers(state, TimerKind::send_ack);
    cancel_timers(state, TimerKind::market_request_timeout);
}

void start_market(WorkerState& state)
{
    auto* server = server_session(state);
    if (server == nullptr || !state.wallet_data) return;
    // The old session must go before the new one is stored: stop_market called afterwards would
    // drop the new session and its timers. The checks come first, so without a server or a wallet
    // the present session is left as it is.
    stop_market(state);
    state.market = make_market_wiring(state, *server);
}

void stop_market(WorkerState& state)
{
    if (!state.market) return;
    // Gives up the state's reference only. A caller still holding the pointer from server_market
    // keeps the session alive until it returns.
    state.market.reset();
    cancel_market_timers(state);
}

std::shared_ptr<MarketWiring> server_market(const WorkerState& state) { return state.market; }

void market_start(MarketWiring& market) { market.session.start_session(); }
void market_reset(MarketWiring& market) { market.session.reset_session(); }
void market_notification(MarketWiring& market, const api::market_api::Notification& notification)
{
    market.session.on_notification(notification);
}

void on_wallet_utxos_changed(WorkerState& state)
{
    // Comes before the session check, so addresses are registered even when there is no market
    // session.
    register_addresses(state);
    const auto market = server_market(state);
    if (!market) return;
    market->session.publish_market_list();
    market->session.sync_utxos();
}

void process_market_request(WorkerState& state, To::Msg::Variant&& msg)
{
    // Kept through the request even if it logs the wallet out meanwhile.
    if (const auto market = server_market(state)) {
        To to;
        to.msg = std::move(msg);
        // False means a message type the session does not handle, which is a routing mistake in
        // the worker and not bad user input.
        if (!market->session.process_ui_message(to)) common::panic("not a market request");
        return;
    }
    std::visit(
        [&]<typename M>(const M& m) {
        using R = To::Msg;
        if constexpr (std::same_as<M, R::OrderSubmit>) {
            From::OrderSubmit answer;
            answer.result = From::OrderSubmit::Result::Error{.value = std::string{DISCONNECTED}};
            state.ui.send_msg(From::Msg::OrderSubmit{.value = std::move(answer)});
        } else if constexpr (std::same_as<M, R::OrderEdit> || std::same_as<M, R::OrderCancel>) {
            // Edit and cancel share the GenericResponse answer, so one branch serves both and the
            // request's type selects the message that wraps it.
            std::conditional_t<std::same_as<M, R::OrderEdit>, From::Msg::OrderEdit, From::Msg::OrderCancel> answer;
            answer.value = protocol::GenericResponse{.success = false, .error_msg = std::string{DISCONNECTED}};
            state.ui.send_msg(std::move(answer));
        } else if constexpr (is_market_request<M>) {
            (void)m;
            CORVANTA_LOG(debug, MODULE, "market request dropped: {}", DISCONNECTED);
        } else {
            // A run-time stop and not a static_assert, because the visitor is compiled for each
            // alternative of the variant, including those that are not market requests.
            common::panic("not a market request");
        }
        },
        msg);
}

bool process_market_timer(WorkerState& state, TimerKind kind)
{
    const auto market = server_market(state);
    if (kind == TimerKind::market_request_timeout) {
        // Passes the monotonic clock, so a change of the system time neither expires requests
        // early nor keeps them waiting.
        if (market) market->link.expire_requests(std::chrono::steady_clock::now());
        return true;
    }
    // The result says whether the kind belongs to the market, not whether anything was done: a
    // market timer that fires without a session still gives true, and false leaves the kind to
    // other handlers.
    if (kind != TimerKind::sync_utxos && kind != TimerKind::send_ack) return false;
    if (market) {
        market->session.on_timer(kind == TimerKind::sync_utxos ? market::MarketTimer::sync_utxos
                                                               : market::MarketTimer::send_ack);
    }
    return true;
}

}  // namespace corvanta::client::worker
