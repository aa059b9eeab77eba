/*
 * Gives market tests both sides a MarketSession talks to: a link that computes answers inside the
 * send call, and a host that stores what the session tells it in plain members a test can inspect
 * or preset. A request goes from send_with_callback to answer, which picks a handle overload by
 * request type. Handlers update the account's log and the order map and queue notifications, which
 * reach the session only through deliver. Signed requests act on the account of the last login, so
 * registration and login have to come first. The free functions build assets, keys and addresses
 * from fixed bytes, so inputs repeat from run to run.
 */
#pragma once
// An in-process market server for the session tests: it keeps its own copy of each account's
// event log (the same chain the real server keeps), so a client signature that does not match
// the server's history is refused exactly where the server would refuse it. Requests are
// answered at once; notifications queue up until the test delivers them.

#include <deque>
#include <memory>
#include <map>

#include "client/market/market_key.h"
#include "client/market/market_session.h"
#include "liquid/ct/generator.h"
#include "liquid/ct/pedersen.h"
#include "liquid/tx/script.h"

namespace corvanta::client::market::test {

namespace sapi = api::server_api;
namespace ep = common::event_proofs;

// An id of 32 equal bytes: the same fill gives the same asset, and different fills give different
// ones.
inline api::AssetId asset(std::uint8_t fill)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(fill);
    return api::AssetId{b};
}
inline api::AssetPair pair(std::uint8_t base = 1, std::uint8_t quote = 2) { return {asset(base), asset(quote)}; }
/// A confidential address (two-step orders are paid to blinded outputs only).
inline api::Address addr()
{
    std::array<std::uint8_t, 32> fill{};
    fill.fill(0x61);
    // Blinding key and owner key come from different fills, so the two keys in the address differ.
    // Both results are dereferenced unchecked, so a fill has to form a valid private key: not zero
    // and below the curve order.
    const auto blinding = *liquid::PrivateKey::from_bytes(fill);
    fill.fill(0x62);
    const auto owner = *liquid::PrivateKey::from_bytes(fill);
    const liquid::Address address{liquid::Network::liquid, liquid::p2wpkh_of_pubkey(owner.public_key().compressed()),
                                  blinding.public_key().compressed()};
    // Encoding and parsing again turns the liquid address into the api type.
    return *api::Address::parse(*liquid::encode_address(address));
}

// The session under test needs this same text in its MarketConfig, because the register handler
// checks the login signature over it.
inline const std::string PREFIX = "Corvanta market login text";

class FakeMarket : public MarketLink {
public:
    struct Account {
        // Filled at registration, which is why the event helpers dereference it without a check.
        std::optional<ep::EventProofs> proofs;
        liquid::PublicKey public_key;
    };

    // Answers connected() and decides whether send_with_callback works; plain send records its
    // request either way.
    bool up = true;
    // Each request has its own heap object, so the pointers handed out by sent_of stay valid while
    // this vector grows.
    std::vector<std::shared_ptr<const mapi::Request>> sent;
    std::deque<mapi::Notification> notifications;
    std::map<std::string, Account> accounts;
    std::vector<sapi::MarketInfo> markets{{pair(1, 2), api::AssetType::Quote, api::MarketType::Stablecoin}};
    std::vector<sapi::PublicOrder> book;
    std::vector<sapi::ChartPoint> chart{{"2026-01-01T00:00:00Z", 1, 2, 3, 0.5, 10}};
    std::vector<sapi::HistoryOrder> history;
    std::vector<mapi::EventWithSignature> login_events;  // handed out with the next login
    // Online and offline orders draw their ids from this one counter, so they don't collide: the
    // first order gets 100, the next 101.
    std::uint64_t next_order = 100;
    std::string challenge = "c0ffee";
    int tokens_issued = 0;

