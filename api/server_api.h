#pragma once
// The trading server's main API: request and response methods, notifications, the request and
// response envelopes and the error record. Reading is strict (see api/json/codec.h); writing is
// compact with members in declaration order.
//
//   auto frame = serialize_request_message(RequestId::integer(7), Request{LoginRequest{}});
//   auto msg = parse_response_message(text);   // base::Result<ResponseMessage>

#include <string>

#include "api/market_api.h"
#include "api/server_api_records.h"
#include "base/error.h"
#include "common/types/request_error.h"

namespace corvanta::api::server_api {

// Methods without parameters: written {"Ping":null}.
struct PingRequest {
    static constexpr bool NULL_BODY = true;
    friend bool operator==(const PingRequest&, const PingRequest&) = default;
};
struct ServerStatusRequest {
    static constexpr bool NULL_BODY = true;
    friend bool operator==(const ServerStatusRequest&, const ServerStatusRequest&) = default;
};
struct PortfolioPricesRequest {
    static constexpr bool NULL_BODY = true;
    friend bool operator==(const PortfolioPricesRequest&, const PortfolioPricesRequest&) = default;
};
struct ConversionRatesRequest {
    static constexpr bool NULL_BODY = true;
    friend bool operator==(const ConversionRatesRequest&, const ConversionRatesRequest&) = default;
};
/// Parameters of "Assets": the options record, or null without options.
struct AssetsRequest {
    std::optional<AssetsRequestParam> param;
    friend bool operator==(const AssetsRequest&, const AssetsRequest&) = default;
};
struct AmpAssetsRequest {
    std::optional<AssetsRequestParam> param;
    friend bool operator==(const AmpAssetsRequest&, const AmpAssetsRequest&) = default;
};

/// The 49 method names in declaration order (Request and Response alike).
enum class Method {
    Ping, ServerStatus, Assets, AmpAssets, PegFee, Peg, PegStatus, PegReturnAddress, PegEdit, PriceUpdateBroadcast,
    PriceUpdateSubscribe, LoginClient, LoginDealer, VerifyDevice, RegisterDevice, RegisterAddresses, UpdatePushToken,
    LoadPrices, CancelPrices, PortfolioPrices, ConversionRates, Submit, Edit, Cancel, Login, Subscribe, Unsubscribe,
    Link, PsetMaker, PsetTaker, Sign, GetSign, ResolveGaid, GaidStatus, AssetDetails, BroadcastPriceStream,
    SubscribePriceStream, UnsubscribePriceStream, StartSwapWeb, StartSwapClient, StartSwapDealer, SignedSwapClient,
    SignedSwapDealer, MarketDataSubscribe, MarketDataUnsubscribe, SwapPrices, Market, SubscribeValue, UnsubscribeValue,
};

inline constexpr std::array<std::string_view, 49> METHOD_NAMES{
    "Ping", "ServerStatus", "Assets", "AmpAssets", "PegFee", "Peg", "PegStatus", "PegReturnAddress", "PegEdit",
    "PriceUpdateBroadcast", "PriceUpdateSubscribe", "LoginClient", "LoginDealer", "VerifyDevice", "RegisterDevice",
    "RegisterAddresses", "UpdatePushToken", "LoadPrices", "CancelPrices", "PortfolioPrices", "ConversionRates",
    "Submit", "Edit", "Cancel", "Login", "Subscribe", "Unsubscribe", "Link", "PsetMaker", "PsetTaker", "Sign",
    "GetSign", "ResolveGaid", "GaidStatus", "AssetDetails", "BroadcastPriceStream", "SubscribePriceStream",
    "UnsubscribePriceStream", "StartSwapWeb", "StartSwapClient", "StartSwapDealer", "SignedSwapClient",
    "SignedSwapDealer", "MarketDataSubscribe", "MarketDataUnsubscribe", "SwapPrices", "Market", "SubscribeValue",
    "UnsubscribeValue"};

/// One main API request, built from its parameter record: Request{CancelRequest{id}}.
struct Request {
    using Variant = std::variant<
        PingRequest, ServerStatusRequest, AssetsRequest, AmpAssetsRequest, PegFeeRequest, PegRequest, PegStatusRequest,
        PegReturnAddressRequest, PegEditRequest, PriceUpdateBroadcast, PriceUpdateSubscribe, LoginClientRequest,
        LoginDealerRequest, VerifyDeviceRequest, RegisterDeviceRequest, RegisterAddressesRequest, UpdatePushTokenRequest,
        LoadPricesRequest, CancelPricesRequest, PortfolioPricesRequest, ConversionRatesRequest, SubmitRequest,
        EditRequest, CancelRequest, LoginRequest, SubscribeRequest, UnsubscribeRequest, LinkRequest, PsetMakerRequest,
        PsetTakerRequest, SignRequest, GetSignRequest, ResolveGaidRequest, GaidStatusRequest, AssetDetailsRequest,
        BroadcastPriceStreamRequest, SubscribePriceStreamRequest, UnsubscribePriceStreamRequest, StartSwapWebRequest,
        StartSwapClientRequest, StartSwapDealerRequest, SignedSwapClientRequest, SignedSwapDealerRequest,
        MarketDataSubscribeRequest, MarketDataUnsubscribeRequest, SwapPricesRequest, market_api::Request,
        SubscribeValueRequest, UnsubscribeValueRequest>;
    Variant value;
    static constexpr std::string_view NAME = "Request";
    static constexpr auto NAMES = METHOD_NAMES;
    [[nodiscard]] Method method() const { return static_cast<Method>(value.index()); }
    Request() = default;
    template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, Request> && std::is_constructible_v<Variant, A>)
    Request(A&& alternative) : value(std::forward<A>(alternative))
    {
    }
    // Defined in server_api.cpp: the variant's special members and comparison are then built
    // once there rather than in every unit that passes the value along.
    Request(Request&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>);
    Request& operator=(Request&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>);
    ~Request();
    friend bool operator==(const Request& a, const Request& b) { return equal(a, b); }

private:
    static bool equal(const Request& a, const Request& b);
};

