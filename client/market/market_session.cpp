/*
 * Runs the market account's session over an asynchronous link. start_session asks for the market
 * list, renews the subscription and logs in; without a stored token, or with one the server does
 * not know, the path goes through challenge, signature and registration back to login. The login
 * answer replaces the own orders and the server's outputs, on which sync_utxos then works, and
 * extends the event log before send_ack signs against it. Notifications keep the same state
 * current until the next login. With m_keys empty the log and the acknowledgement are skipped.
 */
#include "client/market/market_session.h"

#include <algorithm>

#include "client/market/convert.h"
#include "client/market/market_key.h"
#include "common/log/log.h"

namespace corvanta::client::market {

namespace sapi = api::server_api;
namespace ep = common::event_proofs;
using protocol::From;

#define MLOG(level, ...) CORVANTA_LOG(level, LOG_MODULE, __VA_ARGS__)

// Link and host are held by reference and the callbacks capture this, so both must outlive the
// session, and the session must outlive every callback still waiting in the link.
MarketSession::MarketSession(MarketLink& link, MarketHost& host, MarketConfig config)
    : m_link{link}, m_host{host}, m_config{std::move(config)}
{
}

void MarketSession::start_session()
{
    m_link.send_with_callback(mapi::Request{mapi::ListMarketsRequest{}},
                              [this](MarketResult answer) { on_list_markets(std::move(answer)); });
    if (m_subscribed_market) {
        // The pair is copied and the member cleared first: subscribe_market begins with
        // unsubscribe_market, which would otherwise send an unsubscribe on the new link and reset
        // the optional that the argument refers to.
        const auto pair = *m_subscribed_market;
        m_subscribed_market.reset();
        subscribe_market(pair);
    }
    start_login();
}

void MarketSession::start_login()
{
    auto token = m_host.market_token();
    if (!token) {
        start_register();
        return;
    }
    MLOG(debug, "start market login request...");
    mapi::LoginRequest login;
    login.token = std::move(*token);
    login.is_mobile = false;
    login.is_jade = !m_keys.has_value();
    // The count says how much of the log is already held; on_login appends the new_events of the
    // answer to exactly that log. Without keys there is no log, hence 0.
    login.event_count = m_keys ? m_keys->event_proofs.count : 0;
    m_link.send_with_callback(mapi::Request{std::move(login)}, [this](MarketResult answer) { on_login(std::move(answer)); });
}

void MarketSession::start_register()
{
    MLOG(debug, "start market register request...");
    m_link.send_with_callback(mapi::Request{mapi::ChallengeRequest{}},
                              [this](MarketResult answer) { on_challenge(std::move(answer)); });
}

void MarketSession::on_challenge(MarketResult answer)
{
    if (!answer) return registration_failed(answer.error().display());
    const auto* challenge = std::get_if<mapi::ChallengeResponse>(&answer->value);
    if (!challenge) {
        MLOG(error, "unexpected response, expected Challenge");
        return;
    }
    MLOG(debug, "received challenge: {}", challenge->challenge);
    const auto text = market_login_message(m_config.login_prefix, challenge->challenge);
    MLOG(debug, "sign message: {}", text);
    // Without software keys the wallet's device signs, with the same key a software wallet
    // of the same seed would use.
    std::optional<liquid::PublicKey> device_key;
    std::string signature;
    if (!m_keys) {
        auto signed_text = m_host.device_sign_login(text);
        if (!signed_text) return registration_failed(signed_text.error().text());
        device_key = signed_text->first;
        signature = std::move(signed_text->second);
    } else {
        signature = sign_login_message(m_keys->wallet_key, text);
    }
    // device_key is set exactly when m_keys is empty, so the second operand never reads an empty
    // optional.
    const auto public_key = device_key ? *device_key : m_keys->wallet_key.public_key();
    MLOG(debug, "received wallet key, public key: {}", public_key.to_hex());
    auto key = api::PublicKey::from_hex(public_key.to_hex());
    if (!key) return registration_failed(key.error().text());
    mapi::RegisterRequest request;
    request.wallet_key = mapi::WalletKey{*key, signature};
    m_link.send_with_callback(mapi::Request{std::move(request)},
                              [this](MarketResult result) { on_register(std::move(result)); });
}

void MarketSession::on_register(MarketResult answer)
{
    if (!answer) return registration_failed(answer.error().display());
    auto* reg = std::get_if<mapi::RegisterResponse>(&answer->value);
    if (!reg) {
        MLOG(error, "unexpected response, expected Register");
        return;
    }
    MLOG(debug, "market register succeed");
    // The token has to be stored before start_login, which reads it back from the host and would
    // start another registration if it found none.
    m_host.store_market_token(std::move(reg->token));
    start_login();
}

void MarketSession::registration_failed(const std::string& error)
{
    MLOG(error, "market registration failed: {}", error);
    m_host.show_message("registration failed: " + error);
}

void MarketSession::on_login(MarketResult answer)
{
    if (!answer) {
        const auto& error = answer.error();
        // Only an unknown token leads to a new account. Any other refusal leaves the stored token
        // in place, so the next start_session tries the same account again.
        if (error.server_code == sapi::ErrorCode::UnknownToken) {
            MLOG(debug, "market register failed: {}", error.display());
            start_register();
        } else {
            MLOG(debug, "unexpected market login error: {}", error.display());
        }
        return;
    }
    auto* login = std::get_if<mapi::LoginResponse>(&answer->value);
    if (!login) {
        MLOG(error, "unexpected login response");
        return;
    }
    MLOG(debug, "market login succeed, {} orders found, {} utxos", login->orders.size(), login->utxos.size());
    // The answer is the full list: clearing first drops orders that ended while the link was down.
    // Both this map and the output set must be replaced before sync_utxos, which picks the wanted
    // assets from one and skips what the other holds.
    m_own_orders.clear();
    for (auto& order : login->orders) m_own_orders.insert_or_assign(order.order_id, order);
    m_server_utxos = std::set<api::OutPoint>(login->utxos.begin(), login->utxos.end());
    sync_utxos();
    From::OwnOrders own;
    for (const auto& [id, order] : m_own_orders) own.list.push_back(to_ui(order));
    m_host.send_ui(From{From::Msg::OwnOrders{std::move(own)}});

    if (login->min_order_amounts) {
        const auto& amounts = *login->min_order_amounts;
        // Amounts are stored only when they changed, as the login brings them each time; the UI is
        // told either way.
        if (m_host.min_order_amounts() != amounts) m_host.store_min_order_amounts(amounts);
        m_host.send_ui(From{From::Msg::MinMarketAmounts{{amounts.lbtc, amounts.usdt, amounts.eurx}}});
    }
    if (!m_keys) return;
    for (const auto& event : login->new_events) {
        // On a refusal the log has already been replaced and a registration started. Going on
        // would add the old account's events to the new log and acknowledge it too early.
        if (!apply_event(event)) return;
    }
    if (!login->new_events.empty()) m_host.store_event_proofs(m_keys->event_proofs);
    send_ack();
}

// Needs m_keys to be set, which both callers check. After false the caller must neither store nor
// sign anything more.
bool MarketSession::apply_event(const mapi::EventWithSignature& event)
{
    auto applied = ep::add_event(m_keys->event_proofs, event);
    if (applied) return true;
    recover_from_diverged_log(applied.error().text());
    return false;
}

void MarketSession::recover_from_diverged_log(const std::string& error)
{
    // Every later event is hashed against a head the server no longer has, so the account can
    // never sign again; the only way forward is a new account with a fresh log, as for a token
    // the server has forgotten.
    MLOG(error, "event log rejected by the client: {}; registering a new market account", error);
    m_keys->event_proofs = ep::make(m_config.env_name, m_keys->wallet_key.public_key());
    // With the nonce cleared, a late echo of the old acknowledgement matches nothing and cannot
    // mark the new account as confirmed.
    m_keys->pending_ack.reset();
    m_keys->ack_succeed = false;
    m_host.store_event_proofs(m_keys->event_proofs);
    // Should the link drop before the new registration is answered, the next start_login finds no
    // token and registers, instead of returning to the account with the diverged log.
    m_host.store_market_token(std::nullopt);
    m_host.cancel_timers(MarketTimer::send_ack);
    start_register();
}

void MarketSession::send_ack()
{
    if (!m_keys) return;
    const auto nonce = m_host.random_nonce();
    MLOG(debug, "send ack request, nonce: {}...", nonce);
    // Each request replaces the nonce, so after a retry only the newest one counts. The signature
    // covers the log as it stands now; the acknowledgement itself joins the log when it comes back
    // through on_new_event.
    m_keys->pending_ack = nonce;
    m_keys->ack_succeed = false;
    const auto signature =
        ep::sign_client_event(m_keys->event_proofs, mapi::ClientEvent{mapi::AckEvent{nonce}}, m_keys->wallet_key);
    m_link.send_with_callback(mapi::Request{mapi::AckRequest{nonce, signature}},
                              [this](MarketResult answer) { on_ack(std::move(answer)); });
}

// Success here means only that the request was answered; ack_succeed waits for the nonce to return
// as an event. A failure is retried after 3 seconds with a new nonce, a success is renewed after
// 3600 seconds, one hour.
void MarketSession::on_ack(MarketResult answer)
{
    if (!answer) {
        MLOG(error, "send ack failed: {}", answer.error().display());
        m_host.restart_timer(MarketTimer::send_ack, std::chrono::seconds{3});
        return;
    }
    MLOG(debug, "send ack succeed");
    m_host.restart_timer(MarketTimer::send_ack, std::chrono::seconds{3600});
}

void MarketSession::sync_utxos()
{
    if (!m_keys || !m_host.wallet_loaded()) return;
    std::set<api::AssetId> wanted;
    // A two-step order's funding output is spent only by its pre-signed spend: offered for an
    // online order as well, a fill there would void the two-step order.
    std::set<api::OutPoint> funding;
    for (const auto& [id, order] : m_own_orders) {
        // Taken before the online test, so that an order which is not online still keeps its
        // funding output out of the offer.
        if (order.offline_utxos) funding.insert(order.offline_utxos->begin(), order.offline_utxos->end());
        if (!order.online) continue;
        // The asset given away decides: for base A and quote B, a sell order wants outputs of A, a
        // buy order outputs of B.
        wanted.insert(order.trade_dir == api::TradeDir::Sell ? order.asset_pair.base : order.asset_pair.quote);
    }
    if (wanted.empty()) return;
    static const base::Secret<32> zero{};
    std::vector<api::market_api::Utxo> fresh;
    for (const auto& u : m_host.wallet_utxos()) {
        const auto& utxo = u.utxo;
        if (!wanted.contains(utxo.asset)) continue;
        if (m_server_utxos.contains(api::OutPoint{utxo.txid, utxo.vout})) continue;
        if (funding.contains(api::OutPoint{utxo.txid, utxo.vout})) continue;
        // One zero blinding factor is enough to pass an output over, whether it belongs to the
        // asset or to the value.
        if (utxo.asset_bf.secret() == zero || utxo.value_bf.secret() == zero) continue;
        MLOG(debug, "send new utxo: {}", api::OutPoint{utxo.txid, utxo.vout}.to_string());
        fresh.push_back(utxo.clone());
    }
    if (fresh.empty()) return;
    MLOG(debug, "send {} new utxos", fresh.size());
    // Counted before the vector is moved into the request, since the callback compares the answer
    // with it.
    const auto count = fresh.size();
    m_link.send_with_callback(mapi::Request{mapi::AddUtxosRequest{std::move(fresh)}}, [this, count](MarketResult answer) {
        if (!answer) {
            MLOG(error, "sending utxos failed unexpectedly: {}", answer.error().display());
            return;
        }
        const auto* added = std::get_if<mapi::AddUtxosResponse>(&answer->value);
        if (!added) {
            MLOG(error, "unexpected markets response, AddUtxos expected");
            return;
        }
        // If 5 were sent and 3 come back, another sync follows in 3 seconds. It leaves out what
        // m_server_utxos holds by then; that set grows through the login and UtxoAdded
        // notifications, not through this answer.
        if (added->utxos.size() != count) {
            MLOG(debug, "not all utxos were added");
            m_host.add_timer(MarketTimer::sync_utxos, std::chrono::seconds{3});
        }
    });
}

void MarketSession::on_list_markets(MarketResult answer)
{
    if (!answer) {
        MLOG(error, "market list failed: {}", answer.error().display());
        return;
    }
    auto* list = std::get_if<mapi::ListMarketsResponse>(&answer->value);
    if (!list) {
        MLOG(error, "unexpected list markets response");
        return;
    }
    m_markets = std::move(list->markets);
    m_token_quotes = std::move(list->token_quotes);
    publish_market_list();
}

void MarketSession::publish_market_list()
{
    // The market list and the wallet may arrive in either order. Until both are there nothing is
    // published, and m_markets keeps the list for a later call.
    if (m_markets.empty() || !m_host.wallet_loaded()) return;
    std::vector<api::AssetId> assets;
    for (const auto& m : m_markets) {
        assets.push_back(m.asset_pair.base);
        assets.push_back(m.asset_pair.quote);
    }
    for (const auto& u : m_host.wallet_utxos()) assets.push_back(u.utxo.asset);
    // Sorting comes first because std::unique removes only neighbouring duplicates. What remains
    // after the known assets are erased is looked up, wallet assets included, even if no market
    // trades them.
    std::sort(assets.begin(), assets.end());
    assets.erase(std::unique(assets.begin(), assets.end()), assets.end());
    std::erase_if(assets, [&](const api::AssetId& a) { return m_host.asset_known(a); });
    if (!assets.empty()) m_host.ensure_assets_known(assets);

    std::vector<protocol::MarketInfo> list;
    std::set<api::AssetPair> listed;
    for (const auto& m : m_markets) {
        // A market with a still unknown asset is left out of this list only; a later call can add
        // it once the host knows both assets.
        if (!m_host.asset_known(m.asset_pair.base) || !m_host.asset_known(m.asset_pair.quote)) continue;
        list.push_back(to_ui(m));
        listed.insert(m.asset_pair);
    }
    for (const auto& asset : m_host.held_token_assets()) {
        for (const auto& quote : m_token_quotes) {
            if (quote == asset) continue;  // a quote asset is no token of its own market
            const api::AssetPair pair{asset, quote};
            // The insert fails for a pair the server already lists. If it lists T/Q and the wallet
            // holds T, the quotes Q and R add only T/R.
            if (!listed.insert(pair).second) continue;
            list.push_back(to_ui(sapi::MarketInfo{pair, api::AssetType::Quote, api::MarketType::Token}));
        }
    }
    // The member is an optional, so the first list differs from it even when empty; after that
    // only a changed list reaches the UI.
    if (m_market_list_sent == list) return;
    m_market_list_sent = list;
    m_host.send_ui(From{From::Msg::MarketList{From::MarketList{std::move(list)}}});
}

void MarketSession::subscribe_market(const api::AssetPair& pair)
{
    unsubscribe_market();
    // Set before the answer arrives and kept if the request fails, so start_session can renew the
    // subscription after a reconnect.
    m_subscribed_market = pair;
    m_link.send_with_callback(mapi::Request{mapi::SubscribeRequest{pair}}, [this, pair](MarketResult answer) {
        // The UI gets a list in every case, an empty one after an error. The pair is captured by
        // value, so an answer arriving after a switch still names the market it belongs to.
        From::PublicOrders orders;
        orders.asset_pair = to_ui(pair);
        if (!answer) {
            MLOG(debug, "market subscribe failed: {}", answer.error().display());
        } else if (const auto* sub = std::get_if<mapi::SubscribeResponse>(&answer->value)) {
            for (const auto& order : sub->orders) orders.list.push_back(to_ui(order));
        } else {
            MLOG(error, "unexpected subscribe response");
        }
        m_host.send_ui(From{From::Msg::PublicOrders{std::move(orders)}});
    });
}

void MarketSession::unsubscribe_market()
{
    if (!m_subscribed_market) return;
    // With the link down only the local record is cleared, which is enough to keep start_session
    // from renewing the subscription.
    if (m_link.connected()) m_link.send(mapi::Request{mapi::UnsubscribeRequest{*m_subscribed_market}});
    m_subscribed_market.reset();
}

// Only the UI's order lists are emptied. The subscribed pair stays for start_session to renew, and
// the own orders and server outputs stay until on_login replaces them.
void MarketSession::reset_session()
{
    if (m_keys) m_keys->ack_succeed = false;
    if (m_subscribed_market)
        m_host.send_ui(From{From::Msg::PublicOrders{From::PublicOrders{to_ui(*m_subscribed_market), {}}}});
    m_host.send_ui(From{From::Msg::OwnOrders{}});
    m_host.cancel_timers(MarketTimer::send_ack);
}

void MarketSession::on_timer(MarketTimer timer)
{
    switch (timer) {
    case MarketTimer::sync_utxos: sync_utxos(); return;
    case MarketTimer::send_ack: send_ack(); return;
    }
}

void MarketSession::on_new_event(const mapi::EventWithSignature& event)
{
    if (!m_keys) return;
    if (const auto* client = std::get_if<mapi::ClientEventWithSignature>(&event.value)) {
        if (const auto* ack = std::get_if<mapi::AckEvent>(&client->event.value)) {
            MLOG(debug, "ack nonce received: {}", ack->nonce);
            // An empty pending_ack equals no nonce, so a repeated or foreign acknowledgement
            // changes nothing here. If the event is then refused by the log, the recovery sets
            // ack_succeed back to false.
            if (m_keys->pending_ack == ack->nonce) {
                MLOG(debug, "expected nonce received");
                m_keys->pending_ack.reset();
                m_keys->ack_succeed = true;
            }
        }
    }
    if (!apply_event(event)) return;
    // Reached only for an accepted event; after a refusal the recovery has already stored the
    // fresh log.
    m_host.store_event_proofs(m_keys->event_proofs);
}

void MarketSession::on_notification(const mapi::Notification& notification)
{
    // The branches are chosen at compile time by the alternative's type, so a type not named here
    // goes to on_order_notification, which gets the whole notification rather than n.
    std::visit(
        [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, mapi::MarketAddedNotif>) {
                m_markets.push_back(n.market);
                publish_market_list();
            } else if constexpr (std::is_same_v<N, mapi::MarketRemovedNotif>) {
                auto it = std::find_if(m_markets.begin(), m_markets.end(),
                                       [&](const sapi::MarketInfo& m) { return m.asset_pair == n.asset_pair; });
                if (it != m_markets.end()) m_markets.erase(it);
                // Called even if no such market was held; the comparison with the last list sent
                // then keeps the UI from getting it twice.
                publish_market_list();
            } else if constexpr (std::is_same_v<N, mapi::UtxoAddedNotif>) {
                m_server_utxos.insert(n.utxo);
            } else if constexpr (std::is_same_v<N, mapi::UtxoRemovedNotif>) {
                m_server_utxos.erase(n.utxo);
                // The output is erased first, so that sync_utxos no longer counts it as held by
                // the server and can offer it again if the wallet still has it and an online order
                // wants its asset.
                sync_utxos();
            } else if constexpr (std::is_same_v<N, mapi::NewEventNotif>) {
                on_new_event(n.event);
            } else if constexpr (std::is_same_v<N, mapi::QuoteNotif> || std::is_same_v<N, mapi::MakerSignNotif> ||
                                 std::is_same_v<N, mapi::TxBroadcastNotif>) {
                // Quotes and maker swaps belong to the swap side of the worker.
            } else {
                on_order_notification(notification);
            }
        },
        notification.value);
}

}  // namespace corvanta::client::market
