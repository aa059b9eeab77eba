#pragma once
// The market API: 25 request/response kinds and 15 notification kinds, each written as an object
// with one member named by the kind ({"add_utxos":{...}}). Travels inside the main API's
// "Market" method and notification.

#include "api/market_api_records.h"

namespace corvanta::api::market_api {

/// Kind names shared by Request and Response, in declaration order.
inline constexpr std::array<std::string_view, 25> KIND_NAMES{
    "list_markets", "challenge",    "register",   "login",     "subscribe",      "unsubscribe",     "add_utxos",
    "remove_utxos", "add_order",    "edit_order", "add_offline", "cancel_order", "resolve_gaid",    "start_quotes",
    "stop_quotes",  "maker_sign",   "get_quote",  "taker_sign", "get_order",     "chart_sub",       "chart_unsub",
    "load_history", "ack",          "check_outpoints", "broadcast_tx"};

/// One market request. Build it from its parameter record: Request{AckRequest{7, "s"}}.
struct Request {
    using Variant =
        std::variant<ListMarketsRequest, ChallengeRequest, RegisterRequest, LoginRequest, SubscribeRequest,
                     UnsubscribeRequest, AddUtxosRequest, RemoveUtxosRequest, AddOrderRequest, EditOrderRequest,
                     AddOfflineRequest, CancelOrderRequest, ResolveGaidRequest, StartQuotesRequest, StopQuotesRequest,
                     MakerSignRequest, GetQuoteRequest, TakerSignRequest, GetOrderRequest, ChartSubRequest,
                     ChartUnsubRequest, LoadHistoryRequest, AckRequest, CheckOutpointsRequest, BroadcastTxRequest>;
    Variant value;
    static constexpr std::string_view NAME = "Request";
    static constexpr auto NAMES = KIND_NAMES;
    friend bool operator==(const Request&, const Request&) = default;
};

/// One market response; the kind matches the request's (the worker checks it).
struct Response {
    using Variant =
        std::variant<ListMarketsResponse, ChallengeResponse, RegisterResponse, LoginResponse, SubscribeResponse,
                     UnsubscribeResponse, AddUtxosResponse, RemoveUtxosResponse, AddOrderResponse, EditOrderResponse,
                     AddOfflineResponse, CancelOrderResponse, ResolveGaidResponse, StartQuotesResponse,
                     StopQuotesResponse, MakerSignResponse, GetQuoteResponse, TakerSignResponse, GetOrderResponse,
                     ChartSubResponse, ChartUnsubResponse, LoadHistoryResponse, AckResponse, CheckOutpointsResponse,
                     BroadcastTxResponse>;
    Variant value;
    static constexpr std::string_view NAME = "Response";
    static constexpr auto NAMES = KIND_NAMES;
    friend bool operator==(const Response&, const Response&) = default;
};

/// One market notification.
struct Notification {
    using Variant = std::variant<MarketAddedNotif, MarketRemovedNotif, UtxoAddedNotif, UtxoRemovedNotif,
                                 OwnOrderCreatedNotif, OwnOrderRemovedNotif, PublicOrderCreatedNotif,
                                 PublicOrderRemovedNotif, QuoteNotif, MakerSignNotif, MarketPriceNotif, ChartUpdateNotif,
                                 HistoryUpdatedNotif, NewEventNotif, TxBroadcastNotif>;
    Variant value;
    static constexpr std::string_view NAME = "Notification";
    static constexpr std::array<std::string_view, 15> NAMES{
        "market_added",         "market_removed",     "utxo_added", "utxo_removed", "own_order_created",
        "own_order_removed",    "public_order_created", "public_order_removed", "quote", "maker_sign",
        "market_price",         "chart_update",       "history_updated", "new_event", "tx_broadcast"};
    friend bool operator==(const Notification&, const Notification&) = default;
};

/// {"kind":{parameters}} as compact JSON. Never fails.
[[nodiscard]] std::string serialize_market_request(const Request& request);

}  // namespace corvanta::api::market_api