/// One successful answer; methods without a result hold json::Null (their body must be null).
/// Use method() and std::get<I> / std::get_if<T> to inspect it.
struct Response {
    using N = json::Null;
    using Variant = std::variant<
        N, ServerStatus, AssetsResponse, AmpAssetsResponse, PegFeeResponse, PegResponse, PegStatus, N, N, N, N,
        LoginClientResponse, N, VerifyDeviceResponse, RegisterDeviceResponse, N, N, LoadPricesResponse, N,
        PortfolioPricesResponse, ConversionRatesResponse, SubmitResponse, N, N, LoginResponse, SubscribeResponse,
        UnsubscribeResponse, LinkResponse, N, N, N, GetSignResponse, ResolveGaidResponse, GaidStatusResponse,
        AssetDetailsResponse, N, SubscribePriceStreamResponse, N, StartSwapWebResponse, StartSwapClientResponse, N, N, N,
        MarketDataSubscribeResponse, N, SwapPricesResponse, market_api::Response, SubscribeValueResponse,
        UnsubscribeValueResponse>;
    Variant value;
    static constexpr std::string_view NAME = "Response";
    static constexpr auto NAMES = METHOD_NAMES;
    [[nodiscard]] Method method() const { return static_cast<Method>(value.index()); }
    Response() = default;
    template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, Response> && std::is_constructible_v<Variant, A>)
    Response(A&& alternative) : value(std::forward<A>(alternative))
    {
    }
    // Defined in server_api.cpp: the variant's special members and comparison are then built
    // once there rather than in every unit that passes the value along.
    Response(Response&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>);
    Response& operator=(Response&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>);
    ~Response();
    friend bool operator==(const Response& a, const Response& b) { return equal(a, b); }

private:
    static bool equal(const Response& a, const Response& b);
};

/// The 19 notification kinds.
struct Notification {
    using Variant = std::variant<ServerStatus, PegStatus, PriceUpdateNotification, LocalMessageNotification,
                                 LoadPricesResponse, OrderCreatedNotification, OrderRemovedNotification,
                                 SignNotification, CompleteNotification, SubscribePriceStreamResponse,
                                 StartSwapDealerNotification, BlindedSwapClientNotification,
                                 BlindedSwapDealerNotification, SwapDoneNotification, NewAssetNotification,
                                 MarketDataUpdateNotification, NewSwapPriceNotification, market_api::Notification,
                                 SubscribedValueNotification>;
    Variant value;
    static constexpr std::string_view NAME = "Notification";
    static constexpr std::array<std::string_view, 19> NAMES{
        "ServerStatus",      "PegStatus",         "PriceUpdate",    "LocalMessage",     "UpdatePrices",
        "OrderCreated",      "OrderRemoved",      "Sign",           "Complete",         "UpdatePriceStream",
        "StartSwapDealer",   "BlindedSwapClient", "BlindedSwapDealer", "SwapDone",      "NewAsset",
        "MarketDataUpdate",  "NewSwapPrice",      "Market",         "SubscribedValue"};
    Notification() = default;
    template <class A>
        requires(!std::is_same_v<std::remove_cvref_t<A>, Notification> && std::is_constructible_v<Variant, A>)
    Notification(A&& alternative) : value(std::forward<A>(alternative))
    {
    }
    // Defined in server_api.cpp: the variant's special members and comparison are then built
    // once there rather than in every unit that passes the value along.
    Notification(const Notification& other);
    Notification(Notification&& other) noexcept(std::is_nothrow_move_constructible_v<Variant>);
    Notification& operator=(const Notification& other);
    Notification& operator=(Notification&& other) noexcept(std::is_nothrow_move_assignable_v<Variant>);
    ~Notification();
    friend bool operator==(const Notification& a, const Notification& b) { return equal(a, b); }

private:
    static bool equal(const Notification& a, const Notification& b);
};

