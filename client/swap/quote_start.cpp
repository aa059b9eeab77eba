/*
 * Turns a StartQuotes message into the server's request through pure functions that build on each
 * other: the sides come first, then the terms, then the request. The report and the terms read
 * side and direction through the same two helpers, so the UI is told the values that the terms
 * start from.
 */
#include "client/swap/quote_start.h"

#include <array>
#include <utility>

#include "client/market/error.h"
#include "client/protocol/codec.h"

namespace corvanta::client::swap {
namespace {

using protocol::AssetType;
using protocol::TradeDir;

AssetType asset_type_of(const protocol::To::StartQuotes& request)
{
    return protocol::enum_or_default<AssetType>(request.asset_type);
}

TradeDir trade_dir_of(const protocol::To::StartQuotes& request)
{
    return protocol::enum_or_default<TradeDir>(request.trade_dir);
}

}  // namespace

protocol::From::Quote quote_report(const protocol::To::StartQuotes& request, std::optional<std::uint64_t> order_id)
{
    protocol::From::Quote report;
    report.asset_pair = request.asset_pair;
    // Writes back the value as interpreted, not the raw number received, so an unknown one shows
    // up as its default.
    report.asset_type = static_cast<std::int32_t>(asset_type_of(request));
    report.amount = request.amount;
    report.trade_dir = static_cast<std::int32_t>(trade_dir_of(request));
    report.order_id = order_id;
    report.client_sub_id = request.client_sub_id;
    return report;
}

base::Result<QuoteSides> quote_sides(const protocol::AssetPair& pair, AssetType asset_type, TradeDir trade_dir)
{
    auto base = api::AssetId::from_display_hex(pair.base);
    if (!base) return std::unexpected(base.error());
    auto quote = api::AssetId::from_display_hex(pair.quote);
    if (!quote) return std::unexpected(quote.error());
    const bool buy = trade_dir == TradeDir::BUY;
    const bool in_quote = asset_type == AssetType::QUOTE;
    // Buying in base gives true != false and selling in quote gives false != true, so both receive
    // base. The other two combinations compare equal and receive quote.
    return QuoteSides{*base, *quote, buy != in_quote};
}

base::Result<QuoteTerms> quote_terms(const protocol::To::StartQuotes& request, const QuoteSides& sides,
                                     const std::optional<api::MinOrderAmounts>& minimums, const MinAmountAssets& assets)
{
    QuoteTerms terms{asset_type_of(request), trade_dir_of(request), request.amount, false};
    // An amount of 0 without instant_swap also leaves here, unchanged and without needing the
    // minimums.
    if (request.amount != 0 || !request.instant_swap) return terms;
    terms.price_only = true;
    if (!minimums) return base::fail(base::ErrorCode::not_found, market::Error::min_order_amounts_unknown().display());
    const std::string base = sides.base.to_display_hex();
    const std::string quote = sides.quote.to_display_hex();
    // The array's order is the priority: for a pair of USDt and EURx, the USDt minimum is used
    // whichever side it is on.
    const std::array<std::pair<std::string_view, std::uint64_t>, 3> known{
        {{assets.policy_asset, minimums->lbtc}, {assets.usdt, minimums->usdt}, {assets.eurx, minimums->eurx}}};
    for (const auto& [id, minimum] : known) {
        if (id != base && id != quote) continue;
        // Together with receive_base this picks a direction that quote_sides would map back to the
        // same side. Receiving base with the minimum on the quote side gives SELL in QUOTE, and
        // false != true is again receive_base.
        const bool on_quote = id != base;
        terms.amount = minimum;
        terms.asset_type = on_quote ? AssetType::QUOTE : AssetType::BASE;
        // Given in the other asset, the same trade runs the other way.
        terms.trade_dir = sides.receive_base != on_quote ? TradeDir::BUY : TradeDir::SELL;
        return terms;
    }
    return base::fail(base::ErrorCode::not_found, market::Error::asset_not_in_min_order_amounts().display());
}

api::market_api::StartQuotesRequest start_quotes_request(const QuoteSides& sides, const QuoteTerms& terms,
                                                         bool instant_swap, QuoteOffer offer)
{
    api::market_api::StartQuotesRequest request;
    request.asset_pair = api::AssetPair{sides.base, sides.quote};
    // Anything but QUOTE becomes Base, and below anything but BUY becomes Sell, in line with the
    // defaults used when reading the request.
    request.asset_type = terms.asset_type == AssetType::QUOTE ? api::AssetType::Quote : api::AssetType::Base;
    request.amount = terms.amount;
    request.trade_dir = terms.trade_dir == TradeDir::BUY ? api::TradeDir::Buy : api::TradeDir::Sell;
    request.utxos = std::move(offer.utxos);
    request.receive_address = std::move(offer.receive_address);
    request.change_address = std::move(offer.change_address);
    if (offer.order_id) request.order_id = api::OrdId{*offer.order_id};
    request.private_id = std::move(offer.private_id);
    request.instant_swap = instant_swap;
    return request;
}

}  // namespace corvanta::client::swap
