// The order form: typed amounts, limit checks, the total, options, the review's and an
// edit's tracked price, and the submit and edit requests.
#include <gtest/gtest.h>

#include "app/trading/order_entry.h"
#include "tests/app/trading/trading_fixtures.h"

namespace corvanta::app::trading::test {
namespace {

// Follows a typed order from its text to the request that is sent. Text becomes an OrderAmount
// tied to an asset, and that amount feeds the minimum checks, the tracked price and the submit and
// edit requests, while the total is worked out from plain decimals. Amounts exist twice, as the
// exact decimal typed and as whole units of the asset, and the tests pin where rounding enters
// between them. dec builds exact decimals from literals, so its text must parse. The asset table
// of the fixtures supplies the precisions: 8 places for LBTC and USDT, 2 for EUR2.
money::Decimal dec(const char* text)
{
    return money::Decimal::parse(text).value();
}

TEST(OrderForm, TextsBecomeTypedAmounts)
{
    const AssetTable assets = standardAssets();
    const auto market = std::optional{makePair(LBTC, EUR2)};
    // The decimal keeps what was typed, while satoshi is that value scaled by the asset's
    // precision and rounded. For EUR2, 1.005 is 100.5 units and becomes 101; for LBTC, 0.123456789
    // is 12345678.9 units and becomes 12345679. Empty and unreadable text both count as 0, and a
    // space between digits is ignored.
    struct Case {
        const char* text;
        const char* asset;
        const char* decimal;
        std::int64_t satoshi;
    };
    const Case cases[] = {
        {"", LBTC, "0", 0},
        {"abc", LBTC, "0", 0},
        {"1.5", LBTC, "1.5", 150'000'000},
        {"0.123456789", LBTC, "0.123456789", 12'345'679},
        {"1.005", EUR2, "1.005", 101},
        {"1 000", EUR2, "1000", 100'000},
    };
    for (const Case& c : cases) {
        const OrderAmount amount = orderAmountOf(c.text, market, c.asset, assets.lookup());
        EXPECT_EQ(amount.amount, dec(c.decimal)) << c.text;
        EXPECT_EQ(amount.satoshi, c.satoshi) << c.text;
        EXPECT_EQ(amount.assetId, c.asset) << c.text;
        // A zero amount is not an empty one: with a market chosen, even the text "" yields an
        // amount that carries its asset.
        EXPECT_FALSE(amount.isEmpty()) << c.text;
    }
    // No market: the empty amount, whatever the text.
    EXPECT_TRUE(orderAmountOf("5", std::nullopt, LBTC, assets.lookup()).isEmpty());
    // The price is in the other asset of the pair: an amount on the base side is priced in EUR2,
    // one on the quote side in LBTC.
    EXPECT_EQ(limitPriceAssetId(*market, MarketSide::base), EUR2);
    EXPECT_EQ(limitPriceAssetId(*market, MarketSide::quote), LBTC);
    EXPECT_EQ(marketAmountAssetId(*market, MarketSide::quote), EUR2);
    // The text comes from the parsed decimal, so the trailing zero of 1.50 is gone.
    EXPECT_EQ(orderAmountOf("1.50", market, LBTC, assets.lookup()).asString(), "1.5");
}

TEST(OrderForm, MinimumChecksOnTheFeeSide)
{
    const AssetTable assets = standardAssets();
    const auto lookup = assets.lookup();
    const auto pair = std::optional{makePair(LBTC, EUR2)};
    // Minimums are in whole units of their own asset: 10'000 at 8 places is 0.0001 LBTC, and 500
    // at 2 places is 5.00 EUR2.
    const std::map<std::string, std::uint64_t> minimums{{LBTC, 10'000}, {EUR2, 500}};
    // The two markets differ only in the side that carries the fee, so a different answer for the
    // same amounts comes from that side alone.
    LimitMarket baseFee{makeMarket(LBTC, EUR2, proto::STABLECOIN, proto::BASE), lookup(LBTC), lookup(EUR2)};
    LimitMarket quoteFee{makeMarket(LBTC, EUR2, proto::STABLECOIN, proto::QUOTE), lookup(LBTC), lookup(EUR2)};
    const auto amount = [&](const char* text) { return orderAmountOf(text, pair, LBTC, lookup); };
    const auto price = [&](const char* text) { return orderAmountOf(text, pair, EUR2, lookup); };

    EXPECT_EQ(minimumFeeAmountText(baseFee, minimums), "0.00010000");
    EXPECT_EQ(minimumFeeAmountText(quoteFee, minimums), "5.00");
    // Without a market there is no fee asset to format for, so the text is empty rather than a
    // zero.
    EXPECT_EQ(minimumFeeAmountText(LimitMarket{}, minimums), "");
    // The amount at the minimum passes, one unit less does not; only with the fee on the base.
    EXPECT_FALSE(insufficientAmount(baseFee, amount("0.0001"), minimums));
    EXPECT_TRUE(insufficientAmount(baseFee, amount("0.00009999"), minimums));
    EXPECT_FALSE(insufficientAmount(quoteFee, amount("0.00009999"), minimums));
    // An untyped amount is 0, which is below the minimum, yet it is not reported: the check waits
    // until something is entered.
    EXPECT_FALSE(insufficientAmount(baseFee, amount(""), minimums));
    // The total against the quote side's minimum (5.00 EUR2).
    EXPECT_FALSE(insufficientPrice(quoteFee, amount("1"), price("5"), minimums));
    // The total is compared, not the price alone: 1 x 4.99 is 4.99, under the 5.00 minimum, while
    // 1 x 5 above just reaches it.
    EXPECT_TRUE(insufficientPrice(quoteFee, amount("1"), price("4.99"), minimums));
    EXPECT_FALSE(insufficientPrice(baseFee, amount("1"), price("4.99"), minimums));
    // With no amount the total is 0, and as in the amount check that raises no warning.
    EXPECT_FALSE(insufficientPrice(quoteFee, amount(""), price("4.99"), minimums));
    // A price typed in the base asset (side quote) is not the fee asset's.
    EXPECT_FALSE(insufficientPrice(quoteFee, amount("1"), orderAmountOf("4.99", pair, LBTC, lookup), minimums));
    // No entry: no minimum.
    EXPECT_FALSE(insufficientPrice(quoteFee, amount("1"), price("0.01"), {}));
}

TEST(OrderForm, TheTotalIsAtTheQuotePrecision)
{
    struct Case {
        const char* amount;
        const char* price;
        int precision;
        const char* text;
    };
    // The product is rounded to the precision, not cut: 1.5 x 3.333 is 4.9995 and shows 5.00, and
    // half a unit in the third row goes up to 0.00000001. 2 x 3.7 is 7.4 and goes down to 7. The
    // text is padded to the precision, so 0 at 2 places shows 0.00.
    const Case cases[] = {
        {"1.5", "3.333", 2, "5.00"},
        {"1.5", "30000.5", 8, "45000.75000000"},
        {"0.00000001", "0.5", 8, "0.00000001"},
        {"2", "3.7", 0, "7"},
        {"0", "3", 2, "0.00"},
    };
    for (const Case& c : cases) {
        const AggregateVolume volume{dec(c.amount), dec(c.price), c.precision};
        EXPECT_EQ(volume.asString(), c.text) << c.amount << " x " << c.price;
    }
    const proto::Asset eur2 = makeAsset(EUR2, "EUR2", 2);
    const AggregateVolume volume{dec("1.5"), dec("3.333"), 2};
    // The rounded total of 5.00 is held against the balance text, and spending exactly the balance
    // is allowed.
    EXPECT_FALSE(aggregateVolumeTooHigh(volume, &eur2, "5.00"));
    EXPECT_TRUE(aggregateVolumeTooHigh(volume, &eur2, "4.99"));
    // A balance that is not a number, or an asset that is not known, counts as too little, so the
    // check fails closed.
    EXPECT_TRUE(aggregateVolumeTooHigh(volume, &eur2, "none"));
    EXPECT_TRUE(aggregateVolumeTooHigh(volume, nullptr, "1000"));
}

TEST(OrderForm, Options)
{
    EXPECT_EQ(ttlSeconds(TtlFlag::oneHour), 3600U);
    EXPECT_EQ(ttlSeconds(TtlFlag::oneMonth), 2'592'000U);
    // An unlimited order has no number of seconds at all, which is why the result is optional
    // instead of 0.
    EXPECT_FALSE(ttlSeconds(TtlFlag::unlimited));
    EXPECT_EQ(toText(TtlFlag::threeDays), "LimitTtlFlag.threeDays()");
    // The percentage becomes a factor for the index price: 1 + 2.5 / 100 is 1.025, and -5 gives
    // 0.95.
    EXPECT_EQ(TrackingValue{2.5}.asDecimalPercent(), dec("1.025"));
    EXPECT_EQ(TrackingValue{-5}.asDecimalPercent(), dec("0.95"));
    EXPECT_EQ(TrackingValue{0}.asDecimalPercent(), dec("1"));
    EXPECT_EQ(toRangeWithPrecision(0.0), -5.0);
    EXPECT_EQ(toRangeWithPrecision(0.5), 0.0);
    EXPECT_EQ(toRangeWithPrecision(1.0), 5.0);
    // By default 0..1 is stretched to -5..5 and rounded to 2 places: 0.123456 x 10 - 5 is
    // -3.76544, hence -3.77.
    EXPECT_EQ(toRangeWithPrecision(0.123456), -3.77);
    // With explicit ranges the mapping runs the other way, from -5..5 to 0..1 at 8 places: (2.5 +
    // 5) / 10 is 0.75.
    EXPECT_EQ(toRangeWithPrecision(2.5, -5, 5, 0, 1, 8), 0.75);
}

TEST(OrderForm, TrackingTextsAndTheSideOfTheIndexPrice)
{
    struct Case {
        double percent;
        const char* text;
        TrackingSide sell;
        TrackingSide buy;
    };
    // A plus sign is written only above zero. A price over the index is better for the seller and
    // worse for the buyer, so the two sides are mirrored, and 0 is neutral for both.
    const Case cases[] = {
        {1.25, "+1.25%", TrackingSide::better, TrackingSide::worse},
        {0.0, "0.0%", TrackingSide::neutral, TrackingSide::neutral},
        {-0.5, "-0.5%", TrackingSide::worse, TrackingSide::better},
        {5.0, "+5.0%", TrackingSide::better, TrackingSide::worse},
        {-5.0, "-5.0%", TrackingSide::worse, TrackingSide::better},
        {0.01, "+0.01%", TrackingSide::better, TrackingSide::worse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trackingPercentText(c.percent), c.text) << c.percent;
        EXPECT_EQ(trackingSide(c.percent, false), c.sell) << c.percent;
        EXPECT_EQ(trackingSide(c.percent, true), c.buy) << c.percent;
    }
}

TEST(OrderForm, TrackedPrices)
{
    const AssetTable assets = standardAssets();
    const auto pair = std::optional{makePair(LBTC, USDT)};
    const OrderAmount typed = orderAmountOf("30000", pair, USDT, assets.lookup());
    const TrackingValue plus{2.5};
    // Tracking off: the typed price.
    EXPECT_EQ(reviewPrice(typed, false, plus, dec("40000"), std::nullopt, assets.lookup()), typed);
    // On: the index price, else the last price, else 0, times the factor.
    OrderAmount tracked = reviewPrice(typed, true, plus, dec("40000"), dec("1"), assets.lookup());
    EXPECT_EQ(tracked.amount, dec("41000"));
    EXPECT_EQ(tracked.satoshi, 4'100'000'000'000);
    tracked = reviewPrice(typed, true, plus, std::nullopt, dec("20000"), assets.lookup());
    EXPECT_EQ(tracked.amount, dec("20500"));
    tracked = reviewPrice(typed, true, plus, std::nullopt, std::nullopt, assets.lookup());
    EXPECT_TRUE(tracked.amount.isZero());
    // A typed price of zero stays zero.
    const OrderAmount zero = orderAmountOf("", pair, USDT, assets.lookup());
    EXPECT_TRUE(reviewPrice(zero, true, plus, dec("40000"), std::nullopt, assets.lookup()).amount.isZero());

    proto::OwnOrder order;
    order.mutable_order_id()->set_id(1);
    *order.mutable_asset_pair() = *pair;
    order.set_orig_amount(100'000'000);
    // The order has no tracking set yet, so there is no tracked price to show, even though an
    // index price is at hand.
    EXPECT_TRUE(editTrackedPrice(order, dec("1"), plus, dec("40000"), std::nullopt, assets.lookup()).isEmpty());
    order.set_price_tracking(1.01);
    // Once the order tracks, the price is 40000 x 1.01 = 40400, in the quote asset of the order's
    // own pair.
    const OrderAmount edited = editTrackedPrice(order, dec("1"), TrackingValue{1}, dec("40000"), std::nullopt, assets.lookup());
    EXPECT_EQ(edited.amount, dec("40400"));
    EXPECT_EQ(edited.assetId, USDT);
    EXPECT_TRUE(editTrackedPrice(order, dec("0"), plus, dec("40000"), std::nullopt, assets.lookup()).isEmpty());
}

TEST(OrderForm, Requests)
{
    const AssetTable assets = standardAssets();
    const auto pair = std::optional{makePair(LBTC, USDT)};
    LimitOrderInput input;
    input.pair = *pair;
    input.amount = orderAmountOf("1.5", pair, LBTC, assets.lookup());
    input.price = orderAmountOf("30000.5", pair, USDT, assets.lookup());
    input.tradeDir = proto::SELL;
    input.isPrivate = true;
    proto::To to = orderSubmitRequest(input);
    ASSERT_TRUE(to.has_order_submit());
    EXPECT_EQ(to.order_submit().base_amount(), 150'000'000U);
    EXPECT_EQ(to.order_submit().price(), 30000.5);
    // A request carries either a fixed price or a tracking factor. Checking presence matters here,
    // since an unset protobuf field would still read as 0.
    EXPECT_FALSE(to.order_submit().has_price_tracking());
    // No ttl was chosen in the input, and the field is then left out rather than sent as 0.
    EXPECT_FALSE(to.order_submit().has_ttl_seconds());
    EXPECT_TRUE(to.order_submit().private_());
    input.tracking = TrackingValue{2.5};
    input.ttl = TtlFlag::oneWeek;
    to = orderSubmitRequest(input);
    // input.price is still filled in, but setting the tracking value is enough to keep the fixed
    // price out of the request.
    EXPECT_FALSE(to.order_submit().has_price());
    EXPECT_EQ(to.order_submit().price_tracking(), 1.025);
    EXPECT_EQ(to.order_submit().ttl_seconds(), 604'800U);

    to = orderEditRequest(7, input.amount, input.price, false, TrackingValue{});
    EXPECT_EQ(to.order_edit().order_id().id(), 7U);
    EXPECT_EQ(to.order_edit().price(), 30000.5);
    EXPECT_FALSE(to.order_edit().has_price_tracking());
    // For an edit the flag decides, not the value: the same price is passed as before, but with
    // true only the factor 0.95 is sent.
    to = orderEditRequest(7, input.amount, input.price, true, TrackingValue{-5});
    EXPECT_FALSE(to.order_edit().has_price());
    EXPECT_EQ(to.order_edit().price_tracking(), 0.95);
}

}  // namespace
}  // namespace corvanta::app::trading::test