/// The server's error classes; any other name reads as Unknown.
enum class ErrorCode {
    ParseError, InvalidRequest, MethodNotFound, InvalidParams, InternalError, ServerError, UnknownToken,
    UnregisteredGaid, UnknownUtxo, Unknown,
};
constexpr auto enum_info(ErrorCode)
{
    auto info = unit_enum("ErrorCode", "ParseError", "InvalidRequest", "MethodNotFound", "InvalidParams",
                          "InternalError", "ServerError", "UnknownToken", "UnregisteredGaid", "UnknownUtxo");
    info.catch_all = 9;
    info.catch_all_name = "Unknown";
    return info;
}

/// The value of every Err result.
struct Error {
    ErrorCode code = ErrorCode::Unknown;
    std::string message;
    CORVANTA_RECORD(Error, "Error", CORVANTA_FIELD(code), CORVANTA_FIELD(message))
};

/// "Code: message" (UnknownToken: abc), the form log lines use for server errors.
[[nodiscard]] std::string to_text(const Error& error);
/// UnregisteredGaid keeps the message, UnknownUtxo drops it, everything else is Backend.
[[nodiscard]] common::types::RequestError to_request_error(const Error& error);

/// A request id: {"Int":7} or {"String":"17"}. Equal only when variant and content are equal.
struct RequestId {
    using Variant = std::variant<std::string, std::int64_t>;
    Variant value;
    static constexpr std::string_view NAME = "RequestId";
    static constexpr std::array<std::string_view, 2> NAMES{"String", "Int"};
    [[nodiscard]] static RequestId integer(std::int64_t id) { return RequestId{Variant{std::in_place_index<1>, id}}; }
    [[nodiscard]] static RequestId text(std::string id) { return RequestId{Variant{std::in_place_index<0>, std::move(id)}}; }
    friend bool operator==(const RequestId&, const RequestId&) = default;
};

/// {"Ok": response} or {"Err": error}.
struct ResponseResult {
    using Variant = std::variant<Response, Error>;
    Variant value;
    static constexpr std::string_view NAME = "Result";
    static constexpr std::array<std::string_view, 2> NAMES{"Ok", "Err"};
    [[nodiscard]] bool ok() const { return value.index() == 0; }
    friend bool operator==(const ResponseResult&, const ResponseResult&) = default;
};

/// The [id, result] pair of a response; id is empty when the server names no request.
struct ResponseFrame {
    std::optional<RequestId> id;
    ResponseResult result;
    friend bool operator==(const ResponseFrame&, const ResponseFrame&) = default;
};

/// One frame from the server: {"Response":[id, result]} or {"Notification": notification}.
struct ResponseMessage {
    using Variant = std::variant<ResponseFrame, Notification>;
    Variant value;
    static constexpr std::string_view NAME = "ResponseMessage";
    static constexpr std::array<std::string_view, 2> NAMES{"Response", "Notification"};
    friend bool operator==(const ResponseMessage&, const ResponseMessage&) = default;
};

/// {"Request":[id,request]} as compact JSON, ready for one text frame. Never fails.
[[nodiscard]] std::string serialize_request_message(const RequestId& id, const Request& request);
/// One request value ({"Method":params}).
[[nodiscard]] std::string serialize_request(const Request& request);
/// Reads one whole frame; with `address_network`, every address in it must belong to that
/// network. Errors (invalid_input) carry the reader's text, e.g. "missing field `message` at
/// line 1 column 40". Variable time; bounded by the frame size.
[[nodiscard]] base::Result<ResponseMessage> parse_response_message(
    std::string_view text, std::optional<liquid::Network> address_network = std::nullopt);

}  // namespace corvanta::api::server_api

namespace corvanta::api::json {

template <class T>
    requires std::is_same_v<T, server_api::AssetsRequest> || std::is_same_v<T, server_api::AmpAssetsRequest>
struct Codec<T> {
    static bool read(Reader& r, T& v) { return Codec<std::optional<server_api::AssetsRequestParam>>::read(r, v.param); }
    static void write(Writer& w, const T& v) { Codec<std::optional<server_api::AssetsRequestParam>>::write(w, v.param); }
    static void diag(std::string& out, const T& v) { Codec<std::optional<server_api::AssetsRequestParam>>::diag(out, v.param); }
};

template <>
struct Codec<server_api::ResponseFrame> {
    static bool read(Reader& r, server_api::ResponseFrame& v);
    static void write(Writer& w, const server_api::ResponseFrame& v);
    static void diag(std::string& out, const server_api::ResponseFrame& v);
};

}  // namespace corvanta::api::json