    [[nodiscard]] bool connected() const override { return up; }
    // Recorded but never answered, and no handler runs, so the account's log doesn't change.
    void send(mapi::Request request) override { sent.push_back(std::make_shared<const mapi::Request>(std::move(request))); }
    void send_with_callback(mapi::Request request, MarketCallback callback) override
    {
        // With the link down the callback runs at once with Disconnected. The request is not
        // recorded in `sent`, and the server code stays empty because no server answered.
        if (!up) return callback(std::unexpected(MarketError{common::types::RequestError::disconnected(), {}}));
        // The order matters: the handler reads the request before it is moved into `sent`, and it
        // is recorded before the callback runs, so a follow-up request sent from the callback
        // lands after it.
        auto result = answer(request);
        sent.push_back(std::make_shared<const mapi::Request>(std::move(request)));
        callback(std::move(result));
    }
    void send_with_timeout(mapi::Request request, std::chrono::seconds, MarketCallback callback) override
    {
        // The delay is ignored: the answer comes before this call returns, so nothing can time
        // out.
        send_with_callback(std::move(request), std::move(callback));
    }

    template <class R>
    [[nodiscard]] std::vector<const R*> sent_of() const
    {
        std::vector<const R*> out;
        for (const auto& r : sent)
            if (const auto* v = std::get_if<R>(&r->value)) out.push_back(v);
        return out;
    }

    /// Hands every queued notification to the session.
    void deliver(MarketSession& session)
    {
        while (!notifications.empty()) {
            // Taken off the queue before the session sees it. Handling it may send a request whose
            // handler queues more notifications; the loop then delivers those in the same call.
            auto n = std::move(notifications.front());
            notifications.pop_front();
            session.on_notification(n);
        }
    }

    std::string token_of_last_login() const { return m_logged_in; }

private:
    // The text travels as a general server error, while the market's own code sits beside it. That
    // code is what sets UnknownToken apart from a bad parameter.
    static std::unexpected<MarketError> refuse(sapi::ErrorCode code, std::string text)
    {
        auto e = common::types::RequestError::from_server(common::types::RequestError::ServerCode::other, text);
        return std::unexpected(MarketError{e, code});
    }

    // Applies a client event to the account's log the way the server does; on success the
    // event is echoed to the client as "new_event".
    base::Result<void> client_event(const mapi::ClientEvent& event, const std::string& signature)
    {
        // Before the first login there is no account under m_logged_in, so at() throws instead of
        // creating an empty one.
        auto& proofs = *accounts.at(m_logged_in).proofs;
        mapi::EventWithSignature signed_event{mapi::ClientEventWithSignature{event, signature}};
        // A refused event returns here, before the echo is queued, and the caller turns the error
        // into an InvalidParams answer.
        if (auto r = ep::add_event(proofs, signed_event); !r) return r;
        notifications.push_back(mapi::Notification{mapi::NewEventNotif{signed_event}});
        return {};
    }
    // Adds an event made by the server, which carries no signature. It joins the same log as the
    // client's events and is echoed too, because the next client signature has to match a history
    // that includes it.
    void server_event(mapi::ServerEvent::Variant event)
    {
        auto& proofs = *accounts.at(m_logged_in).proofs;
        mapi::EventWithSignature e{mapi::ServerEventWithSignature{{std::move(event)}}};
        (void)ep::add_event(proofs, e);
        notifications.push_back(mapi::Notification{mapi::NewEventNotif{e}});
    }

    MarketResult answer(const mapi::Request& request)
    {
        // The lambda's argument has the concrete request type, so overload resolution chooses the
        // handler at compile time.
        return std::visit([&](const auto& r) -> MarketResult { return handle(r); }, request.value);
    }

