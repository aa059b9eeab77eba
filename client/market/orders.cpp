// Online orders, charts, history and the order notifications of the market session.
#include <cmath>

#include "client/market/convert.h"
#include "client/market/error.h"
#include "client/market/market_session.h"
#include "common/log/log.h"
#include "liquid/crypto/hash.h"

namespace corvanta::client::market {

namespace sapi = api::server_api;
namespace ep = common::event_proofs;
using protocol::From;

#define MLOG(level, ...) CORVANTA_LOG(level, LOG_MODULE, __VA_ARGS__)

namespace {

// Wraps a text as the failed result of an order submission. The online and two-step paths both
// report through it, so the UI handles one message type for either.
From submit_error(std::string text)
{
    From::OrderSubmit out;
    out.result = From::OrderSubmit::Result::Error{std::move(text)};
    return From{From::Msg::OrderSubmit{std::move(out)}};
}

// Reduces a server answer to success or an error text. The value of expected_tag is never read:
// callers pass a default-made response only so that its type can be deduced. The error test comes
// first because there is no value to look into when the request failed.
protocol::GenericResponse generic(const MarketResult& answer, auto expected_tag)
{
    using Expected = decltype(expected_tag);
    if (!answer) return protocol::GenericResponse{false, answer.error().display()};
    if (!std::holds_alternative<Expected>(answer->value)) return protocol::GenericResponse{false, "Unexpected response"};
    return protocol::GenericResponse{true, std::nullopt};
}

// Prices cross the protocol as plain doubles; only normal numbers and zero reach the server.
base::Result<std::optional<api::NormalFloat>> checked_price(const std::optional<double>& value, std::string_view what)
{
    // No price is a valid outcome: the result succeeds and holds an empty optional. Callers
    // therefore test the result for an error first and pass the inner optional on as it is.
    if (!value) return std::optional<api::NormalFloat>{};
    auto price = api::NormalFloat::make(*value);
    if (!price) return base::fail(base::ErrorCode::invalid_input, std::string{what} + " must be valid");
    return std::optional<api::NormalFloat>{*price};
}

std::optional<double> as_double(const std::optional<api::NormalFloat>& v)
{
    if (!v) return std::nullopt;
    return v->value();
}

}  // namespace

// Checks the pair and direction, then finds the address that will receive the bought asset. The
// address comes either from amp_receive_address through its callback or from new_address directly,
// and both routes go on in submit_order_to. Failures are sent to the UI as an OrderSubmit error.
void MarketSession::submit_order(const protocol::To::OrderSubmit& request)
{
    auto pair = from_ui(request.asset_pair);
    if (!pair) return m_host.send_ui(submit_error(pair.error().text()));
    auto dir = trade_dir_from_ui(request.trade_dir);
    if (!dir) return m_host.send_ui(submit_error(dir.error().text()));
    if (!m_host.wallet_loaded()) return m_host.send_ui(submit_error(Error::no_wallet_data().display()));
    // A sell gives away base and is paid in quote; a buy is the reverse.
    const auto& receive_asset = *dir == api::TradeDir::Sell ? pair->quote : pair->base;
    // The callback holds its own copies of request, pair and dir, so it does not depend on this
    // call's locals still being there when the address arrives.
    const bool amp = m_host.amp_receive_address(
        receive_asset, [this, request, pair = *pair, dir = *dir](AmpReceive found) {
            // A domain agent takes precedence over the address: the UI gets it as UnregisteredGaid
            // and no order is sent.
            if (found.domain_agent) {
                From::OrderSubmit out;
                out.result = From::OrderSubmit::Result::UnregisteredGaid{.value = {std::move(*found.domain_agent)}};
                return m_host.send_ui(From{From::Msg::OrderSubmit{std::move(out)}});
            }
            if (!found.address) return m_host.send_ui(submit_error(std::move(found.error)));
            submit_order_to(request, pair, dir, *found.address);
        });
    // With true the callback carries the order on. Falling through as well would submit it a
    // second time.
    if (amp) return;
    auto receive = m_host.new_address(false);
    if (!receive) return m_host.send_ui(submit_error(receive.error().text()));
    submit_order_to(request, *pair, *dir, *receive);
}

// Places an online order, or hands a two-step one to submit_offline_order. The order is first
// written as an event, the event is signed, and the request then repeats the event's fields next
// to the signature.
void MarketSession::submit_order_to(const protocol::To::OrderSubmit& request, const api::AssetPair& pair,
                                    api::TradeDir dir, const api::Address& receive)
{
    // This branch stands before the key test because a two-step order can be signed by a device,
    // while an online order needs the keys in m_keys for its event signature.
    if (request.two_step) return submit_offline_order(request, pair, dir, receive);
    if (!m_keys) return m_host.send_ui(submit_error("Jade can't submit online orders"));
    auto price = checked_price(request.price, "price");
    if (!price) return m_host.send_ui(submit_error(price.error().text()));
    auto tracking = checked_price(request.price_tracking, "price_tracking");
    if (!tracking) return m_host.send_ui(submit_error(tracking.error().text()));
    // Change comes back in the asset being sent, so this choice is the opposite of the receive
    // asset in submit_order: base for a sell, quote for a buy.
    auto change = m_host.order_change_address(dir == api::TradeDir::Sell ? pair.base : pair.quote);
    if (!change) return m_host.send_ui(submit_error(change.error().text()));

    mapi::AddOrderEvent event;
    event.asset_pair = pair;
    event.base_amount = request.base_amount;
    event.price = *price;
    event.price_tracking = *tracking;
    event.trade_dir = dir;
    // Seconds become milliseconds: 60 gives 60000. Without a lifetime in the request the field
    // keeps its default.
    if (request.ttl_seconds) event.ttl = api::DurationMs{*request.ttl_seconds * 1000};
    event.receive_address = receive;
    event.change_address = *change;
    event.private_ = request.private_;
    // The event has to be complete here, since a field set later would not be covered by the
    // signature.
    const auto signature = ep::sign_client_event(m_keys->event_proofs, mapi::ClientEvent{event}, m_keys->wallet_key);

    mapi::AddOrderRequest add;
    // Copied from the signed event and not from the UI request, so that the values sent cannot
    // drift from the values signed. A field added to one must be added to the other.
    add.asset_pair = event.asset_pair;
    add.base_amount = event.base_amount;
    add.price = as_double(event.price);
    add.price_tracking = as_double(event.price_tracking);
    add.trade_dir = event.trade_dir;
    add.ttl = event.ttl;
    add.receive_address = event.receive_address;
    add.change_address = event.change_address;
    add.private_ = event.private_;
    add.signature = signature;
    m_link.send_with_timeout(mapi::Request{std::move(add)}, m_config.request_timeout,
                             [this](MarketResult answer) { on_order_added(std::move(answer), false); });
}

// Common end of both submission paths. two_step says which response type counts as success; the
// other type leaves both pointers null and is reported as unexpected, even though it is a valid
// market response elsewhere.
void MarketSession::on_order_added(MarketResult answer, bool two_step)
{
    if (!answer) return m_host.send_ui(submit_error(answer.error().display()));
    const auto* online = two_step ? nullptr : std::get_if<mapi::AddOrderResponse>(&answer->value);
    const auto* offline = two_step ? std::get_if<mapi::AddOfflineResponse>(&answer->value) : nullptr;
    if (!online && !offline) return m_host.send_ui(submit_error("Unexpected response"));
    From::OrderSubmit out;
    out.result = From::OrderSubmit::Result::SubmitSucceed{to_ui(online ? online->order : offline->order)};
    m_host.send_ui(From{From::Msg::OrderSubmit{std::move(out)}});
    // Reached only when the server accepted the order; the error paths above return before it.
    sync_utxos();
}

// Places a two-step order: checks the request, turns the price into fixed amounts, has the wallet
// fund one output, pre-signs its spend and sends both to the server. The steps that can fail
// locally come before the broadcast, so that a bad price, a missing key or a signing error returns
// without publishing the funding transaction.
void MarketSession::submit_offline_order(const protocol::To::OrderSubmit& request, const api::AssetPair& pair,
                                         api::TradeDir dir, const api::Address& receive)
{
    const auto fail = [&](std::string text) { m_host.send_ui(submit_error(std::move(text))); };
    // The price is mandatory here because the amount it gives is committed in the signed output
    // and cannot be changed without a new signature.
    if (!request.price) return fail("price must be set");
    auto price = api::NormalFloat::make(*request.price);
    if (!price) return fail(price.error().text());
    if (request.base_amount == 0) return fail("Condition failed: `base_amount > 0`");
    if (!(price->value() > 0.0)) return fail("Condition failed: `price.value() > 0.0`");
    // The precisions scale the price from whole units to the smallest ones, so an asset without a
    // known precision cannot be priced.
    const auto base_precision = m_host.asset_precision(pair.base);
    if (!base_precision) return fail("can't find base asset");
    const auto quote_precision = m_host.asset_precision(pair.quote);
    if (!quote_precision) return fail("can't find quote asset");
    const liquid::Amount base_amount{request.base_amount};
    auto quote_amount = offline_quote_amount(base_amount, price->value(), *base_precision, *quote_precision);
    if (!quote_amount) return fail(quote_amount.error().text());

    // Example with both precisions 8, base amount 100000000 and price 30000: the quote amount is
    // 3000000000000. A sell funds 100000000 of base and receives 3000000000000 of quote; a buy
    // funds and receives the reverse.
    const bool sell = dir == api::TradeDir::Sell;
    const auto& send_asset = sell ? pair.base : pair.quote;
    const auto& receive_asset = sell ? pair.quote : pair.base;
    const liquid::Amount send_amount = sell ? base_amount : *quote_amount;
    const liquid::Amount receive_amount = sell ? *quote_amount : base_amount;
    // The builder needs the script and blinding key inside the address, so the text form is parsed
    // here. The request further down still carries the original form.
    auto receive_address = liquid::parse_address_any(receive.text());
    if (!receive_address) return fail("invalid order data");

    // Outputs that already fund another two-step order stay where they are unless nothing else
    // covers the amount: spending them would void that order's pre-signed spend.
    std::set<liquid::OutPoint> excluded;
    for (const auto& [id, order] : m_own_orders) {
        // Only orders that list offline UTXOs have a pre-signed spend to protect; the others add
        // nothing to the set.
        if (!order.offline_utxos) continue;
        for (const auto& point : *order.offline_utxos) excluded.insert(liquid::OutPoint{point.txid, point.vout});
    }
    auto funding = m_host.fund_offline_order(send_asset, send_amount, excluded);
    // A retry makes sense only if something was excluded, as otherwise it would repeat the same
    // call. If it fails too, its error replaces the first one and is what the UI sees.
    if (!funding && !excluded.empty()) {
        MLOG(debug, "not enough unused UTXOs: {}, retry with all UTXOs...", funding.error().text());
        funding = m_host.fund_offline_order(send_asset, send_amount, {});
    }
    if (!funding) return fail(funding.error().text());

    // One of the two signers has to be there: without a key the device function is called, and
    // calling an empty std::function throws.
    if (!funding->key && !funding->device) return fail("jade is not set");
    // A key wins if both are set. Either way the spend pays the receive amount, not the amount
    // that was funded.
    auto spend = funding->key
        ? build_offline_spend(funding->output, *receive_address, receive_asset, receive_amount, *funding->key)
        : build_offline_spend(funding->output, *receive_address, receive_asset, receive_amount, funding->device);
    if (!spend) return fail(spend.error().text());
    auto funding_tx = funding->tx.serialize();
    if (!funding_tx) return fail(funding_tx.error().text());
    auto ephemeral = api::SecretKey::from_secret(spend->output_ephemeral_sk.clone());
    if (!ephemeral) return fail("invalid funding data");

    mapi::AddOfflineRequest add;
    add.asset_pair = pair;
    add.funding_tx = api::HexBytes{std::move(*funding_tx)};
    add.private_ = request.private_;
    if (request.ttl_seconds) add.ttl = api::DurationMs{*request.ttl_seconds * 1000};
    // Describes the funding output together with its blinding factors, which open its asset and
    // value commitments. The secrets are cloned because funding still owns its copies.
    add.input_utxo = mapi::Utxo{funding->output.outpoint.txid,
                                funding->output.outpoint.index,
                                funding->output.asset,
                                api::BlindingFactor{funding->output.asset_bf.clone()},
                                funding->output.value.sat(),
                                api::BlindingFactor{funding->output.value_bf.clone()},
                                std::nullopt};
    if (funding->output.nested) {
        // The redeem script is the witness program the signature's key pays to.
        const auto& witness = spend->tx.inputs[0].witness;
        // A P2WPKH witness is the signature followed by the public key. The size is checked before
        // item 1 is read as that key.
        if (witness.size() != 2) return fail("invalid funding data");
        const auto hash = liquid::hash160(witness[1]);
        api::HexBytes redeem;
        // Version 0 followed by a push of 20 bytes; with the 20-byte hash appended the script is
        // 22 bytes long.
        redeem.bytes = {0x00, 0x14};
        redeem.bytes.insert(redeem.bytes.end(), hash.begin(), hash.end());
        add.input_utxo.redeem_script = std::move(redeem);
    }
    // The order of the items is part of the witness, so they are copied as they stand: signature
    // first, then public key.
    for (const auto& item : spend->tx.inputs[0].witness) add.input_witness.push_back(api::ByteArray{item});
    add.output_address = receive;
    // The output itself shows only commitments. The amount, the two blinders and the ephemeral key
    // sent along are what it was built from, and they must come from this same spend.
    add.output_amount = receive_amount.sat();
    add.output_asset_bf = api::BlindingFactor{spend->output_asset_bf.clone()};
    add.output_value_bf = api::BlindingFactor{spend->output_value_bf.clone()};
    add.output_ephemeral_sk = std::move(*ephemeral);

    // The funding output must exist before the server can check or fill the order; it stays
    // the wallet's own output should the server refuse the order.
    if (auto sent = m_host.broadcast_funding(funding->tx); !sent) return fail(sent.error().text());
    // The true makes on_order_added expect an AddOfflineResponse.
    m_link.send_with_timeout(mapi::Request{std::move(add)}, m_config.request_timeout,
                             [this](MarketResult answer) { on_order_added(std::move(answer), true); });
}

// Changes an existing order. Both prices are checked before anything is built, and an absent price
// stays absent in the request. Problems found here and the server's answer reach the UI as the
// same OrderEdit message.
void MarketSession::edit_order(const protocol::To::OrderEdit& request)
{
    // For use within this call only. The answer callback below sends its message through m_host
    // itself, because this local is gone by the time a later answer arrives.
    auto report = [&](protocol::GenericResponse r) { m_host.send_ui(From{From::Msg::OrderEdit{std::move(r)}}); };
    auto price = checked_price(request.price, "price");
    if (!price) return report({false, price.error().text()});
    auto tracking = checked_price(request.price_tracking, "price_tracking");
    if (!tracking) return report({false, tracking.error().text()});
    mapi::EditOrderRequest edit;
    edit.order_id = api::OrdId{request.order_id.id};
    edit.base_amount = request.base_amount;
    edit.price = as_double(*price);
    edit.price_tracking = as_double(*tracking);
    // Unlike an online submission, an edit goes ahead without keys and then carries no signature.
    // With keys, the event must hold the same four values as the request.
    if (m_keys) {
        mapi::EditOrderEvent event;
        event.order_id = edit.order_id;
        event.base_amount = request.base_amount;
        event.price = *price;
        event.price_tracking = *tracking;
        edit.signature = ep::sign_client_event(m_keys->event_proofs, mapi::ClientEvent{event}, m_keys->wallet_key);
    }
    m_link.send_with_timeout(mapi::Request{std::move(edit)}, m_config.request_timeout, [this](MarketResult answer) {
        m_host.send_ui(From{From::Msg::OrderEdit{generic(answer, mapi::EditOrderResponse{})}});
    });
}

// Only asks the server. m_own_orders is left alone here; the entry goes when the
// OwnOrderRemovedNotif arrives.
void MarketSession::cancel_order(const protocol::To::OrderCancel& request)
{
    m_link.send_with_timeout(mapi::Request{mapi::CancelOrderRequest{api::OrdId{request.order_id.id}}},
                             m_config.request_timeout, [this](MarketResult answer) {
                                 m_host.send_ui(From{From::Msg::OrderCancel{generic(answer, mapi::CancelOrderResponse{})}});
                             });
}

// Moves the chart subscription to another pair: the old one is dropped first, then the answer
// delivers the points known so far. Later points come in as ChartUpdateNotif.
void MarketSession::subscribe_charts(const api::AssetPair& pair)
{
    unsubscribe_charts();
    m_link.send_with_callback(mapi::Request{mapi::ChartSubRequest{pair}}, [this, pair](MarketResult answer) {
        // From here on, on_order_notification lets chart updates for this pair through to the UI.
        m_charts_market = pair;
        From::ChartsSubscribe out;
        out.asset_pair = to_ui(pair);
        // Neither failure branch returns, so the UI still gets a reply for the pair, with an empty
        // data list.
        if (!answer) {
            MLOG(debug, "ChartSub failed: {}", answer.error().display());
        } else if (const auto* sub = std::get_if<mapi::ChartSubResponse>(&answer->value)) {
            for (const auto& point : sub->data) out.data.push_back(to_ui(point));
        } else {
            MLOG(error, "unexpected markets response, expected ChartSub");
        }
        m_host.send_ui(From{From::Msg::ChartsSubscribe{std::move(out)}});
    });
}

void MarketSession::unsubscribe_charts()
{
    // With no recorded market there is nothing to cancel, so repeated calls send nothing.
    if (!m_charts_market) return;
    // The pair is read for the request before reset clears it.
    m_link.send(mapi::Request{mapi::ChartUnsubRequest{*m_charts_market}});
    m_charts_market.reset();
}

// Fetches a slice of the order history. skip and count are copied only when the UI gave them,
// which leaves the request's defaults in place otherwise.
void MarketSession::load_history(const protocol::To::LoadHistory& request)
{
    mapi::LoadHistoryRequest load;
    load.start_time = request.start_time;
    load.end_time = request.end_time;
    if (request.skip) load.skip = *request.skip;
    if (request.count) load.count = *request.count;
    m_link.send_with_callback(mapi::Request{load}, [this](MarketResult answer) {
        // A failed request is shown to the user, while an answer of the wrong type is only logged.
        // Neither sends a LoadHistory message.
        if (!answer) {
            m_host.show_message("History loading failed: " + answer.error().display());
            return;
        }
        const auto* history = std::get_if<mapi::LoadHistoryResponse>(&answer->value);
        if (!history) {
            MLOG(error, "unexpected markets response, expected LoadHistory");
            return;
        }
        // Unknown assets are gathered over the whole list and asked for in one call, before the UI
        // gets the orders that mention them. An asset found in several orders is listed several
        // times.
        std::vector<api::AssetId> unknown;
        for (const auto& order : history->list) {
            for (const auto& asset : {order.asset_pair.base, order.asset_pair.quote})
                if (!m_host.asset_known(asset)) unknown.push_back(asset);
        }
        if (!unknown.empty()) m_host.ensure_assets_known(unknown);
        From::LoadHistory out;
        for (const auto& order : history->list) out.list.push_back(to_ui(order));
        // The UI's total is 32-bit; a larger count saturates rather than wraps.
        out.total = static_cast<std::uint32_t>(std::min<std::uint64_t>(history->total, UINT32_MAX));
        m_host.send_ui(From{From::Msg::LoadHistory{std::move(out)}});
    });
}

// Passes server notifications on to the UI and keeps m_own_orders in step with them. The type is
// picked at compile time, and a notification type without a branch is ignored.
void MarketSession::on_order_notification(const mapi::Notification& notification)
{
    std::visit(
        [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, mapi::OwnOrderCreatedNotif>) {
                m_host.send_ui(From{From::Msg::OwnOrderCreated{to_ui(n.order)}});
                // A second notification for the same id replaces the stored order.
                // submit_offline_order reads this map to learn which outputs are already taken.
                m_own_orders.insert_or_assign(n.order.order_id, n.order);
                sync_utxos();
            } else if constexpr (std::is_same_v<N, mapi::OwnOrderRemovedNotif>) {
                m_host.send_ui(From{From::Msg::OwnOrderRemoved{protocol::OrderId{n.order_id.value}}});
                // Once the entry is gone, the outputs that funded this order are no longer held
                // back from new two-step orders.
                m_own_orders.erase(n.order_id);
            } else if constexpr (std::is_same_v<N, mapi::PublicOrderCreatedNotif>) {
                m_host.send_ui(From{From::Msg::PublicOrderCreated{to_ui(n.order)}});
            } else if constexpr (std::is_same_v<N, mapi::PublicOrderRemovedNotif>) {
                m_host.send_ui(From{From::Msg::PublicOrderRemoved{protocol::OrderId{n.order_id.value}}});
            } else if constexpr (std::is_same_v<N, mapi::MarketPriceNotif>) {
                m_host.send_ui(From{From::Msg::MarketPrice{
                    From::MarketPrice{to_ui(n.asset_pair), as_double(n.ind_price), as_double(n.last_price)}}});
            } else if constexpr (std::is_same_v<N, mapi::ChartUpdateNotif>) {
                // Drops updates for a pair other than the recorded one. An empty m_charts_market
                // differs from every pair, so nothing passes without a subscription either.
                if (m_charts_market != n.asset_pair) return;
                m_host.send_ui(From{From::Msg::ChartsUpdate{From::ChartsUpdate{to_ui(n.asset_pair), to_ui(n.update)}}});
            } else if constexpr (std::is_same_v<N, mapi::HistoryUpdatedNotif>) {
                std::vector<api::AssetId> unknown;
                for (const auto& asset : {n.order.asset_pair.base, n.order.asset_pair.quote})
                    if (!m_host.asset_known(asset)) unknown.push_back(asset);
                // Asked for before the message is sent, as in load_history.
                if (!unknown.empty()) m_host.ensure_assets_known(unknown);
                m_host.send_ui(From{From::Msg::HistoryUpdated{From::HistoryUpdated{to_ui(n.order), n.is_new}}});
            }
        },
        notification.value);
}

