/*
 * Turns typed limit order input into amounts in an asset's smallest units, checks them against
 * minimums and balance, and fills the submit and edit messages. orderAmountOf makes the
 * OrderAmount values; for tracked orders, reviewPrice and editTrackedPrice compute the price as a
 * reference price times the tracking factor. The message builders send that factor instead of the
 * computed price. Failed parsing or multiplication yields zero, which the minimum checks read as
 * nothing to complain about. No state is kept between calls.
 */
#include "app/trading/order_entry.h"

#include "app/kit/rules/slider.h"
#include "app/money/amount_text.h"
#include "app/money/satoshi.h"
#include "app/trading/market_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace corvanta::app::trading {

namespace {

double toDouble(const money::Decimal& value)
{
    return std::strtod(value.toString().c_str(), nullptr);
}

/// A number text as a double; none when it is not one.
std::optional<double> readDouble(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text without a leading number leaves the end at the start, and text such as "12abc" or "1
    // 000" stops early; both are refused rather than read in part.
    if (end == text.c_str() || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

// Spaces are dropped wherever they stand, so "1 000.5" reads as 1000.5. Text that does not parse
// becomes 0 and cannot be told from a typed zero.
money::Decimal readDecimal(const std::string& text)
{
    std::string trimmed;
    for (const char c : text) {
        if (c != ' ') {
            trimmed += c;
        }
    }
    const auto parsed = money::Decimal::parse(trimmed);
    return parsed ? *parsed : money::Decimal{};
}

std::int64_t unitsOf(const money::Decimal& value, const std::string& assetId, const AssetLookup& assets)
{
    return money::satoshiForAmount(value.toString(), precisionOf(assets, assetId));
}

// A product that cannot be represented becomes 0, so callers must treat zero as "no usable total"
// as well as a real zero.
money::Decimal times(const money::Decimal& a, const money::Decimal& b)
{
    const auto product = a.multiply(b);
    return product ? *product : money::Decimal{};
}

}  // namespace

double OrderAmount::asDouble() const
{
    return toDouble(amount);
}

// The scale counts too: 1.5 and 1.50 are equal in value but make two amounts unequal.
bool operator==(const OrderAmount& a, const OrderAmount& b)
{
    return a.amount == b.amount && a.amount.scale() == b.amount.scale() && a.satoshi == b.satoshi &&
           a.assetId == b.assetId && samePair(a.assetPair, b.assetPair);
}

OrderAmount orderAmountOf(const std::string& text, const std::optional<proto::AssetPair>& pair,
                          const std::string& assetId, const AssetLookup& assets)
{
    OrderAmount out;
    if (!pair) {
        return out;
    }
    out.assetId = assetId;
    out.assetPair = *pair;
    // Empty text still keeps the asset and the pair, unlike a missing pair, which leaves the whole
    // result at its defaults. Typed text "0.5" at precision 8 becomes 50,000,000 units.
    if (text.empty()) {
        return out;
    }
    out.amount = readDecimal(text);
    out.satoshi = unitsOf(out.amount, assetId, assets);
    return out;
}

// This is the counterpart of marketAmountAssetId: for one side the two return opposite assets of
// the pair, so on the base side the amount is in base and the price in quote.
std::string limitPriceAssetId(const proto::AssetPair& pair, MarketSide side)
{
    return side == MarketSide::base ? pair.quote() : pair.base();
}

std::string marketAmountAssetId(const proto::AssetPair& pair, MarketSide side)
{
    return side == MarketSide::base ? pair.base() : pair.quote();
}

std::optional<std::uint64_t> ttlSeconds(TtlFlag flag)
{
    switch (flag) {
    case TtlFlag::oneHour:
        return 3'600;
    case TtlFlag::sixHours:
        return 21'600;
    case TtlFlag::twelveHours:
        return 43'200;
    case TtlFlag::twentyFourHours:
        return 86'400;
    case TtlFlag::threeDays:
        return 259'200;
    case TtlFlag::oneWeek:
        return 604'800;
    // A month counts as 30 days: 30 x 86,400 seconds.
    case TtlFlag::oneMonth:
        return 2'592'000;
    // None makes orderSubmitRequest leave the time to live out of the message, which differs from
    // sending 0.
    case TtlFlag::unlimited:
        return std::nullopt;
    }
    return std::nullopt;
}

std::string toText(TtlFlag flag)
{
    switch (flag) {
    case TtlFlag::oneHour:
        return "LimitTtlFlag.oneHour()";
    case TtlFlag::sixHours:
        return "LimitTtlFlag.sixHours()";
    case TtlFlag::twelveHours:
        return "LimitTtlFlag.twelveHours()";
    case TtlFlag::twentyFourHours:
        return "LimitTtlFlag.twentyFourHours()";
    case TtlFlag::threeDays:
        return "LimitTtlFlag.threeDays()";
    case TtlFlag::oneWeek:
        return "LimitTtlFlag.oneWeek()";
    case TtlFlag::oneMonth:
        return "LimitTtlFlag.oneMonth()";
    case TtlFlag::unlimited:
        return "LimitTtlFlag.unlimited()";
    }
    return {};
}

money::Decimal TrackingValue::asDecimal() const
{
    return decimalOf(percent);
}

// The result is a price factor, not a percentage: 1.5 gives 1.015 and -2 gives 0.98. If the
// arithmetic fails it is 1, which leaves the reference price unchanged.
money::Decimal TrackingValue::asDecimalPercent() const
{
    const auto fraction = asDecimal().divide(money::Decimal{100}, 30, money::Rounding::halfAwayFromZero);
    const auto factor = fraction ? money::Decimal{1}.add(*fraction) : fraction;
    return factor ? factor->normalized() : money::Decimal{1};
}

// Only the plus sign is added by hand, since a negative number's text brings its own: 1 becomes
// "+1.0%" and 0 becomes "0.0%".
std::string trackingPercentText(double percent)
{
    return (percent > 0 ? "+" : "") + shortestDecimalText(percent) + "%";
}

TrackingSide trackingSide(double percent, bool buy)
{
    if (percent == 0) {
        return TrackingSide::neutral;
    }
    // A price above the reference costs a buyer more and brings a seller more. So +1 is worse for
    // a buy and better for a sell, and -1 the reverse.
    return (percent > 0) == buy ? TrackingSide::worse : TrackingSide::better;
}

double toRangeWithPrecision(double x, double origMin, double origMax, double newMin, double newMax, int precision)
{
    // The slider's own converter: the control and its callers map with the same rule.
    return kit::rules::toRangeWithPrecision(x, origMin, origMax, newMin, newMax, precision);
}

// Both assets must be known even though one is returned, so callers get null until the market is
// complete.
const proto::Asset* feeAsset(const LimitMarket& market)
{
    if (!market.info || market.base == nullptr || market.quote == nullptr) {
        return nullptr;
    }
    return market.info->fee_asset() == proto::BASE ? market.base : market.quote;
}

// An asset without an entry has minimum 0, which no non-negative amount falls below.
std::uint64_t minimumOf(const std::map<std::string, std::uint64_t>& minimums, const std::string& assetId)
{
    const auto it = minimums.find(assetId);
    return it == minimums.end() ? 0 : it->second;
}

std::string minimumFeeAmountText(const LimitMarket& market, const std::map<std::string, std::uint64_t>& minimums)
{
    const proto::Asset* fee = feeAsset(market);
    if (fee == nullptr) {
        return {};
    }
    return money::amountToString({.amount = static_cast<std::int64_t>(minimumOf(minimums, fee->asset_id())),
                                  .precision = static_cast<int>(fee->precision()),
                                  .trailingZeroes = true});
}

// This covers markets whose fee asset is the base; insufficientPrice covers the quote. A zero
// amount is not reported, so an empty field shows no error. With a minimum of 1,000 units, 999 is
// insufficient and 1,000 is enough.
bool insufficientAmount(const LimitMarket& market, const OrderAmount& amount,
                        const std::map<std::string, std::uint64_t>& minimums)
{
    if (amount.amount.isZero()) {
        return false;
    }
    const proto::Asset* fee = feeAsset(market);
    if (fee == nullptr || market.base == nullptr || fee->asset_id() != market.base->asset_id()) {
        return false;
    }
    return amount.assetId == fee->asset_id() &&
           amount.satoshi < static_cast<std::int64_t>(minimumOf(minimums, fee->asset_id()));
}

bool insufficientPrice(const LimitMarket& market, const OrderAmount& amount, const OrderAmount& price,
                       const std::map<std::string, std::uint64_t>& minimums)
{
    if (price.amount.isZero()) {
        return false;
    }
    const proto::Asset* fee = feeAsset(market);
    if (fee == nullptr || market.quote == nullptr) {
        return false;
    }
    // The minimum applies to the order's total in the quote asset, not to the price alone: 0.5 at
    // a price of 30 is 15, or 1,500 units at precision 2, which fails a minimum of 2,000.
    const money::Decimal total = times(amount.amount, price.amount);
    if (total.isZero()) {
        return false;
    }
    const std::int64_t totalUnits = money::satoshiForAmount(total.toString(), static_cast<int>(fee->precision()));
    if (fee->asset_id() != market.quote->asset_id()) {
        return false;
    }
    return price.assetId == fee->asset_id() && totalUnits < static_cast<std::int64_t>(minimumOf(minimums, fee->asset_id()));
}

money::Decimal AggregateVolume::asDecimal() const
{
    // The clamp keeps the requested decimals within 0 to 38, and asString uses the same bounds. An
    // amount of 1.5 at 2.35 is 3.525, which precision 2 rounds to 3.53.
    const auto total = amount.multiply(price, std::clamp(precision, 0, 38), money::Rounding::halfAwayFromZero);
    return total ? *total : money::Decimal{};
}

std::string AggregateVolume::asString() const
{
    return asDecimal().toFixed(std::clamp(precision, 0, 38));
}

// Going through the fixed text makes comparisons use the rounded figure that asString returns.
double AggregateVolume::asDouble() const
{
    return readDouble(asString()).value_or(0.0);
}

bool aggregateVolumeTooHigh(const AggregateVolume& volume, const proto::Asset* quote, const std::string& quoteBalanceText)
{
    // An unknown quote asset counts as too high, so a missing asset never passes as affordable.
    if (quote == nullptr) {
        return true;
    }
    // The balance must be a plain number: text with group separators is not readable here and
    // counts as 0. A balance equal to the volume passes.
    const double balance = readDouble(quoteBalanceText).value_or(0.0);
    return balance < volume.asDouble();
}

namespace {

// The index price wins whenever it is present. With neither price the result is 0, so a tracked
// price computed from it is 0 too.
money::Decimal referencePrice(const std::optional<money::Decimal>& indexPrice,
                              const std::optional<money::Decimal>& lastPrice)
{
    if (indexPrice) {
        return *indexPrice;
    }
    if (lastPrice) {
        return *lastPrice;
    }
    return money::Decimal{};
}

}  // namespace

OrderAmount reviewPrice(const OrderAmount& typedPrice, bool tracking, const TrackingValue& value,
                        const std::optional<money::Decimal>& indexPrice, const std::optional<money::Decimal>& lastPrice,
                        const AssetLookup& assets)
{
    // Tracking replaces the price only once a nonzero price with an asset is there; until then the
    // typed value comes back unchanged.
    if (typedPrice.amount.isZero() || typedPrice.assetId.empty() || !tracking) {
        return typedPrice;
    }
    OrderAmount out = typedPrice;
    // An index price of 50,000 tracked at -1 percent gives 50,000 x 0.99 = 49,500. The units must
    // be recomputed afterwards, or they would still describe the typed price.
    out.amount = times(referencePrice(indexPrice, lastPrice), value.asDecimalPercent());
    out.satoshi = unitsOf(out.amount, out.assetId, assets);
    return out;
}

OrderAmount editTrackedPrice(const proto::OwnOrder& order, const money::Decimal& orderAmount,
                             const TrackingValue& value, const std::optional<money::Decimal>& indexPrice,
                             const std::optional<money::Decimal>& lastPrice, const AssetLookup& assets)
{
    const std::string& quoteId = order.asset_pair().quote();
    // A default OrderAmount, with no asset id, is the answer when the order does not track a
    // price, its quote asset is unknown or the amount is zero.
    if ((assets ? assets(quoteId) : nullptr) == nullptr || orderAmount.isZero() || quoteId.empty() ||
        !order.has_price_tracking()) {
        return {};
    }
    OrderAmount out;
    out.amount = times(referencePrice(indexPrice, lastPrice), value.asDecimalPercent());
    out.satoshi = unitsOf(out.amount, quoteId, assets);
    out.assetId = quoteId;
    out.assetPair = order.asset_pair();
    return out;
}

proto::To orderSubmitRequest(const LimitOrderInput& input)
{
    proto::To to;
    auto* submit = to.mutable_order_submit();
    *submit->mutable_asset_pair() = input.pair;
    // Negative units are raised to 0 first, because the cast would turn -1 into the largest 64-bit
    // number.
    submit->set_base_amount(static_cast<std::uint64_t>(std::max<std::int64_t>(input.amount.satoshi, 0)));
    // Either the tracking factor or the fixed price is set, not both; one percent of tracking is
    // sent as 1.01.
    if (input.tracking) {
        submit->set_price_tracking(toDouble(input.tracking->asDecimalPercent()));
    } else {
        submit->set_price(input.price.asDouble());
    }
    submit->set_trade_dir(input.tradeDir);
    if (const auto seconds = ttlSeconds(input.ttl)) {
        submit->set_ttl_seconds(*seconds);
    }
    submit->set_two_step(input.twoStep);
    // The trailing underscore comes from protobuf, which renames fields that clash with a C++
    // keyword.
    submit->set_private_(input.isPrivate);
    return to;
}

bool editRaisesCommitment(const proto::OwnOrder& listed, const proto::To_OrderEdit& edit)
{
    // The comparison is with the order's original amount, and a larger one counts for buys and
    // sells alike: 100 raised to 120 is true, 100 kept is false.
    if (edit.has_base_amount() && edit.base_amount() > listed.orig_amount()) {
        return true;
    }
    // A seller commits the base amount, so a price change alone adds nothing; a buyer pays amount
    // times price, so the price matters below.
    if (listed.trade_dir() != proto::BUY) {
        return false;
    }
    if (edit.has_price_tracking()) {
        // A fixed price turned into tracking cannot be compared: ask.
        return !listed.has_price_tracking() || edit.price_tracking() > listed.price_tracking();
    }
    return edit.has_price() && edit.price() > listed.price();
}

// The message carries the amount and one form of price even if just one of them was changed, so
// pass the current value for whatever should stay.
proto::To orderEditRequest(std::uint64_t orderId, const OrderAmount& amount, const OrderAmount& price, bool tracks,
                           const TrackingValue& value)
{
    proto::To to;
    auto* edit = to.mutable_order_edit();
    edit->mutable_order_id()->set_id(orderId);
    edit->set_base_amount(static_cast<std::uint64_t>(std::max<std::int64_t>(amount.satoshi, 0)));
    if (tracks) {
        edit->set_price_tracking(toDouble(value.asDecimalPercent()));
    } else {
        edit->set_price(price.asDouble());
    }
    return to;
}

}  // namespace corvanta::app::trading