    MarketResult handle(const mapi::ListMarketsRequest&)
    {
        return mapi::Response{mapi::ListMarketsResponse{markets, {asset(2)}}};
    }
    MarketResult handle(const mapi::ChallengeRequest&) { return mapi::Response{mapi::ChallengeResponse{challenge}}; }
    MarketResult handle(const mapi::RegisterRequest& r)
    {
        if (!r.wallet_key) return refuse(sapi::ErrorCode::InvalidParams, "no key");
        auto key = liquid::PublicKey::from_hex(r.wallet_key->public_key.to_hex());
        auto der = base::from_hex(r.wallet_key->signature);
        if (!key || !der) return refuse(sapi::ErrorCode::InvalidParams, "bad key");
        auto sig = liquid::EcdsaSignature::from_der(*der);
        // The signed text is prefix and challenge joined with nothing between them: by default
        // "Corvanta market login textc0ffee". Changing `challenge` between the two requests makes
        // the signature fail.
        if (!sig || !liquid::ecdsa_verify(*key, liquid::signed_message_digest(PREFIX + challenge), *sig))
            return refuse(sapi::ErrorCode::InvalidParams, "bad signature");
        const auto token = "token-" + std::to_string(++tokens_issued);
        // The new log starts from "prod" and the client's key. The client has to start its own
        // from the same two values, as software_keys does, or the chains differ from the first
        // event. Registering does not log in; only the login handler sets m_logged_in.
        accounts.insert_or_assign(token, Account{ep::make("prod", *key), *key});
        return mapi::Response{mapi::RegisterResponse{api::SecretText{token}}};
    }
    MarketResult handle(const mapi::LoginRequest& r)
    {
        const std::string token{r.token.view()};
        // Erasing an entry from `accounts` makes a stored token fail here. The previous login
        // stays in force after a refusal.
        if (!accounts.contains(token)) return refuse(sapi::ErrorCode::UnknownToken, "unknown token");
        m_logged_in = token;
        mapi::LoginResponse out;
        // The order map is shared by all accounts, so each login returns every open order.
        for (const auto& [id, order] : m_orders) out.orders.push_back(order);
        out.new_events = std::move(login_events);
        // Clearing makes sure the next login doesn't hand out the same events again. These events
        // are only passed on, not added to the account's log.
        login_events.clear();
        out.min_order_amounts = api::MinOrderAmounts{1000, 20000, 30000};
        return mapi::Response{std::move(out)};
    }
    MarketResult handle(const mapi::AckRequest& r)
    {
        if (auto e = client_event(mapi::ClientEvent{mapi::AckEvent{r.nonce}}, r.signature); !e)
            return refuse(sapi::ErrorCode::InvalidParams, e.error().text());
        return mapi::Response{mapi::AckResponse{}};
    }
    MarketResult handle(const mapi::SubscribeRequest& r)
    {
        std::vector<sapi::PublicOrder> orders;
        for (const auto& o : book)
            if (o.asset_pair == r.asset_pair) orders.push_back(o);
        return mapi::Response{mapi::SubscribeResponse{orders, api::TimestampMs{5}}};
    }
    MarketResult handle(const mapi::ChartSubRequest&) { return mapi::Response{mapi::ChartSubResponse{chart}}; }
    MarketResult handle(const mapi::LoadHistoryRequest& r)
    {
        std::vector<sapi::HistoryOrder> page;
        // Without a count the page runs to the end. With three orders, skip 1 and count 5 give the
        // entries 1 and 2 and a total of 3; a skip past the end gives an empty page with the same
        // total.
        const auto skip = r.skip.value_or(0), count = r.count.value_or(history.size());
        for (std::size_t i = skip; i < history.size() && page.size() < count; ++i) page.push_back(history[i]);
        return mapi::Response{mapi::LoadHistoryResponse{page, history.size()}};
    }
    MarketResult handle(const mapi::AddUtxosRequest& r)
    {
        std::vector<api::OutPoint> added;
        for (const auto& u : r.utxos) added.push_back(api::OutPoint{u.txid, u.vout});
        if (drop_one_utxo && !added.empty()) added.pop_back();
        return mapi::Response{mapi::AddUtxosResponse{added}};
    }
    MarketResult handle(const mapi::AddOrderRequest& r)
    {
        // Rebuilds the event from the request's fields. It has to equal what the client signed,
        // field by field, so a new signed field must be copied here as well or valid signatures
        // are refused.
        mapi::AddOrderEvent e;
        e.asset_pair = r.asset_pair;
        e.base_amount = r.base_amount;
        if (r.price) e.price = api::NormalFloat::must(*r.price);
        if (r.price_tracking) e.price_tracking = api::NormalFloat::must(*r.price_tracking);
        e.trade_dir = r.trade_dir;
        e.ttl = r.ttl;
        e.receive_address = r.receive_address;
        e.change_address = r.change_address;
        e.private_ = r.private_;
        // Checked before the order exists, so a refused request uses up no order id and queues
        // nothing.
        if (auto ok = client_event(mapi::ClientEvent{e}, r.signature.value_or("")); !ok)
            return refuse(sapi::ErrorCode::InvalidParams, ok.error().text());
        sapi::OwnOrder order;
        order.order_id = api::OrdId{next_order++};
        order.created_at = api::TimestampMs{1000};
        order.asset_pair = r.asset_pair;
        // An order sent without a price is stored with price 0.
        order.price = api::NormalFloat::must(r.price.value_or(0));
        order.orig_amount = order.active_amount = r.base_amount;
        order.trade_dir = r.trade_dir;
        order.ttl = r.ttl;
        order.online = true;
        order.receive_address = r.receive_address;
        m_orders[order.order_id] = order;
        // The client's own event has no order id; this server event supplies it. Delivery
        // therefore runs in the order client event, created event, own-order notice.
        server_event(mapi::OrderCreatedEvent{order.order_id, order.created_at});
        notifications.push_back(mapi::Notification{mapi::OwnOrderCreatedNotif{order}});
        return mapi::Response{mapi::AddOrderResponse{order}};
    }
    MarketResult handle(const mapi::EditOrderRequest& r)
    {
        auto it = m_orders.find(r.order_id);
        // Looked up before the log is touched, so an edit of an unknown order adds no event.
        if (it == m_orders.end()) return refuse(sapi::ErrorCode::InvalidParams, "unknown order");
        mapi::EditOrderEvent e;
        e.order_id = r.order_id;
        e.base_amount = r.base_amount;
        if (r.price) e.price = api::NormalFloat::must(*r.price);
        if (r.price_tracking) e.price_tracking = api::NormalFloat::must(*r.price_tracking);
        if (auto ok = client_event(mapi::ClientEvent{e}, r.signature.value_or("")); !ok)
            return refuse(sapi::ErrorCode::InvalidParams, ok.error().text());
        // A new amount resets both the original and the active amount. Fields missing from the
        // request keep their old values.
        if (r.base_amount) it->second.orig_amount = it->second.active_amount = *r.base_amount;
        if (r.price) it->second.price = api::NormalFloat::must(*r.price);
        server_event(mapi::OrderEditedEvent{r.order_id, api::TimestampMs{2000}});
        return mapi::Response{mapi::EditOrderResponse{it->second}};
    }
    MarketResult handle(const mapi::CancelOrderRequest& r)
    {
        // erase returns how many entries it removed, so 0 means the order was unknown or already
        // cancelled. Nothing is logged in that case.
        if (m_orders.erase(r.order_id) == 0) return refuse(sapi::ErrorCode::InvalidParams, "unknown order");
        server_event(mapi::OrderRemovedEvent{r.order_id});
        notifications.push_back(mapi::Notification{mapi::OwnOrderRemovedNotif{r.order_id}});
        return mapi::Response{mapi::CancelOrderResponse{}};
    }
    // Offline orders carry a pre-signed spend instead of a signed event: they stay out of the
    // event log.
    MarketResult handle(const mapi::AddOfflineRequest& r)
    {
        sapi::OwnOrder order;
        order.order_id = api::OrdId{next_order++};
        order.created_at = api::TimestampMs{1000};
        order.asset_pair = r.asset_pair;
        order.orig_amount = order.active_amount = r.output_amount;
        order.ttl = r.ttl;
        order.online = false;
        order.receive_address = r.output_address;
        // Records which coin the order spends, taken from the request's input.
        order.offline_utxos = std::vector<api::OutPoint>{api::OutPoint{r.input_utxo.txid, r.input_utxo.vout}};
        m_orders[order.order_id] = order;
        notifications.push_back(mapi::Notification{mapi::OwnOrderCreatedNotif{order}});
        return mapi::Response{mapi::AddOfflineResponse{order}};
    }
    // A template loses to a non-template overload of the same type, so only requests without a
    // handler above end up here.
    MarketResult handle(const auto&) { return refuse(sapi::ErrorCode::MethodNotFound, "not in this double"); }

public:
    // Leaves the last outpoint out of the AddUtxos answer, so a test can see how the session
    // treats a partly accepted list.
    bool drop_one_utxo = false;

private:
    std::string m_logged_in;
    std::map<api::OrdId, sapi::OwnOrder> m_orders;
};

