/*
 * Translates market records between the server API's types and the protocol structs exchanged with
 * the UI. The outward overloads return a plain struct with no error path, and those for orders,
 * history and markets build on the pair overload and ui_enum. The inward functions check what the
 * UI sent and return an error for values they cannot map.
 */
#include "client/market/convert.h"

namespace corvanta::client::market {

namespace sapi = api::server_api;

namespace {
// An enumerator with underlying value 0 goes out as 1. trade_dir_from_ui undoes this shift for
// directions, so the two must change together.
std::int32_t ui_enum(auto value) { return static_cast<std::int32_t>(value) + 1; }
}  // namespace

protocol::AssetPair to_ui(const api::AssetPair& pair)
{
    return protocol::AssetPair{pair.base.to_display_hex(), pair.quote.to_display_hex()};
}

protocol::OwnOrder to_ui(const sapi::OwnOrder& order)
{
    protocol::OwnOrder out;
    out.order_id.id = order.order_id.value;
    out.asset_pair = to_ui(order.asset_pair);
    out.trade_dir = ui_enum(order.trade_dir);
    out.orig_amount = order.orig_amount;
    out.active_amount = order.active_amount;
    out.price = order.price.value();
    // Dereferenced only when present; otherwise the field keeps the default it got from
    // construction.
    if (order.price_tracking) out.price_tracking = order.price_tracking->value();
    out.private_id = order.private_id;
    if (order.ttl) out.ttl_seconds = order.ttl->whole_seconds();
    out.two_step = !order.online;
    return out;
}

protocol::PublicOrder to_ui(const sapi::PublicOrder& order)
{
    protocol::PublicOrder out;
    out.order_id.id = order.order_id.value;
    out.asset_pair = to_ui(order.asset_pair);
    out.trade_dir = ui_enum(order.trade_dir);
    out.amount = order.amount;
    out.price = order.price.value();
    out.two_step = !order.online;
    return out;
}

protocol::HistoryOrder to_ui(const sapi::HistoryOrder& order)
{
    protocol::HistoryOrder out;
    out.id = order.id.value;
    out.order_id.id = order.order_id.value;
    out.asset_pair = to_ui(order.asset_pair);
    out.trade_dir = ui_enum(order.trade_dir);
    out.base_amount = order.base_amount;
    out.quote_amount = order.quote_amount;
    out.price = order.price.value();
    out.status = ui_enum(order.status);
    if (order.txid) out.txid = order.txid->to_display_hex();
    return out;
}

protocol::MarketInfo to_ui(const sapi::MarketInfo& market)
{
    return protocol::MarketInfo{to_ui(market.asset_pair), ui_enum(market.fee_asset), ui_enum(market.type)};
}

protocol::ChartPoint to_ui(const api::server_api::ChartPoint& point)
{
    // Filled by position: close comes before high and low, so the arguments must follow the
    // struct's member order.
    return protocol::ChartPoint{point.time, point.open, point.close, point.high, point.low, point.volume};
}

base::Result<api::AssetPair> from_ui(const protocol::AssetPair& pair)
{
    auto base = api::AssetId::from_display_hex(pair.base);
    // The base is checked first, so if both texts are bad the caller sees only the base's error.
    if (!base) return std::unexpected(base.error());
    auto quote = api::AssetId::from_display_hex(pair.quote);
    if (!quote) return std::unexpected(quote.error());
    return api::AssetPair{*base, *quote};
}

base::Result<api::TradeDir> trade_dir_from_ui(std::int32_t value)
{
    // Explicit cases rather than a cast: 0 or 3 becomes an error, not an out-of-range direction.
    if (value == 1) return api::TradeDir::Sell;
    if (value == 2) return api::TradeDir::Buy;
    return base::fail(base::ErrorCode::invalid_input, "invalid trade_dir: " + std::to_string(value));
}

}  // namespace corvanta::client::market
