/*
 * Declares the data records that the market request, response and notification variants hold, plus
 * the events behind the event proofs. A record lists its members twice, once as fields and once in
 * the CORVANTA_RECORD or CORVANTA_VARIANT_RECORD macro that names them for JSON, so a new member
 * has to go into both. Ids tie messages together: StartQuotesResponse gives a quote_sub_id,
 * QuoteNotif repeats it, and the quote_id of a QuoteSuccess goes into GetQuoteRequest and
 * TakerSignRequest. Types with several kinds wrap a std::variant next to a NAMES array in the same
 * order.
 */
#pragma once
// Records of the market (order-book) API: request parameters, responses, notification bodies,
// and the order-book events whose compact text the event proofs hash.

#include <optional>
#include <string>
#include <vector>

#include "api/shared.h"

namespace corvanta::api {

// Short name for this header only; it is undefined at the end so that it does not leak into files
// that include this one.
#define CV_F CORVANTA_FIELD

namespace server_api {

/// One market: its pair, the asset fees are counted in, and its kind.
struct MarketInfo {
    AssetPair asset_pair;
    // Names a side of asset_pair, such as Base, and not an asset id, so the pair is needed to find
    // the actual asset.
    AssetType fee_asset = AssetType::Base;
    MarketType type = MarketType::Stablecoin;
    // type passes two names to json::field, "type" and "type_", so it is written out in full and
    // not through CV_F. Self is supplied by the macro, so &Self::type works inside its argument
    // list.
    CORVANTA_RECORD(MarketInfo, "MarketInfo", CV_F(asset_pair), CV_F(fee_asset), json::field(&Self::type, "type", 0, "type_"))
};
// The form in which a market subscription lists orders. Unlike OwnOrder it has no addresses,
// client_order_id, private_id or ttl.
struct PublicOrder {
    OrdId order_id;
    AssetPair asset_pair;
    TradeDir trade_dir = TradeDir::Sell;
    // The initialiser matters: an integer, bool or enum member without one would be indeterminate
    // in a default-initialised record. Keep one on new scalar members.
    std::uint64_t amount = 0;
    NormalFloat price;
    bool online = false;
    CORVANTA_RECORD(PublicOrder, "PublicOrder", CV_F(order_id), CV_F(asset_pair), CV_F(trade_dir), CV_F(amount), CV_F(price), CV_F(online))
};
// Full state of one of the client's orders. The add, edit and add-offline responses return it
// whole, as do the login list and OwnOrderCreatedNotif, so a client can replace its copy by
// order_id.
struct OwnOrder {
    OrdId order_id;
    TimestampMs created_at;
    std::optional<std::string> client_order_id;
    AssetPair asset_pair;
    NormalFloat price;
    std::optional<NormalFloat> price_tracking;
    std::uint64_t orig_amount = 0;
    std::uint64_t active_amount = 0;
    TradeDir trade_dir = TradeDir::Sell;
    std::optional<DurationMs> ttl;
    std::optional<std::string> private_id;
    bool online = false;
    Address receive_address;
    std::optional<Address> change_address;
    std::optional<std::vector<OutPoint>> offline_utxos;
    CORVANTA_RECORD(OwnOrder, "OwnOrder", CV_F(order_id), CV_F(created_at), CV_F(client_order_id), CV_F(asset_pair), CV_F(price),
                    CV_F(price_tracking), CV_F(orig_amount), CV_F(active_amount), CV_F(trade_dir), CV_F(ttl), CV_F(private_id), CV_F(online),
                    CV_F(receive_address), CV_F(change_address), CV_F(offline_utxos))
};
// id names the history entry and order_id the order behind it; NewSwapEvent carries the same two
// as hist_id and order_id. Match entries by id when updating a list.
struct HistoryOrder {
    HistId id;
    OrdId order_id;
    std::optional<std::string> client_order_id;
    AssetPair asset_pair;
    TradeDir trade_dir = TradeDir::Sell;
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    NormalFloat price;
    // Optional here, while NewSwapEvent has a plain txid, so code that shows history has to cope
    // with an entry without one.
    std::optional<Txid> txid;
    HistStatus status = HistStatus::Mempool;
    CORVANTA_RECORD(HistoryOrder, "HistoryOrder", CV_F(id), CV_F(order_id), CV_F(client_order_id), CV_F(asset_pair), CV_F(trade_dir),
                    CV_F(base_amount), CV_F(quote_amount), CV_F(price), CV_F(txid), CV_F(status))
};

}  // namespace server_api

namespace market_api {

using server_api::ChartPoint;
using server_api::HistoryOrder;
using server_api::MarketInfo;
using server_api::OwnOrder;
using server_api::PublicOrder;

// One order's share in a quote to be signed. MakerSignNotif holds a vector of these, so a single
// quote can involve several orders.
struct MakerSwapInfo {
    OrdId order_id;
    NormalFloat price;
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    CORVANTA_RECORD(MakerSwapInfo, "MakerSwapInfo", CV_F(order_id), CV_F(price), CV_F(base_amount), CV_F(quote_amount))
};

// ---------------------------------------------------------------- order-book events

struct AddOrderEvent {
    AssetPair asset_pair;
    std::uint64_t base_amount = 0;
    std::optional<NormalFloat> price;
    std::optional<NormalFloat> price_tracking;
    std::optional<NormalFloat> min_price;
    std::optional<NormalFloat> max_price;
    TradeDir trade_dir = TradeDir::Sell;
    std::optional<DurationMs> ttl;
    Address receive_address;
    Address change_address;
    // The trailing underscore is there because private is a C++ keyword; the JSON name is set to
    // "private" below.
    bool private_ = false;
    std::optional<std::string> client_order_id;
    // json::OMIT_NONE leaves empty optionals out of the hashed text. Removing it from a field, or
    // renaming a member, would change that text, and the hash would no longer match the server's.
    // For an order with just price set, price_tracking, min_price and max_price are absent, not
    // null.
    CORVANTA_VARIANT_RECORD(AddOrderEvent, "ClientEvent::AddOrder", CV_F(asset_pair), CV_F(base_amount),
                            CV_F(price, json::OMIT_NONE), CV_F(price_tracking, json::OMIT_NONE), CV_F(min_price, json::OMIT_NONE),
                            CV_F(max_price, json::OMIT_NONE), CV_F(trade_dir), CV_F(ttl, json::OMIT_NONE), CV_F(receive_address),
                            CV_F(change_address), json::field(&Self::private_, "private"),
                            CV_F(client_order_id, json::OMIT_NONE))
};
// Only order_id is required. The other members are optional and carry json::OMIT_NONE, so an edit
// of the price alone writes order_id and price and nothing else.
struct EditOrderEvent {
    OrdId order_id;
    std::optional<std::uint64_t> base_amount;
    std::optional<NormalFloat> price;
    std::optional<NormalFloat> price_tracking;
    std::optional<NormalFloat> min_price;
    std::optional<NormalFloat> max_price;
    std::optional<Address> receive_address;
    std::optional<Address> change_address;
    CORVANTA_VARIANT_RECORD(EditOrderEvent, "ClientEvent::EditOrder", CV_F(order_id), CV_F(base_amount, json::OMIT_NONE),
                            CV_F(price, json::OMIT_NONE), CV_F(price_tracking, json::OMIT_NONE), CV_F(min_price, json::OMIT_NONE),
                            CV_F(max_price, json::OMIT_NONE), CV_F(receive_address, json::OMIT_NONE),
                            CV_F(change_address, json::OMIT_NONE))
};
struct AckEvent {
    std::uint32_t nonce = 0;
    CORVANTA_VARIANT_RECORD(AckEvent, "ClientEvent::Ack", CV_F(nonce))
};
/// An order-book event the client caused. Written without its empty optional members: the text
/// is hashed for the event proofs and must match the server's byte for byte.
struct ClientEvent {
    using Variant = std::variant<AddOrderEvent, EditOrderEvent, AckEvent>;
    // A default-constructed ClientEvent holds the first alternative, a default AddOrderEvent;
    // there is no "no event" state.
    Variant value;
    static constexpr std::string_view NAME = "ClientEvent";
    // Same order as Variant: index 1 is both EditOrderEvent and "EditOrder". A new kind needs its
    // type and its name at the same position.
    static constexpr std::array<std::string_view, 3> NAMES{"AddOrder", "EditOrder", "Ack"};
    friend bool operator==(const ClientEvent&, const ClientEvent&) = default;
};

struct OrderCreatedEvent {
    OrdId order_id;
    TimestampMs created_at;
    CORVANTA_VARIANT_RECORD(OrderCreatedEvent, "ServerEvent::OrderCreated", CV_F(order_id), CV_F(created_at))
};
struct OrderEditedEvent {
    OrdId order_id;
    TimestampMs updated_at;
    CORVANTA_VARIANT_RECORD(OrderEditedEvent, "ServerEvent::OrderEdited", CV_F(order_id), CV_F(updated_at))
};
struct OrderRemovedEvent {
    OrdId order_id;
    CORVANTA_VARIANT_RECORD(OrderRemovedEvent, "ServerEvent::OrderRemoved", CV_F(order_id))
};
struct NewSwapEvent {
    TimestampMs created_at;
    OrdId order_id;
    HistId hist_id;
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    NormalFloat price;
    Txid txid;
    CORVANTA_VARIANT_RECORD(NewSwapEvent, "ServerEvent::NewSwap", CV_F(created_at), CV_F(order_id), CV_F(hist_id),
                            CV_F(base_amount), CV_F(quote_amount), CV_F(price), CV_F(txid))
};
/// An order-book event the server reports.
struct ServerEvent {
    using Variant = std::variant<OrderCreatedEvent, OrderEditedEvent, OrderRemovedEvent, NewSwapEvent>;
    Variant value;
    static constexpr std::string_view NAME = "ServerEvent";
    static constexpr std::array<std::string_view, 4> NAMES{"OrderCreated", "OrderEdited", "OrderRemoved", "NewSwap"};
    friend bool operator==(const ServerEvent&, const ServerEvent&) = default;
};

// The signature sits beside the event, not inside it, so the text that is hashed for the event can
// be built without it.
struct ClientEventWithSignature {
    ClientEvent event;
    std::string signature;
    CORVANTA_VARIANT_RECORD(ClientEventWithSignature, "EventWithSignature::Client", CV_F(event), CV_F(signature))
};
// Has no signature member despite its name; of the two kinds, only Client carries one.
struct ServerEventWithSignature {
    ServerEvent event;
    CORVANTA_VARIANT_RECORD(ServerEventWithSignature, "EventWithSignature::Server", CV_F(event))
};
struct EventWithSignature {
    using Variant = std::variant<ClientEventWithSignature, ServerEventWithSignature>;
    Variant value;
    static constexpr std::string_view NAME = "EventWithSignature";
    static constexpr std::array<std::string_view, 2> NAMES{"Client", "Server"};
    friend bool operator==(const EventWithSignature&, const EventWithSignature&) = default;
};

/// The text the event proofs hash: {"Client":{"event":...}} or {"Server":{"event":...}}.
[[nodiscard]] std::string event_hash_text(const ClientEvent& event);
[[nodiscard]] std::string event_hash_text(const ServerEvent& event);

// ---------------------------------------------------------------- requests

struct ListMarketsRequest {
    CORVANTA_RECORD(ListMarketsRequest, "ListMarketsRequest")
};
struct ChallengeRequest {
    CORVANTA_RECORD(ChallengeRequest, "ChallengeRequest")
};
struct WalletKey {
    PublicKey public_key;
    std::string signature;
    CORVANTA_RECORD(WalletKey, "WalletKey", CV_F(public_key), CV_F(signature))
};
struct RegisterRequest {
    std::optional<WalletKey> wallet_key;
    CORVANTA_RECORD(RegisterRequest, "RegisterRequest", CV_F(wallet_key))
};
struct LoginRequest {
    // Same handling as the token in RegisterResponse: SecretText plus json::REDACT. Keep both on a
    // field that carries the token.
    SecretText token;
    bool is_mobile = false;
    bool is_jade = false;
    std::uint64_t event_count = 0;
    CORVANTA_RECORD(LoginRequest, "LoginRequest", CV_F(token, json::REDACT), CV_F(is_mobile), CV_F(is_jade), CV_F(event_count))
};
struct SubscribeRequest {
    AssetPair asset_pair;
    CORVANTA_RECORD(SubscribeRequest, "SubscribeRequest", CV_F(asset_pair))
};
struct UnsubscribeRequest {
    AssetPair asset_pair;
    CORVANTA_RECORD(UnsubscribeRequest, "UnsubscribeRequest", CV_F(asset_pair))
};
struct AddUtxosRequest {
    std::vector<Utxo> utxos;
    CORVANTA_RECORD(AddUtxosRequest, "AddUtxosRequest", CV_F(utxos))
};
// An OutPoint is enough to name an output for removal, while AddUtxosRequest has to send the full
// Utxo.
struct RemoveUtxosRequest {
    std::vector<OutPoint> utxos;
    CORVANTA_RECORD(RemoveUtxosRequest, "RemoveUtxosRequest", CV_F(utxos))
};
// What the client sends to create an order. AddOrderEvent has the same fields apart from
// signature, but its prices are NormalFloat and its empty optionals are omitted, so this record's
// text cannot stand in for the hashed one.
struct AddOrderRequest {
    AssetPair asset_pair;
    std::uint64_t base_amount = 0;
    std::optional<double> price;
    std::optional<double> price_tracking;
    std::optional<double> min_price;
    std::optional<double> max_price;
    TradeDir trade_dir = TradeDir::Sell;
    std::optional<DurationMs> ttl;
    Address receive_address;
    Address change_address;
    bool private_ = false;
    std::optional<std::string> client_order_id;
    std::optional<std::string> signature;
    CORVANTA_RECORD(AddOrderRequest, "AddOrderRequest", CV_F(asset_pair), CV_F(base_amount), CV_F(price), CV_F(price_tracking),
                    CV_F(min_price), CV_F(max_price), CV_F(trade_dir), CV_F(ttl), CV_F(receive_address), CV_F(change_address),
                    json::field(&Self::private_, "private"), CV_F(client_order_id), CV_F(signature))
};
// Names the order and carries the changes. Each optional is either a value or empty, and zero is a
// value: base_amount 0 is not the same as base_amount unset.
struct EditOrderRequest {
    OrdId order_id;
    std::optional<std::uint64_t> base_amount;
    std::optional<double> price;
    std::optional<double> price_tracking;
    std::optional<double> min_price;
    std::optional<double> max_price;
    std::optional<Address> receive_address;
    std::optional<Address> change_address;
    std::optional<std::string> signature;
    CORVANTA_RECORD(EditOrderRequest, "EditOrderRequest", CV_F(order_id), CV_F(base_amount), CV_F(price), CV_F(price_tracking),
                    CV_F(min_price), CV_F(max_price), CV_F(receive_address), CV_F(change_address), CV_F(signature))
};
// Carries a single input with its witness and a single output with its blinding data, where
// AddOrderRequest has just addresses, an amount and prices.
struct AddOfflineRequest {
    AssetPair asset_pair;
    std::optional<HexBytes> funding_tx;
    bool private_ = false;
    std::optional<std::string> client_order_id;
    std::optional<DurationMs> ttl;
    Utxo input_utxo;
    std::vector<ByteArray> input_witness;
    Address output_address;
    std::uint64_t output_amount = 0;
    BlindingFactor output_asset_bf;
    // In Liquid a value commitment is computed from the amount and both blinding factors, so
    // output_amount, output_asset_bf and output_value_bf belong together; changing one of them
    // alone yields a different commitment.
    BlindingFactor output_value_bf;
    SecretKey output_ephemeral_sk;
    CORVANTA_RECORD(AddOfflineRequest, "AddOfflineRequest", CV_F(asset_pair), CV_F(funding_tx),
                    json::field(&Self::private_, "private"), CV_F(client_order_id), CV_F(ttl), CV_F(input_utxo), CV_F(input_witness),
                    CV_F(output_address), CV_F(output_amount), CV_F(output_asset_bf), CV_F(output_value_bf), CV_F(output_ephemeral_sk))
};
struct CancelOrderRequest {
    OrdId order_id;
    CORVANTA_RECORD(CancelOrderRequest, "CancelOrderRequest", CV_F(order_id))
};
struct ResolveGaidRequest {
    AssetId asset_id;
    std::string gaid;
    CORVANTA_RECORD(ResolveGaidRequest, "ResolveGaidRequest", CV_F(asset_id), CV_F(gaid))
};
struct StartQuotesRequest {
    AssetPair asset_pair;
    AssetType asset_type = AssetType::Base;
    // Counted in the asset that asset_type selects, so with AssetType::Base an amount of 100 means
    // 100 units of the base asset. Order requests have no such choice, as they name base_amount.
    std::uint64_t amount = 0;
    TradeDir trade_dir = TradeDir::Sell;
    std::vector<Utxo> utxos;
    Address receive_address;
    Address change_address;
    std::optional<OrdId> order_id;
    // Goes with order_id: GetOrderRequest takes the same two, and OwnOrder is where a client finds
    // the private_id of its own order.
    std::optional<std::string> private_id;
    bool instant_swap = false;
    std::optional<std::string> dealer_filter;
    CORVANTA_RECORD(StartQuotesRequest, "StartQuotesRequest", CV_F(asset_pair), CV_F(asset_type), CV_F(amount), CV_F(trade_dir),
                    CV_F(utxos), CV_F(receive_address), CV_F(change_address), CV_F(order_id), CV_F(private_id), CV_F(instant_swap),
                    CV_F(dealer_filter))
};
struct StopQuotesRequest {
    CORVANTA_RECORD(StopQuotesRequest, "StopQuotesRequest")
};
// The maker's answer to a MakerSignNotif, which brings a pset under the quote_id to be used here.
struct MakerSignRequest {
    QuoteId quote_id;
    std::string pset;
    CORVANTA_RECORD(MakerSignRequest, "MakerSignRequest", CV_F(quote_id), CV_F(pset))
};
// quote_id comes from QuoteSuccess, the one quote outcome that has an id. The response brings a
// pset, and TakerSignRequest then sends a pset under the same id.
struct GetQuoteRequest {
    QuoteId quote_id;
    CORVANTA_RECORD(GetQuoteRequest, "GetQuoteRequest", CV_F(quote_id))
};
struct TakerSignRequest {
    QuoteId quote_id;
    std::string pset;
    CORVANTA_RECORD(TakerSignRequest, "TakerSignRequest", CV_F(quote_id), CV_F(pset))
};
struct GetOrderRequest {
    OrdId order_id;
    std::optional<std::string> private_id;
    CORVANTA_RECORD(GetOrderRequest, "GetOrderRequest", CV_F(order_id), CV_F(private_id))
};
struct ChartSubRequest {
    AssetPair asset_pair;
    CORVANTA_RECORD(ChartSubRequest, "ChartSubRequest", CV_F(asset_pair))
};
struct ChartUnsubRequest {
    AssetPair asset_pair;
    CORVANTA_RECORD(ChartUnsubRequest, "ChartUnsubRequest", CV_F(asset_pair))
};
struct LoadHistoryRequest {
    // A plain integer, not TimestampMs, so the type does not state the unit. An empty member is
    // also distinct from 0.
    std::optional<std::uint64_t> start_time;
    std::optional<std::uint64_t> end_time;
    std::optional<std::uint64_t> skip;
    std::optional<std::uint64_t> count;
    CORVANTA_RECORD(LoadHistoryRequest, "LoadHistoryRequest", CV_F(start_time), CV_F(end_time), CV_F(skip), CV_F(count))
};
// AckRequest has index 22 in Request::Variant, as do AckResponse in Response::Variant and "ack" in
// KIND_NAMES. The other kinds line up the same way, so a new one means three edits at one index.
struct AckRequest {
    std::uint32_t nonce = 0;
    std::string signature;
    CORVANTA_RECORD(AckRequest, "AckRequest", CV_F(nonce), CV_F(signature))
};
struct CheckOutpointsRequest {
    std::vector<OutPoint> outpoints;
    CORVANTA_RECORD(CheckOutpointsRequest, "CheckOutpointsRequest", CV_F(outpoints))
};
struct BroadcastTxRequest {
    HexBytes tx;
    CORVANTA_RECORD(BroadcastTxRequest, "BroadcastTxRequest", CV_F(tx))
};

// ---------------------------------------------------------------- responses

struct ListMarketsResponse {
    std::vector<MarketInfo> markets;
    std::vector<AssetId> token_quotes;
    CORVANTA_RECORD(ListMarketsResponse, "ListMarketsResponse", CV_F(markets), CV_F(token_quotes))
};
struct ChallengeResponse {
    std::string challenge;
    CORVANTA_RECORD(ChallengeResponse, "ChallengeResponse", CV_F(challenge))
};
struct RegisterResponse {
    SecretText token;
    CORVANTA_RECORD(RegisterResponse, "RegisterResponse", CV_F(token, json::REDACT))
};
struct LoginResponse {
    std::vector<OwnOrder> orders;
    std::vector<OutPoint> utxos;
    // Same element type as in NewEventNotif, so events received at login and later can go through
    // one handler.
    std::vector<EventWithSignature> new_events;
    std::optional<MinOrderAmounts> min_order_amounts;
    CORVANTA_RECORD(LoginResponse, "LoginResponse", CV_F(orders), CV_F(utxos), CV_F(new_events), CV_F(min_order_amounts))
};
// The starting list of orders for a pair; PublicOrderCreatedNotif and PublicOrderRemovedNotif then
// report single orders coming and going.
struct SubscribeResponse {
    std::vector<PublicOrder> orders;
    TimestampMs timestamp;
    CORVANTA_RECORD(SubscribeResponse, "SubscribeResponse", CV_F(orders), CV_F(timestamp))
};
struct UnsubscribeResponse {
    CORVANTA_RECORD(UnsubscribeResponse, "UnsubscribeResponse")
};
struct AddUtxosResponse {
    std::vector<OutPoint> utxos;
    CORVANTA_RECORD(AddUtxosResponse, "AddUtxosResponse", CV_F(utxos))
};
struct RemoveUtxosResponse {
    CORVANTA_RECORD(RemoveUtxosResponse, "RemoveUtxosResponse")
};
struct AddOrderResponse {
    OwnOrder order;
    CORVANTA_RECORD(AddOrderResponse, "AddOrderResponse", CV_F(order))
};
struct EditOrderResponse {
    OwnOrder order;
    CORVANTA_RECORD(EditOrderResponse, "EditOrderResponse", CV_F(order))
};
struct AddOfflineResponse {
    OwnOrder order;
    CORVANTA_RECORD(AddOfflineResponse, "AddOfflineResponse", CV_F(order))
};
struct CancelOrderResponse {
    CORVANTA_RECORD(CancelOrderResponse, "CancelOrderResponse")
};
struct ResolveGaidResponse {
    Address address;
    CORVANTA_RECORD(ResolveGaidResponse, "ResolveGaidResponse", CV_F(address))
};
struct StartQuotesResponse {
    QuoteSubId quote_sub_id;
    // QuoteStatus gives its fees as bare numbers, so this is what tells which side of the pair
    // they are counted in.
    AssetType fee_asset = AssetType::Base;
    CORVANTA_RECORD(StartQuotesResponse, "StartQuotesResponse", CV_F(quote_sub_id), CV_F(fee_asset))
};
struct StopQuotesResponse {
    CORVANTA_RECORD(StopQuotesResponse, "StopQuotesResponse")
};
struct MakerSignResponse {
    CORVANTA_RECORD(MakerSignResponse, "MakerSignResponse")
};
struct GetQuoteResponse {
    std::string pset;
    DurationMs ttl;
    SecretKey receive_ephemeral_sk;
    std::optional<SecretKey> change_ephemeral_sk;
    CORVANTA_RECORD(GetQuoteResponse, "GetQuoteResponse", CV_F(pset), CV_F(ttl), CV_F(receive_ephemeral_sk),
                    CV_F(change_ephemeral_sk))
};
struct TakerSignResponse {
    Txid txid;
    CORVANTA_RECORD(TakerSignResponse, "TakerSignResponse", CV_F(txid))
};
// Much like PublicOrder, minus the order_id that the caller already supplied and plus fee_asset.
struct GetOrderResponse {
    AssetPair asset_pair;
    TradeDir trade_dir = TradeDir::Sell;
    std::uint64_t amount = 0;
    NormalFloat price;
    AssetType fee_asset = AssetType::Base;
    bool online = false;
    CORVANTA_RECORD(GetOrderResponse, "GetOrderResponse", CV_F(asset_pair), CV_F(trade_dir), CV_F(amount), CV_F(price), CV_F(fee_asset),
                    CV_F(online))
};
struct ChartSubResponse {
    std::vector<ChartPoint> data;
    CORVANTA_RECORD(ChartSubResponse, "ChartSubResponse", CV_F(data))
};
struct ChartUnsubResponse {
    CORVANTA_RECORD(ChartUnsubResponse, "ChartUnsubResponse")
};
struct LoadHistoryResponse {
    std::vector<HistoryOrder> list;
    // Sent separately from list, so do not assume it equals list.size(): the request has skip and
    // count members for asking for a part.
    std::uint64_t total = 0;
    CORVANTA_RECORD(LoadHistoryResponse, "LoadHistoryResponse", CV_F(list), CV_F(total))
};
struct AckResponse {
    CORVANTA_RECORD(AckResponse, "AckResponse")
};
struct CheckOutpointsResponse {
    CORVANTA_RECORD(CheckOutpointsResponse, "CheckOutpointsResponse")
};
struct BroadcastTxResponse {
    Txid txid;
    CORVANTA_RECORD(BroadcastTxResponse, "BroadcastTxResponse", CV_F(txid))
};

// ---------------------------------------------------------------- notification bodies

struct MarketAddedNotif {
    MarketInfo market;
    CORVANTA_RECORD(MarketAddedNotif, "MarketAddedNotif", CV_F(market))
};
struct MarketRemovedNotif {
    AssetPair asset_pair;
    CORVANTA_RECORD(MarketRemovedNotif, "MarketRemovedNotif", CV_F(asset_pair))
};
struct UtxoAddedNotif {
    OutPoint utxo;
    CORVANTA_RECORD(UtxoAddedNotif, "UtxoAddedNotif", CV_F(utxo))
};
struct UtxoRemovedNotif {
    OutPoint utxo;
    CORVANTA_RECORD(UtxoRemovedNotif, "UtxoRemovedNotif", CV_F(utxo))
};
struct OwnOrderCreatedNotif {
    OwnOrder order;
    CORVANTA_RECORD(OwnOrderCreatedNotif, "OwnOrderCreatedNotif", CV_F(order))
};
struct OwnOrderRemovedNotif {
    OrdId order_id;
    CORVANTA_RECORD(OwnOrderRemovedNotif, "OwnOrderRemovedNotif", CV_F(order_id))
};
struct PublicOrderCreatedNotif {
    PublicOrder order;
    CORVANTA_RECORD(PublicOrderCreatedNotif, "PublicOrderCreatedNotif", CV_F(order))
};
struct PublicOrderRemovedNotif {
    // A created order has its pair inside PublicOrder; a bare order_id does not tell the pair, so
    // it is sent beside the id.
    AssetPair asset_pair;
    OrdId order_id;
    CORVANTA_RECORD(PublicOrderRemovedNotif, "PublicOrderRemovedNotif", CV_F(asset_pair), CV_F(order_id))
};

struct QuoteSuccess {
    QuoteId quote_id;
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    std::uint64_t server_fee = 0;
    std::uint64_t fixed_fee = 0;
    DurationMs ttl;
    CORVANTA_VARIANT_RECORD(QuoteSuccess, "QuoteStatus::Success", CV_F(quote_id), CV_F(base_amount), CV_F(quote_amount),
                            CV_F(server_fee), CV_F(fixed_fee), CV_F(ttl))
};
// Has the amounts and fees of QuoteSuccess, but available in place of quote_id and ttl, so a
// client can show what is lacking yet has no id to accept.
struct QuoteLowBalance {
    std::uint64_t base_amount = 0;
    std::uint64_t quote_amount = 0;
    std::uint64_t server_fee = 0;
    std::uint64_t fixed_fee = 0;
    std::uint64_t available = 0;
    CORVANTA_VARIANT_RECORD(QuoteLowBalance, "QuoteStatus::LowBalance", CV_F(base_amount), CV_F(quote_amount), CV_F(server_fee),
                            CV_F(fixed_fee), CV_F(available))
};
struct QuoteError {
    std::string error_msg;
    CORVANTA_VARIANT_RECORD(QuoteError, "QuoteStatus::Error", CV_F(error_msg))
};
struct QuoteStatus {
    using Variant = std::variant<QuoteSuccess, QuoteLowBalance, QuoteError>;
    // A default QuoteStatus is a QuoteSuccess with zero amounts, which reads like a real quote;
    // set it before a QuoteNotif is used.
    Variant value;
    static constexpr std::string_view NAME = "QuoteStatus";
    static constexpr std::array<std::string_view, 3> NAMES{"Success", "LowBalance", "Error"};
    friend bool operator==(const QuoteStatus&, const QuoteStatus&) = default;
};
// Repeats the pair, side, amount and direction members of StartQuotesRequest, so a notification
// can be interpreted without looking up the request.
struct QuoteNotif {
    QuoteSubId quote_sub_id;
    AssetPair asset_pair;
    AssetType asset_type = AssetType::Base;
    std::uint64_t amount = 0;
    TradeDir trade_dir = TradeDir::Sell;
    QuoteStatus status;
    CORVANTA_RECORD(QuoteNotif, "QuoteNotif", CV_F(quote_sub_id), CV_F(asset_pair), CV_F(asset_type), CV_F(amount), CV_F(trade_dir),
                    CV_F(status))
};
// Asks the maker to sign: orders lists the maker's affected orders with price and amounts, which
// can be compared with the pset before it goes back in a MakerSignRequest.
struct MakerSignNotif {
    QuoteId quote_id;
    std::vector<MakerSwapInfo> orders;
    std::string pset;
    CORVANTA_RECORD(MakerSignNotif, "MakerSignNotif", CV_F(quote_id), CV_F(orders), CV_F(pset))
};
struct MarketPriceNotif {
    AssetPair asset_pair;
    // Each of the two prices may be missing on its own; an empty one is not a price of zero.
    std::optional<NormalFloat> ind_price;
    std::optional<NormalFloat> last_price;
    CORVANTA_RECORD(MarketPriceNotif, "MarketPriceNotif", CV_F(asset_pair), CV_F(ind_price), CV_F(last_price))
};
struct ChartUpdateNotif {
    AssetPair asset_pair;
    ChartPoint update;
    CORVANTA_RECORD(ChartUpdateNotif, "ChartUpdateNotif", CV_F(asset_pair), CV_F(update))
};
// Sends the complete entry, so a receiver can replace the one with the same id; is_new is false
// unless set.
struct HistoryUpdatedNotif {
    HistoryOrder order;
    bool is_new = false;
    CORVANTA_RECORD(HistoryUpdatedNotif, "HistoryUpdatedNotif", CV_F(order), CV_F(is_new))
};
struct NewEventNotif {
    EventWithSignature event;
    CORVANTA_RECORD(NewEventNotif, "NewEventNotif", CV_F(event))
};
struct TxBroadcastNotif {
    std::string tx;
    CORVANTA_RECORD(TxBroadcastNotif, "TxBroadcastNotif", CV_F(tx))
};

}  // namespace market_api

#undef CV_F

}  // namespace corvanta::api