/// The worker side the session talks to: records everything it is told.
class FakeHost : public MarketHost {
public:
    std::vector<protocol::From> ui;
    std::vector<std::string> messages;
    std::optional<std::string> token;
    std::optional<ep::EventProofs> stored_proofs;
    std::optional<api::MinOrderAmounts> min_amounts;
    // A record only: no timer here ever fires. Restarted and added timers land in the same list,
    // and cancelling removes nothing from it.
    std::vector<std::pair<MarketTimer, std::chrono::seconds>> timers;
    std::vector<MarketUtxo> utxos;
    // Returned on every call until a test changes it, which makes the nonce of an ack predictable.
    std::uint32_t nonce = 41;
    int addresses_handed = 0;
    bool loaded = true;

    void send_ui(protocol::From from) override { ui.push_back(std::move(from)); }
    void show_message(std::string text) override { messages.push_back(std::move(text)); }
    [[nodiscard]] std::optional<api::SecretText> market_token() const override
    {
        if (!token) return std::nullopt;
        return api::SecretText{*token};
    }
    void store_market_token(std::optional<api::SecretText> t) override
    {
        // Cleared first, so storing nullopt forgets the token.
        token.reset();
        if (t) token = std::string{t->view()};
    }
    void store_event_proofs(const ep::EventProofs& proofs) override { stored_proofs = proofs; }
    [[nodiscard]] std::optional<api::MinOrderAmounts> min_order_amounts() const override { return min_amounts; }
    void store_min_order_amounts(const api::MinOrderAmounts& a) override { min_amounts = a; }
    void restart_timer(MarketTimer t, std::chrono::seconds d) override { timers.emplace_back(t, d); }
    void add_timer(MarketTimer t, std::chrono::seconds d) override { timers.emplace_back(t, d); }
    void cancel_timers(MarketTimer) override {}
    [[nodiscard]] bool wallet_loaded() const override { return loaded; }
    [[nodiscard]] std::vector<MarketUtxo> wallet_utxos() const override
    {
        std::vector<MarketUtxo> out;
        // Each entry is rebuilt through clone(), so the caller owns its list and `utxos` stays
        // filled for the next call.
        for (const auto& u : utxos) out.push_back(MarketUtxo{u.utxo.clone()});
        return out;
    }
    [[nodiscard]] bool asset_known(const api::AssetId&) const override { return true; }
    void ensure_assets_known(const std::vector<api::AssetId>&) override {}
    [[nodiscard]] std::vector<api::AssetId> held_token_assets() const override { return {}; }
    [[nodiscard]] base::Result<api::Address> new_address(bool) override
    {
        // The address is the same each time; only this counter shows how many were asked for.
        ++addresses_handed;
        return addr();
    }
    [[nodiscard]] std::uint32_t random_nonce() override { return nonce; }
    [[nodiscard]] std::optional<std::uint8_t> asset_precision(const api::AssetId& a) const override
    {
        // An asset the test has not put into `precisions` counts as one of unknown precision.
        const auto found = precisions.find(a);
        if (found == precisions.end()) return std::nullopt;
        return found->second;
    }
    [[nodiscard]] base::Result<OfflineFunding> fund_offline_order(const liquid::AssetId& a, liquid::Amount amount,
                                                                  const std::set<liquid::OutPoint>& excluded) override
    {
        // Recorded before the outcome is decided, so failed attempts show up too.
        funding_calls.push_back({a, amount.sat(), excluded});
        // Without funding_error each call succeeds. With it and fund_on_retry set, a call that
        // excludes one outpoint fails and a second call with an empty set succeeds, leaving two
        // entries in funding_calls.
        if (funding_error && (!excluded.empty() || !fund_on_retry)) return base::fail(base::ErrorCode::not_found, *funding_error);
        return make_funding(a, amount.sat());
    }
    [[nodiscard]] base::Result<void> broadcast_funding(const liquid::Transaction& tx) override
    {
        // A failed broadcast returns before the transaction is stored, so `broadcasts` holds only
        // accepted ones.
        if (broadcast_error) return base::fail(base::ErrorCode::network, *broadcast_error);
        broadcasts.push_back(tx);
        return {};
    }