// Dispatches a UI message to its handler. The result says whether the message belongs to this
// session, not whether the request succeeded; handlers report their failures themselves.
bool MarketSession::process_ui_message(const protocol::To& to)
{
    return std::visit(
        [&](const auto& m) -> bool {
            using M = std::decay_t<decltype(m)>;
            using Msg = protocol::To::Msg;
            if constexpr (std::is_same_v<M, Msg::MarketSubscribe>) {
                // A pair that is not an asset id can only come from a broken UI.
                auto pair = from_ui(m.value);
                // A bad pair still counts as handled. It is caught before unsubscribe_market, so
                // the current subscription survives.
                if (!pair) {
                    MLOG(error, "invalid market pair: {}", pair.error().text());
                    return true;
                }
                unsubscribe_market();
                subscribe_market(*pair);
            } else if constexpr (std::is_same_v<M, Msg::MarketUnsubscribe>) {
                unsubscribe_market();
            } else if constexpr (std::is_same_v<M, Msg::OrderSubmit>) {
                submit_order(m.value);
            } else if constexpr (std::is_same_v<M, Msg::OrderEdit>) {
                edit_order(m.value);
            } else if constexpr (std::is_same_v<M, Msg::OrderCancel>) {
                cancel_order(m.value);
            } else if constexpr (std::is_same_v<M, Msg::ChartsSubscribe>) {
                auto pair = from_ui(m.value);
                // As with markets, parsing first keeps the running chart when the new pair is
                // invalid.
                if (!pair) {
                    MLOG(error, "invalid chart pair: {}", pair.error().text());
                    return true;
                }
                unsubscribe_charts();
                subscribe_charts(*pair);
            } else if constexpr (std::is_same_v<M, Msg::ChartsUnsubscribe>) {
                unsubscribe_charts();
            } else if constexpr (std::is_same_v<M, Msg::LoadHistory>) {
                load_history(m.value);
            } else {
                // Tells the caller that the message is none of the types above.
                return false;
            }
            return true;
        },
        to.msg);
}

}  // namespace corvanta::client::market
