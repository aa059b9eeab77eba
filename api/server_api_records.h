/*
 * Defines the plain data bodies that travel inside the main API's envelopes. Each struct holds its
 * members and passes them to a record macro, which describes them to the JSON codec; the Request,
 * Response and Notification variants then hold these structs as alternatives and pick the method
 * or kind by position. Some bodies serve both as a method's answer and as a later notification, so
 * changing one changes both paths. Cross-field rules are not checked here: optional members are
 * independent of each other, and defaults are just starting values.
 */
#pragma once
// Parameter and result records of the main API methods, and the bodies of its notifications.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/shared.h"

namespace corvanta::api::server_api {

// Shorthand for the field lists below, undefined again at the end so that it does not leak into
// including files. A new member needs an entry in its struct's list as well as its declaration,
// kept in member order because JSON members are written in that order.
#define CV_F CORVANTA_FIELD

// ---------------------------------------------------------------- login, devices

struct LoginClientRequest {
    std::optional<SecretText> api_key;
    std::optional<SecretText> cookie;
    std::string user_agent;
    std::string version;
    // The REDACT flag is given per entry, next to the SecretText type rather than derived from it
    // here. The SecretText members in these records all carry it, including those wrapped in
    // std::optional, so a new secret member needs both.
    CORVANTA_RECORD(LoginClientRequest, "LoginClientRequest", CV_F(api_key, json::REDACT), CV_F(cookie, json::REDACT),
                    CV_F(user_agent), CV_F(version))
};
// The cookie returned here has a counterpart in LoginClientRequest, where it is optional, so a
// client can present it on a later login.
struct LoginClientResponse {
    SecretText cookie;
    CORVANTA_RECORD(LoginClientResponse, "LoginClientResponse", CV_F(cookie, json::REDACT))
};
struct LoginDealerRequest {
    SecretText api_key;
    CORVANTA_RECORD(LoginDealerRequest, "LoginDealerRequest", CV_F(api_key, json::REDACT))
};

// Ties a rate to a block count; ServerStatus carries a list of these, so one status can quote
// several rates for different counts.
struct FeeRate {
    std::int32_t blocks = 0;
    FeeRateSats value;
    CORVANTA_RECORD(FeeRate, "FeeRate", CV_F(blocks), CV_F(value))
};

// Serves as the answer to the ServerStatus method and as the body of the notification of the same
// name, so one handler can take both. Amounts are integers while the percentages and the price
// band are doubles; the zero defaults mean a status that has not been read yet looks like one
// without minimums or fees.
struct ServerStatus {
    std::int64_t min_peg_in_amount = 0;
    std::int64_t min_peg_out_amount = 0;
    double server_fee_percent_peg_in = 0;
    double server_fee_percent_peg_out = 0;
    std::int64_t min_submit_amount = 0;
    double price_band = 0;
    FeeRateSats elements_fee_rate;
    std::vector<FeeRate> bitcoin_fee_rates;
    std::string upload_url;
    AssetId policy_asset;
    std::uint64_t peg_out_bitcoin_tx_vsize = 0;
    CORVANTA_RECORD(ServerStatus, "ServerStatus", CV_F(min_peg_in_amount), CV_F(min_peg_out_amount),
                    CV_F(server_fee_percent_peg_in), CV_F(server_fee_percent_peg_out), CV_F(min_submit_amount), CV_F(price_band),
                    CV_F(elements_fee_rate), CV_F(bitcoin_fee_rates), CV_F(upload_url), CV_F(policy_asset),
                    CV_F(peg_out_bitcoin_tx_vsize))
};

struct RegisterDeviceRequest {
    // A plain integer and not an enum, so a value unknown to this program still passes through
    // unchanged.
    std::int32_t os_type = 0;
    CORVANTA_RECORD(RegisterDeviceRequest, "RegisterDeviceRequest", CV_F(os_type))
};
struct RegisterDeviceResponse {
    // Other bodies take a key of this name back: VerifyDevice, RegisterAddresses and
    // UpdatePushToken require it, while PegRequest has it as optional.
    SecretText device_key;
    CORVANTA_RECORD(RegisterDeviceResponse, "RegisterDeviceResponse", CV_F(device_key, json::REDACT))
};
struct VerifyDeviceRequest {
    SecretText device_key;
    CORVANTA_RECORD(VerifyDeviceRequest, "VerifyDeviceRequest", CV_F(device_key, json::REDACT))
};
struct VerifyDeviceResponse {
    // Starts as Unregistered, so a response that was never filled in does not pass for a
    // registered device.
    RegistrationState device_state = RegistrationState::Unregistered;
    CORVANTA_RECORD(VerifyDeviceResponse, "VerifyDeviceResponse", CV_F(device_state))
};
struct RegisterAddressesRequest {
    SecretText device_key;
    // Plain strings, so they do not go through the Address codec that typed members such as
    // ResolveGaidResponse::address use.
    std::vector<std::string> addresses;
    CORVANTA_RECORD(RegisterAddressesRequest, "RegisterAddressesRequest", CV_F(device_key, json::REDACT), CV_F(addresses))
};
struct UpdatePushTokenRequest {
    SecretText device_key;
    SecretText push_token;
    CORVANTA_RECORD(UpdatePushTokenRequest, "UpdatePushTokenRequest", CV_F(device_key, json::REDACT),
                    CV_F(push_token, json::REDACT))
};

// ---------------------------------------------------------------- assets

struct AssetsRequestParam {
    // Each flag has three states: absent, true and false. The whole record is optional too, in
    // AssetsRequest and AmpAssetsRequest, so a request without options is null and differs from a
    // record whose flags are all absent.
    std::optional<bool> embedded_icons;
    std::optional<bool> all_assets;
    std::optional<bool> amp_asset_restrictions;
    CORVANTA_RECORD(AssetsRequestParam, "AssetsRequestParam", CV_F(embedded_icons), CV_F(all_assets),
                    CV_F(amp_asset_restrictions))
};
struct AssetsResponse {
    std::vector<Asset> assets;
    CORVANTA_RECORD(AssetsResponse, "AssetsResponse", CV_F(assets))
};
// Same shape as AssetsResponse but a type of its own. Response picks its alternative by type when
// it is built from a body, so merging the two would leave that conversion ambiguous between Assets
// and AmpAssets.
struct AmpAssetsResponse {
    std::vector<Asset> assets;
    CORVANTA_RECORD(AmpAssetsResponse, "AmpAssetsResponse", CV_F(assets))
};
struct AssetDetailsRequest {
    AssetId asset_id;
    CORVANTA_RECORD(AssetDetailsRequest, "AssetDetailsRequest", CV_F(asset_id))
};
struct AssetStats {
    std::int64_t issued_amount = 0;
    std::int64_t burned_amount = 0;
    // Absent and zero are different answers: empty means that no figure was given, 0 is a figure.
    std::optional<std::int64_t> offline_amount;
    bool has_blinded_issuances = false;
    CORVANTA_RECORD(AssetStats, "AssetStats", CV_F(issued_amount), CV_F(burned_amount), CV_F(offline_amount),
                    CV_F(has_blinded_issuances))
};
struct ChartStats {
    double low = 0;
    double high = 0;
    double last = 0;
    CORVANTA_RECORD(ChartStats, "ChartStats", CV_F(low), CV_F(high), CV_F(last))
};
struct AssetDetailsResponse {
    AssetId asset_id;
    std::string name;
    Ticker ticker;
    AssetPrecision precision;
    std::string icon_url;
    std::string domain;
    std::optional<std::string> domain_agent;
    // The statistics and chart members are optional one by one, so a chart_url can be present
    // without chart_stats; test each before use.
    std::optional<AssetStats> chain_stats;
    std::optional<std::string> chart_url;
    std::optional<ChartStats> chart_stats;
    CORVANTA_RECORD(AssetDetailsResponse, "AssetDetailsResponse", CV_F(asset_id), CV_F(name), CV_F(ticker), CV_F(precision),
                    CV_F(icon_url), CV_F(domain), CV_F(domain_agent), CV_F(chain_stats), CV_F(chart_url), CV_F(chart_stats))
};
struct GaidStatusRequest {
    std::string gaid;
    AssetId asset_id;
    CORVANTA_RECORD(GaidStatusRequest, "GaidStatusRequest", CV_F(gaid), CV_F(asset_id))
};
struct GaidStatusResponse {
    std::string gaid;
    AssetId asset_id;
    // Travels inside an Ok result, apart from the Err branch of the envelope. A caller that checks
    // only ResponseResult::ok() misses it, so this member has to be looked at as well.
    std::optional<std::string> error;
    CORVANTA_RECORD(GaidStatusResponse, "GaidStatusResponse", CV_F(gaid), CV_F(asset_id), CV_F(error))
};
struct ResolveGaidRequest {
    OrderId order_id;
    std::string gaid;
    CORVANTA_RECORD(ResolveGaidRequest, "ResolveGaidRequest", CV_F(order_id), CV_F(gaid))
};
struct ResolveGaidResponse {
    // Read as an Address and not as text, so the network passed to parse_response_message applies
    // to it; PegResponse::peg_addr is a plain string.
    Address address;
    CORVANTA_RECORD(ResolveGaidResponse, "ResolveGaidResponse", CV_F(address))
};

// ---------------------------------------------------------------- prices

struct PricePair {
    double bid = 0;
    double ask = 0;
    CORVANTA_RECORD(PricePair, "PricePair", CV_F(bid), CV_F(ask))
};
struct LoadPricesRequest {
    AssetId asset;
    CORVANTA_RECORD(LoadPricesRequest, "LoadPricesRequest", CV_F(asset))
};
// Doubles as the body of the UpdatePrices notification, so the first answer and later changes have
// one shape. Either price can be missing, which is not the same as a price of 0.
struct LoadPricesResponse {
    AssetId asset;
    std::optional<double> ind;
    std::optional<double> last;
    CORVANTA_RECORD(LoadPricesResponse, "LoadPricesResponse", CV_F(asset), CV_F(ind), CV_F(last))
};
struct CancelPricesRequest {
    AssetId asset;
    CORVANTA_RECORD(CancelPricesRequest, "CancelPricesRequest", CV_F(asset))
};
struct PortfolioPricesResponse {
    // A std::map keeps one entry per asset and iterates in key order, so the order in which
    // entries arrived is not kept and AssetId needs an ordering.
    std::map<AssetId, double> prices_usd;
    CORVANTA_RECORD(PortfolioPricesResponse, "PortfolioPricesResponse", CV_F(prices_usd))
};
struct ConversionRatesResponse {
    std::map<std::string, double> usd_conversion_rates;
    CORVANTA_RECORD(ConversionRatesResponse, "ConversionRatesResponse", CV_F(usd_conversion_rates))
};
struct SwapPricesRequest {
    SecretText token;
    CORVANTA_RECORD(SwapPricesRequest, "SwapPricesRequest", CV_F(token, json::REDACT))
};
// Shared by the list in SwapPricesResponse and by NewSwapPriceNotification, so a pushed entry can
// be appended to the loaded list without conversion.
struct SwapPrice {
    AssetId asset_id;
    Txid txid;
    double price = 0;
    CORVANTA_RECORD(SwapPrice, "SwapPrice", CV_F(asset_id), CV_F(txid), CV_F(price))
};
struct SwapPricesResponse {
    std::vector<SwapPrice> swap_prices;
    CORVANTA_RECORD(SwapPricesResponse, "SwapPricesResponse", CV_F(swap_prices))
};
// A request body despite the missing Request suffix: it is the alternative for the
// PriceUpdateBroadcast method. PriceUpdateNotification has the same members but is the type used
// on the notification side.
struct PriceUpdateBroadcast {
    AssetId asset;
    PricePair price;
    CORVANTA_RECORD(PriceUpdateBroadcast, "PriceUpdateBroadcast", CV_F(asset), CV_F(price))
};
struct PriceUpdateSubscribe {
    AssetId asset;
    CORVANTA_RECORD(PriceUpdateSubscribe, "PriceUpdateSubscribe", CV_F(asset))
};
struct MarketDataSubscribeRequest {
    AssetId asset;
    CORVANTA_RECORD(MarketDataSubscribeRequest, "MarketDataSubscribeRequest", CV_F(asset))
};
struct MarketDataUnsubscribeRequest {
    AssetId asset;
    CORVANTA_RECORD(MarketDataUnsubscribeRequest, "MarketDataUnsubscribeRequest", CV_F(asset))
};
// Brings a list of points at subscription time; MarketDataUpdateNotification later brings a single
// ChartPoint for an asset, to be matched with the list by asset.
struct MarketDataSubscribeResponse {
    AssetId asset;
    std::vector<ChartPoint> data;
    CORVANTA_RECORD(MarketDataSubscribeResponse, "MarketDataSubscribeResponse", CV_F(asset), CV_F(data))
};

/// The peg figures a client can subscribe to (declaration order of the request side).
enum class SubscribedValueType {
    // The enumerator order has to match the name list in enum_info below, because names are tied
    // to enumerators by position. Being an enum class, it can share its enumerator names with the
    // structs generated near the end of the file.
    PegInMinAmount,
    PegInWalletBalance,
    PegInFixedFee,
    PegInFeeRate,
    PegOutMinAmount,
    PegOutWalletBalance,
    PegOutNextBlockFeeRate,
    PegOutFeeRate,
    PegOutFixedFeeVsize,
};
// Sets no catch_all, unlike the enum_info of ErrorCode, so there is no enumerator to which an
// unlisted name is mapped. Adding a figure means extending the enum and this list at the same
// position.
constexpr auto enum_info(SubscribedValueType)
{
    return unit_enum("SubscribedValueType", "PegInMinAmount", "PegInWalletBalance", "PegInFixedFee", "PegInFeeRate",
                     "PegOutMinAmount", "PegOutWalletBalance", "PegOutNextBlockFeeRate", "PegOutFeeRate",
                     "PegOutFixedFeeVsize");
}
// Carries the name of a figure, not the figure itself; the value arrives in a
// SubscribedValueNotification, as the response below has no members.
struct SubscribeValueRequest {
    SubscribedValueType value = SubscribedValueType::PegInMinAmount;
    CORVANTA_RECORD(SubscribeValueRequest, "SubscribeValueRequest", CV_F(value))
};
struct UnsubscribeValueRequest {
    SubscribedValueType value = SubscribedValueType::PegInMinAmount;
    CORVANTA_RECORD(UnsubscribeValueRequest, "UnsubscribeValueRequest", CV_F(value))
};
// A record without members, which is not the same as json::Null: the body is handled by the record
// codec, while methods without a result must have null there.
struct SubscribeValueResponse {
    CORVANTA_RECORD(SubscribeValueResponse, "SubscribeValueResponse")
};
struct UnsubscribeValueResponse {
    CORVANTA_RECORD(UnsubscribeValueResponse, "UnsubscribeValueResponse")
};

// ---------------------------------------------------------------- price streams

struct PriceOffer {
    // Gives the direction from the client's point of view; a dealer that builds offers has to set
    // it for the other side of the trade.
    bool client_send_bitcoins = false;
    double price = 0;
    std::int64_t max_send_amount = 0;
    CORVANTA_RECORD(PriceOffer, "PriceOffer", CV_F(client_send_bitcoins), CV_F(price), CV_F(max_send_amount))
};
struct BroadcastPriceStreamRequest {
    AssetId asset;
    // One broadcast can hold several offers for the same asset, since direction, price and limit
    // belong to each offer and not to the request.
    std::vector<PriceOffer> list;
    bool balancing = false;
    CORVANTA_RECORD(BroadcastPriceStreamRequest, "BroadcastPriceStreamRequest", CV_F(asset), CV_F(list), CV_F(balancing))
};
struct SubscribePriceStreamRequest {
    // Also present in the response and in UnsubscribePriceStreamRequest, so a caller with several
    // streams can tell them apart by it. It is optional in all three, so code that matches on it
    // has to handle the empty case.
    std::optional<std::string> subscribe_id;
    AssetId asset;
    bool send_bitcoins = false;
    // Both amounts are optional and the type permits neither, one or both; whoever builds the
    // request decides which side is fixed.
    std::optional<std::int64_t> send_amount;
    std::optional<std::int64_t> recv_amount;
    CORVANTA_RECORD(SubscribePriceStreamRequest, "SubscribePriceStreamRequest", CV_F(subscribe_id), CV_F(asset),
                    CV_F(send_bitcoins), CV_F(send_amount), CV_F(recv_amount))
};
// Serves as the answer to the subscription and as the body of the UpdatePriceStream notification.
// A problem can be reported through error_msg within a successful answer, and price can be absent,
// so check both before quoting.
struct SubscribePriceStreamResponse {
    std::optional<std::string> subscribe_id;
    AssetId asset;
    bool send_bitcoins = false;
    std::optional<std::int64_t> send_amount;
    std::optional<std::int64_t> recv_amount;
    std::optional<std::int64_t> fixed_fee;
    std::optional<double> price;
    std::optional<std::string> error_msg;
    CORVANTA_RECORD(SubscribePriceStreamResponse, "SubscribePriceStreamResponse", CV_F(subscribe_id), CV_F(asset),
                    CV_F(send_bitcoins), CV_F(send_amount), CV_F(recv_amount), CV_F(fixed_fee), CV_F(price), CV_F(error_msg))
};
struct UnsubscribePriceStreamRequest {
    std::optional<std::string> subscribe_id;
    CORVANTA_RECORD(UnsubscribePriceStreamRequest, "UnsubscribePriceStreamRequest", CV_F(subscribe_id))
};

// ---------------------------------------------------------------- pegs

struct PegFeeRequest {
    std::int64_t send_amount = 0;
    bool peg_in = false;
    CORVANTA_RECORD(PegFeeRequest, "PegFeeRequest", CV_F(send_amount), CV_F(peg_in))
};
struct PegFeeResponse {
    std::int64_t recv_amount = 0;
    CORVANTA_RECORD(PegFeeResponse, "PegFeeResponse", CV_F(recv_amount))
};
// Both amounts are required here, and is_send_entered records which of them was the entered one,
// so a reader need not infer it from the numbers.
struct PegOutAmounts {
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    bool is_send_entered = false;
    double fee_rate = 0;
    CORVANTA_RECORD(PegOutAmounts, "PegOutAmounts", CV_F(send_amount), CV_F(recv_amount), CV_F(is_send_entered), CV_F(fee_rate))
};
struct PegRequest {
    // A string and not an Address: a peg moves funds between Bitcoin and Liquid, so the kind of
    // address expected depends on peg_in.
    std::string recv_addr;
    std::optional<std::int64_t> send_amount;
    bool peg_in = false;
    std::optional<SecretText> device_key;
    // Nothing in this type links the optional members to peg_in. A request with peg_in true and
    // peg_out_amounts set can be built and written, so the caller has to choose a fitting
    // combination.
    std::optional<PegOutAmounts> peg_out_amounts;
    std::optional<double> fee_rate;
    std::optional<std::int32_t> blocks;
    CORVANTA_RECORD(PegRequest, "PegRequest", CV_F(recv_addr), CV_F(send_amount), CV_F(peg_in), CV_F(device_key, json::REDACT),
                    CV_F(peg_out_amounts), CV_F(fee_rate), CV_F(blocks))
};
struct PegResponse {
    OrderId order_id;
    std::string peg_addr;
    std::int64_t created_at = 0;
    std::int64_t expires_at = 0;
    // Optional because a peg can be created without an amount; PegRequest::send_amount is optional
    // as well.
    std::optional<std::int64_t> recv_amount;
    CORVANTA_RECORD(PegResponse, "PegResponse", CV_F(order_id), CV_F(peg_addr), CV_F(created_at), CV_F(expires_at), CV_F(recv_amount))
};
struct PegStatusRequest {
    OrderId order_id;
    CORVANTA_RECORD(PegStatusRequest, "PegStatusRequest", CV_F(order_id))
};
struct TxStatus {
    // The hash and vout together name one output, so two entries in a list can share a hash, e.g.
    // vout 0 and vout 1 of one transaction. Use both as the key.
    Txid tx_hash;
    std::int32_t vout = 0;
    std::string status;
    std::int64_t amount = 0;
    std::optional<std::int64_t> payout;
    // Three members describe progress: the status text, this enum and tx_state_code. They are read
    // independently and nothing here keeps them in agreement. The default is InsufficientAmount,
    // so an unfilled entry does not look completed.
    TxState tx_state = TxState::InsufficientAmount;
    std::int32_t tx_state_code = 0;
    std::optional<std::int32_t> detected_confs;
    std::optional<std::int32_t> total_confs;
    std::int64_t created_at = 0;
    std::optional<Txid> payout_txid;
    CORVANTA_RECORD(TxStatus, "TxStatus", CV_F(tx_hash), CV_F(vout), CV_F(status), CV_F(amount), CV_F(payout), CV_F(tx_state),
                    CV_F(tx_state_code), CV_F(detected_confs), CV_F(total_confs), CV_F(created_at), CV_F(payout_txid))
};
// Both the answer to PegStatus and the body of the notification of that name. One peg can hold
// several transactions in list, and an empty list is valid for a peg that has received nothing.
struct PegStatus {
    OrderId order_id;
    bool peg_in = false;
    std::string addr;
    std::string addr_recv;
    std::vector<TxStatus> list;
    std::int64_t created_at = 0;
    std::int64_t expires_at = 0;
    std::optional<std::string> return_address;
    // A FeeRateSats, whereas PegRequest and PegEditRequest hold the rate as a double; moving a
    // value between them needs an explicit conversion.
    std::optional<FeeRateSats> fee_rate;
    CORVANTA_RECORD(PegStatus, "PegStatus", CV_F(order_id), CV_F(peg_in), CV_F(addr), CV_F(addr_recv), CV_F(list), CV_F(created_at),
                    CV_F(expires_at), CV_F(return_address), CV_F(fee_rate))
};
struct PegReturnAddressRequest {
    OrderId order_id;
    std::string address;
    CORVANTA_RECORD(PegReturnAddressRequest, "PegReturnAddressRequest", CV_F(order_id), CV_F(address))
};
struct PegEditRequest {
    OrderId order_id;
    std::optional<double> fee_rate;
    CORVANTA_RECORD(PegEditRequest, "PegEditRequest", CV_F(order_id), CV_F(fee_rate))
};

// ---------------------------------------------------------------- orders of the main API

struct Details {
    // Shared by SubmitResponse, OrderCreatedNotification, LinkResponse and SignNotification, so a
    // change here alters all four. Amounts are 64-bit integers, unlike the optional doubles of
    // PriceOrder, so the two must not be copied across without conversion.
    AssetId asset;
    std::int64_t bitcoin_amount = 0;
    std::int64_t asset_amount = 0;
    double price = 0;
    std::int64_t server_fee = 0;
    SwapSide side = SwapSide::Maker;
    bool send_bitcoins = false;
    BitcoinOrAsset order_type = BitcoinOrAsset::Bitcoin;
    MarketType market = MarketType::Stablecoin;
    std::optional<bool> two_step;
    CORVANTA_RECORD(Details, "Details", CV_F(asset), CV_F(bitcoin_amount), CV_F(asset_amount), CV_F(price), CV_F(server_fee), CV_F(side),
                    CV_F(send_bitcoins), CV_F(order_type), CV_F(market), CV_F(two_step))
};
struct PriceOrder {
    AssetId asset;
    // All four numbers are optional and independent. The type accepts an order with both amounts,
    // or with price and index_price together, so the combination has to be settled before the
    // request is built.
    std::optional<double> bitcoin_amount;
    std::optional<double> asset_amount;
    std::optional<double> price;
    std::optional<double> index_price;
    CORVANTA_RECORD(PriceOrder, "PriceOrder", CV_F(asset), CV_F(bitcoin_amount), CV_F(asset_amount), CV_F(price), CV_F(index_price))
};
struct SubmitRequest {
    PriceOrder order;
    CORVANTA_RECORD(SubmitRequest, "SubmitRequest", CV_F(order))
};
struct SubmitResponse {
    OrderId order_id;
    Details details;
    CORVANTA_RECORD(SubmitResponse, "SubmitResponse", CV_F(order_id), CV_F(details))
};
struct EditRequest {
    OrderId order_id;
    // Either price can be left empty. Because Edit has a null answer, the new terms of the order
    // are not returned by it.
    std::optional<double> price;
    std::optional<double> index_price;
    CORVANTA_RECORD(EditRequest, "EditRequest", CV_F(order_id), CV_F(price), CV_F(index_price))
};
struct CancelRequest {
    OrderId order_id;
    CORVANTA_RECORD(CancelRequest, "CancelRequest", CV_F(order_id))
};
struct Own {
    std::optional<double> index_price;
    // The trailing underscore avoids the C++ keyword. CV_F would take the JSON name from the
    // member, so the field list uses json::field with "private" spelled out; PsetMakerRequest does
    // the same.
    bool private_ = false;
    bool two_step = false;
    CORVANTA_RECORD(Own, "Own", CV_F(index_price), json::field(&Self::private_, "private"), CV_F(two_step))
};
// Also the element type of the order lists in LoginResponse and SubscribeResponse, so orders that
// already exist and orders that appear later can go through one handler. It stands before both for
// that reason.
struct OrderCreatedNotification {
    OrderId order_id;
    Details details;
    std::int64_t created_at = 0;
    std::optional<std::int64_t> expires_at;
    // Separate from Details::two_step, which is optional, and from Own::two_step; the three are
    // read on their own, so pick one source and do not assume that they agree.
    bool two_step = false;
    std::optional<Own> own;
    CORVANTA_RECORD(OrderCreatedNotification, "OrderCreatedNotification", CV_F(order_id), CV_F(details), CV_F(created_at),
                    CV_F(expires_at), CV_F(two_step), CV_F(own))
};
struct LoginRequest {
    // Empty when the caller has no session yet. The response has a session_id in either case, so
    // the caller should store the returned one.
    std::optional<SessionId> session_id;
    CORVANTA_RECORD(LoginRequest, "LoginRequest", CV_F(session_id))
};
struct LoginResponse {
    SessionId session_id;
    std::vector<OrderCreatedNotification> orders;
    CORVANTA_RECORD(LoginResponse, "LoginResponse", CV_F(session_id), CV_F(orders))
};
struct SubscribeRequest {
    std::optional<AssetId> asset;
    CORVANTA_RECORD(SubscribeRequest, "SubscribeRequest", CV_F(asset))
};
struct UnsubscribeRequest {
    std::optional<AssetId> asset;
    CORVANTA_RECORD(UnsubscribeRequest, "UnsubscribeRequest", CV_F(asset))
};
struct SubscribeResponse {
    // Optional as in the request, so an answer without an asset is a valid case and must be
    // checked before the value is used.
    std::optional<AssetId> asset;
    std::vector<OrderCreatedNotification> orders;
    CORVANTA_RECORD(SubscribeResponse, "SubscribeResponse", CV_F(asset), CV_F(orders))
};
struct UnsubscribeResponse {
    std::optional<AssetId> asset;
    CORVANTA_RECORD(UnsubscribeResponse, "UnsubscribeResponse", CV_F(asset))
};
struct LinkRequest {
    OrderId order_id;
    CORVANTA_RECORD(LinkRequest, "LinkRequest", CV_F(order_id))
};
struct LinkResponse {
    OrderId order_id;
    Details details;
    // A flag here, although PriceOrder, EditRequest and Own use the same name for an optional
    // price. It converts silently to 1 or 0 if assigned to a double.
    bool index_price = false;
    CORVANTA_RECORD(LinkResponse, "LinkResponse", CV_F(order_id), CV_F(details), CV_F(index_price))
};
struct SignRequest {
    OrderId order_id;
    std::string signed_pset;
    SwapSide side = SwapSide::Maker;
    CORVANTA_RECORD(SignRequest, "SignRequest", CV_F(order_id), CV_F(signed_pset), CV_F(side))
};
// Fetches by order id the same body that the Sign notification pushes: GetSignResponse wraps a
// whole SignNotification, so both routes can lead to the same signing code and end in a
// SignRequest.
struct GetSignRequest {
    OrderId order_id;
    CORVANTA_RECORD(GetSignRequest, "GetSignRequest", CV_F(order_id))
};
struct SignNotification {
    OrderId order_id;
    std::string pset;
    Details details;
    // An absent list and an empty list are distinct values and compare unequal.
    std::optional<std::vector<std::string>> nonces;
    CORVANTA_RECORD(SignNotification, "SignNotification", CV_F(order_id), CV_F(pset), CV_F(details), CV_F(nonces))
};
struct GetSignResponse {
    SignNotification data;
    CORVANTA_RECORD(GetSignResponse, "GetSignResponse", CV_F(data))
};

// ---------------------------------------------------------------- two-step swaps

struct LiquidexInput {
    AssetId asset;
    // Unsigned, while the order amounts above are signed; check for a negative value before
    // converting, since -1 would become 18446744073709551615.
    std::uint64_t satoshi = 0;
    BlindingFactor asset_blinder;
    HexBytes value_blind_proof;
    std::optional<HexBytes> script;
    CORVANTA_RECORD(LiquidexInput, "LiquidexInput", CV_F(asset), CV_F(satoshi), CV_F(asset_blinder), CV_F(value_blind_proof),
                    CV_F(script))
};
struct LiquidexOutput {
    AssetId asset;
    std::uint64_t satoshi = 0;
    BlindingFactor asset_blinder;
    HexBytes value_blind_proof;
    // Text, unlike the hex-typed script at the same place in LiquidexInput. The two structs
    // otherwise have the same members, but this last one keeps them from being interchangeable.
    std::optional<std::string> blinding_nonce;
    CORVANTA_RECORD(LiquidexOutput, "LiquidexOutput", CV_F(asset), CV_F(satoshi), CV_F(asset_blinder), CV_F(value_blind_proof),
                    CV_F(blinding_nonce))
};
struct LiquidexProposal {
    std::vector<LiquidexInput> inputs;
    std::vector<LiquidexOutput> outputs;
    /// Always exactly one scalar.
    std::vector<BlindScalar> scalars;
    // A default-constructed proposal has no inputs, outputs or scalars, so its builder has to fill
    // the lists, add the one scalar and set the transaction and version.
    HexBytes transaction;
    std::uint32_t version = 0;
    CORVANTA_RECORD(LiquidexProposal, "LiquidexProposal", CV_F(inputs), CV_F(outputs), CV_F(scalars), CV_F(transaction), CV_F(version))
};
struct MakerSignedHalf {
    // Optional, so a signed half can consist of the proposal alone.
    std::optional<HexBytes> chaining_tx;
    LiquidexProposal proposal;
    CORVANTA_RECORD(MakerSignedHalf, "MakerSignedHalf", CV_F(chaining_tx), CV_F(proposal))
};
struct PsetMakerRequest {
    OrderId order_id;
    double price = 0;
    bool private_ = false;
    std::optional<std::uint64_t> ttl_seconds;
    // Uses the market API's Utxo, as do the taker and swap-start requests below, so a change to
    // that type alters the JSON of these requests too.
    std::vector<market_api::Utxo> inputs;
    Address recv_addr;
    Address change_addr;
    // The maker can send the order's inputs and addresses with or without an already signed
    // proposal; PsetTakerRequest has no such member.
    std::optional<MakerSignedHalf> signed_half;
    CORVANTA_RECORD(PsetMakerRequest, "PsetMakerRequest", CV_F(order_id), CV_F(price), json::field(&Self::private_, "private"),
                    CV_F(ttl_seconds), CV_F(inputs), CV_F(recv_addr), CV_F(change_addr), CV_F(signed_half))
};
struct PsetTakerRequest {
    OrderId order_id;
    double price = 0;
    std::vector<market_api::Utxo> inputs;
    Address recv_addr;
    Address change_addr;
    CORVANTA_RECORD(PsetTakerRequest, "PsetTakerRequest", CV_F(order_id), CV_F(price), CV_F(inputs), CV_F(recv_addr),
                    CV_F(change_addr))
};

// ---------------------------------------------------------------- swap starts

struct StartSwapWebRequest {
    double price = 0;
    AssetId asset;
    bool send_bitcoins = false;
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    CORVANTA_RECORD(StartSwapWebRequest, "StartSwapWebRequest", CV_F(price), CV_F(asset), CV_F(send_bitcoins), CV_F(send_amount),
                    CV_F(recv_amount))
};
// Names both assets outright, where the request gives one asset and a direction flag, so a reader
// can show both sides without working out the direction. Unlike the client variant, the request
// has no inputs, and the answer supplies an upload_url instead.
struct StartSwapWebResponse {
    OrderId order_id;
    AssetId send_asset;
    std::int64_t send_amount = 0;
    AssetId recv_asset;
    std::int64_t recv_amount = 0;
    std::string upload_url;
    CORVANTA_RECORD(StartSwapWebResponse, "StartSwapWebResponse", CV_F(order_id), CV_F(send_asset), CV_F(send_amount),
                    CV_F(recv_asset), CV_F(recv_amount), CV_F(upload_url))
};
struct StartSwapClientRequest {
    double price = 0;
    AssetId asset;
    bool send_bitcoins = false;
    std::int64_t send_amount = 0;
    std::int64_t recv_amount = 0;
    std::vector<market_api::Utxo> inputs;
    Address recv_addr;
    Address change_addr;
    CORVANTA_RECORD(StartSwapClientRequest, "StartSwapClientRequest", CV_F(price), CV_F(asset), CV_F(send_bitcoins),
                    CV_F(send_amount), CV_F(recv_amount), CV_F(inputs), CV_F(recv_addr), CV_F(change_addr))
};
// Returns just the id. The transaction to sign comes separately in BlindedSwapClientNotification,
// so keep the id to match it, then answer with SignedSwapClientRequest for the same order.
struct StartSwapClientResponse {
    OrderId order_id;
    CORVANTA_RECORD(StartSwapClientResponse, "StartSwapClientResponse", CV_F(order_id))
};
// Answers a StartSwapDealerNotification: the order_id comes from there and the dealer adds inputs
// and addresses. The transaction then arrives as BlindedSwapDealerNotification and goes back in
// SignedSwapDealerRequest.
struct StartSwapDealerRequest {
    OrderId order_id;
    std::vector<market_api::Utxo> inputs;
    Address recv_addr;
    Address change_addr;
    CORVANTA_RECORD(StartSwapDealerRequest, "StartSwapDealerRequest", CV_F(order_id), CV_F(inputs), CV_F(recv_addr),
                    CV_F(change_addr))
};
struct SignedSwapClientRequest {
    OrderId order_id;
    std::string pset;
    CORVANTA_RECORD(SignedSwapClientRequest, "SignedSwapClientRequest", CV_F(order_id), CV_F(pset))
};
struct SignedSwapDealerRequest {
    OrderId order_id;
    std::string pset;
    CORVANTA_RECORD(SignedSwapDealerRequest, "SignedSwapDealerRequest", CV_F(order_id), CV_F(pset))
};

// ---------------------------------------------------------------- notification bodies

struct PriceUpdateNotification {
    AssetId asset;
    PricePair price;
    CORVANTA_RECORD(PriceUpdateNotification, "PriceUpdateNotification", CV_F(asset), CV_F(price))
};

// The quoted name is the qualified path of the alternative, not the JSON key; the key "Wallet"
// comes from NAMES in LocalMessageDetails.
struct LocalMessageWallet {
    Txid txid;
    CORVANTA_VARIANT_RECORD(LocalMessageWallet, "LocalMessageDetails::Wallet", CV_F(txid))
};
struct LocalMessagePeg {
    CORVANTA_VARIANT_RECORD(LocalMessagePeg, "LocalMessageDetails::Peg")
};
/// What a local message refers to; every other name reads as Other.
struct LocalMessageDetails {
    using Variant = std::variant<LocalMessageWallet, LocalMessagePeg, json::Unit>;
    // A default-constructed value holds the first alternative, a Wallet with a default Txid, and
    // not Other. Code that builds a message without a reference has to select json::Unit itself.
    Variant value;
    static constexpr std::string_view NAME = "LocalMessageDetails";
    static constexpr std::array<std::string_view, 3> NAMES{"Wallet", "Peg", "Other"};
    // An index into both NAMES and Variant. If an alternative is inserted before Other, this
    // number has to move with it, or unknown names would land on the wrong alternative.
    static constexpr int CATCH_ALL = 2;
    friend bool operator==(const LocalMessageDetails&, const LocalMessageDetails&) = default;
};
struct LocalMessageNotification {
    std::string title;
    std::string body;
    LocalMessageDetails details;
    CORVANTA_RECORD(LocalMessageNotification, "LocalMessageNotification", CV_F(title), CV_F(body), CV_F(details))
};
struct OrderRemovedNotification {
    AssetId asset_id;
    OrderId order_id;
    CORVANTA_RECORD(OrderRemovedNotification, "OrderRemovedNotification", CV_F(asset_id), CV_F(order_id))
};
struct CompleteNotification {
    OrderId order_id;
    // Can be empty, so an order may be reported complete without naming a transaction.
    std::optional<Txid> txid;
    CORVANTA_RECORD(CompleteNotification, "CompleteNotification", CV_F(order_id), CV_F(txid))
};
struct StartSwapDealerNotification {
    OrderId order_id;
    AssetId send_asset;
    CORVANTA_RECORD(StartSwapDealerNotification, "StartSwapDealerNotification", CV_F(order_id), CV_F(send_asset))
};
struct BlindedSwapClientNotification {
    OrderId order_id;
    std::string pset;
    std::optional<std::vector<std::string>> nonces;
    CORVANTA_RECORD(BlindedSwapClientNotification, "BlindedSwapClientNotification", CV_F(order_id), CV_F(pset), CV_F(nonces))
};
struct BlindedSwapDealerNotification {
    OrderId order_id;
    std::string pset;
    CORVANTA_RECORD(BlindedSwapDealerNotification, "BlindedSwapDealerNotification", CV_F(order_id), CV_F(pset))
};
struct SwapDoneNotification {
    OrderId order_id;
    // The default is Success, so set the status explicitly when building one by hand; an untouched
    // object would read as a finished swap.
    SwapDoneStatus status = SwapDoneStatus::Success;
    std::optional<Txid> txid;
    AssetId send_asset;
    std::int64_t send_amount = 0;
    AssetId recv_asset;
    std::int64_t recv_amount = 0;
    std::optional<std::int64_t> network_fee;
    double price = 0;
    std::optional<std::int64_t> server_fee;
    CORVANTA_RECORD(SwapDoneNotification, "SwapDoneNotification", CV_F(order_id), CV_F(status), CV_F(txid), CV_F(send_asset),
                    CV_F(send_amount), CV_F(recv_asset), CV_F(recv_amount), CV_F(network_fee), CV_F(price), CV_F(server_fee))
};
struct NewAssetNotification {
    Asset asset;
    CORVANTA_RECORD(NewAssetNotification, "NewAssetNotification", CV_F(asset))
};
struct MarketDataUpdateNotification {
    AssetId asset;
    ChartPoint update;
    CORVANTA_RECORD(MarketDataUpdateNotification, "MarketDataUpdateNotification", CV_F(asset), CV_F(update))
};
struct NewSwapPriceNotification {
    SwapPrice swap_price;
    CORVANTA_RECORD(NewSwapPriceNotification, "NewSwapPriceNotification", CV_F(swap_price))
};

// Generates a struct with one member for one subscribed figure. The braces zero the numeric kinds,
// and #Type joins the neighbouring literal, so PegInFeeRate gets the name
// "SubscribedValue::PegInFeeRate". A separate type per figure lets a variant tell them apart even
// where the member has the same name and kind.
#define CORVANTA_SV(Type, Field, Kind)                                                    \
    struct Type {                                                                         \
        Kind Field{};                                                                     \
        CORVANTA_VARIANT_RECORD(Type, "SubscribedValue::" #Type, CV_F(Field))                \
    };
// Kinds differ between similar figures: PegInFeeRate and PegOutFeeRate hold a double,
// PegOutNextBlockFeeRate a FeeRateSats. A visitor therefore cannot treat the fee_rate members as
// one type.
CORVANTA_SV(PegInMinAmount, min_amount, std::uint64_t)
CORVANTA_SV(PegInWalletBalance, available, std::uint64_t)
CORVANTA_SV(PegInFixedFee, fixed_fee, std::uint64_t)
CORVANTA_SV(PegInFeeRate, fee_rate, double)
CORVANTA_SV(PegOutMinAmount, min_amount, std::uint64_t)
CORVANTA_SV(PegOutWalletBalance, available, std::uint64_t)
CORVANTA_SV(PegOutNextBlockFeeRate, fee_rate, FeeRateSats)
CORVANTA_SV(PegOutFixedFeeVsize, vsize, std::uint64_t)
CORVANTA_SV(PegOutFeeRate, fee_rate, double)
#undef CORVANTA_SV

/// A new value of a subscribed peg figure.
struct SubscribedValue {
    using Variant = std::variant<PegInMinAmount, PegInWalletBalance, PegInFixedFee, PegInFeeRate, PegOutMinAmount,
                                 PegOutWalletBalance, PegOutNextBlockFeeRate, PegOutFixedFeeVsize, PegOutFeeRate>;
    // Starts as PegInMinAmount with 0, which looks like a real update, so assign an alternative
    // before using it.
    Variant value;
    static constexpr std::string_view NAME = "SubscribedValue";
    // Must follow the order of Variant, which is not that of SubscribedValueType: index 7 is
    // PegOutFixedFeeVsize and 8 is PegOutFeeRate here, while the enum has them the other way
    // round. Match the two by name or by an explicit mapping, never by casting the index.
    static constexpr std::array<std::string_view, 9> NAMES{
        "PegInMinAmount",  "PegInWalletBalance",     "PegInFixedFee",       "PegInFeeRate",  "PegOutMinAmount",
        "PegOutWalletBalance", "PegOutNextBlockFeeRate", "PegOutFixedFeeVsize", "PegOutFeeRate"};
    friend bool operator==(const SubscribedValue&, const SubscribedValue&) = default;
};
struct SubscribedValueNotification {
    SubscribedValue value;
    CORVANTA_RECORD(SubscribedValueNotification, "SubscribedValueNotification", CV_F(value))
};

#undef CV_F

}  // namespace corvanta::api::server_api