    /// A funding transaction of one blinded output of `amount` of `a`, paying a fixed key.
    static OfflineFunding make_funding(const liquid::AssetId& a, std::uint64_t amount)
    {
        std::array<std::uint8_t, 32> fill{};
        fill.fill(0x42);
        auto key = *liquid::PrivateKey::from_bytes(fill);
        base::Secret<32> abf;
        abf.mutable_span()[31] = 3;
        base::Secret<32> vbf;
        vbf.mutable_span()[31] = 5;
        // The value commitment is built on the blinded asset generator, so the generator has to
        // come first. Both must go into the output together, or asset and value no longer fit each
        // other.
        auto generator = *liquid::ct::generator_generate_blinded(std::span<const std::uint8_t, 32>{a.bytes()}, abf);
        auto commitment = *liquid::ct::pedersen_commit(vbf, amount, generator);
        liquid::Transaction tx;
        tx.inputs.emplace_back();
        liquid::TxOut out;
        out.asset = *liquid::ConfidentialAsset::from_commitment(liquid::ct::generator_serialize(generator));
        out.value = *liquid::ConfidentialValue::from_commitment(liquid::ct::commitment_serialize(commitment));
        out.script_pubkey = liquid::p2wpkh_of_pubkey(key.public_key().compressed());
        tx.outputs.push_back(out);
        // The txid covers the outputs, so it is taken only once the output is in place. The plain
        // amount and both blinding factors go along, since they can't be read back from the
        // commitments.
        FundingOutput output{liquid::OutPoint{tx.txid(), 0}, out.script_pubkey, out.value, a, abf.clone(),
                             liquid::Amount{amount},         vbf.clone(),       false};
        // `output` is complete before `tx` is moved away; it needed the transaction for its
        // outpoint.
        return OfflineFunding{std::move(tx), std::move(output), std::move(key), {}};
    }

    struct FundingCall {
        liquid::AssetId asset;
        std::uint64_t amount = 0;
        std::set<liquid::OutPoint> excluded;
    };
    std::map<api::AssetId, std::uint8_t> precisions;
    std::vector<FundingCall> funding_calls;
    std::vector<liquid::Transaction> broadcasts;
    std::optional<std::string> funding_error;
    bool fund_on_retry = false;  ///< with funding_error: only the attempt without exclusions succeeds
    std::optional<std::string> broadcast_error;

    template <class M>
    [[nodiscard]] std::vector<decltype(M::value)> of() const
    {
        // Copies of the UI messages of one kind, in the order they were sent. Waiting for the n-th
        // message comes down to comparing the size of this list.
        std::vector<decltype(M::value)> out;
        for (const auto& f : ui)
            if (const auto* m = std::get_if<M>(&f.msg)) out.push_back(m->value);
        return out;
    }
};

inline liquid::PrivateKey market_key(std::uint8_t fill = 7)
{
    std::array<std::uint8_t, 32> seed{};
    seed.fill(fill);
    // The seed is 32 equal bytes, so the same fill gives the same market key, and another fill
    // stands for another wallet.
    auto master = liquid::ExtendedPrivateKey::from_seed(seed, liquid::Bip32Network::mainnet);
    return *derive_market_key(*master);
}

inline MarketKeys software_keys(std::uint8_t fill = 7)
{
    auto key = market_key(fill);
    // The log is made from the public key before the private key is moved into the result. "prod"
    // has to match the name the register handler uses.
    auto proofs = ep::make("prod", key.public_key());
    return MarketKeys{std::move(proofs), std::move(key), std::nullopt, false};
}

}  // namespace corvanta::client::market::test
