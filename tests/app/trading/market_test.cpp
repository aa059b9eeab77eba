// Markets, minimum amounts, prices, charts and the instant swap's pairs.
#include <gtest/gtest.h>

#include "app/trading/charts.h"
#include "app/trading/instant_swap.h"
#include "app/trading/market_rules.h"
#include "tests/app/trading/trading_fixtures.h"

#include <limits>
#include <optional>

namespace corvanta::app::trading::test {
namespace {

TEST(Markets, ListKeepsRepeatsAndRemovesAPairWhole)
{
    MarketList list;
    proto::From_MarketList full;
    *full.add_markets() = makeMarket(LBTC, USDT, proto::STABLECOIN);
    list.set(full);
    // Two markets with the same pair and different types: the list keeps both, because a pair
    // alone does not identify an entry.
    list.add(makeMarket(EUR2, LBTC, proto::AMP, proto::BASE));
    list.add(makeMarket(EUR2, LBTC, proto::TOKEN));
    ASSERT_EQ(list.entries().size(), 3U);
    // The `entry` value tells repeats of one pair apart, so rows can be identified by it where the
    // pair is ambiguous.
    EXPECT_NE(list.entries()[1].entry, list.entries()[2].entry);
    // The earliest added market wins when a pair is repeated, so the order of adding matters to
    // callers of firstOf.
    EXPECT_EQ(list.firstOf(makePair(EUR2, LBTC))->type(), proto::AMP);
    EXPECT_EQ(list.ofType(proto::STABLECOIN).size(), 1U);
    // Removes both repeats at once and returns how many went. A second call finds nothing and
    // returns 0 without failing.
    EXPECT_EQ(list.removePair(makePair(EUR2, LBTC)), 2U);
    EXPECT_EQ(list.removePair(makePair(EUR2, LBTC)), 0U);
    EXPECT_EQ(list.firstOf(makePair(EUR2, LBTC)), nullptr);
}

TEST(Markets, TypeOfAnAsset)
{
    // Carries both flags, to fix the order of precedence: stablecoin is decided before AMP. An
    // asset with neither flag, or a null asset, counts as TOKEN.
    const proto::Asset both = makeAsset("a", "A", 8, true, true);
    const proto::Asset amp = makeAsset("b", "B", 0, false, true);
    const proto::Asset plain = makeAsset("c", "C", 2);
    EXPECT_EQ(assetMarketType(&both), proto::STABLECOIN);
    EXPECT_EQ(assetMarketType(&amp), proto::AMP);
    EXPECT_EQ(assetMarketType(&plain), proto::TOKEN);
    EXPECT_EQ(assetMarketType(nullptr), proto::TOKEN);
    EXPECT_STREQ(marketTypeName(proto::AMP), "AMP Listings");
}

TEST(Markets, MarketOpenedFromAnAsset)
{
    MarketList list;
    list.add(makeMarket(LBTC, USDT, proto::STABLECOIN));
    list.add(makeMarket(EUR2, LBTC, proto::TOKEN));
    // The asset may be on either side of the market: USDt is found as the quote and EUR2 as the
    // base. Pairs are compared through pairKey because protobuf messages have no equality
    // operator.
    EXPECT_EQ(pairKey(*marketForAsset(makeAsset(USDT, "USDt", 8, true), list.entries())), pairKey(makePair(LBTC, USDT)));
    EXPECT_EQ(pairKey(*marketForAsset(makeAsset(EUR2, "EUR2", 2), list.entries())), pairKey(makePair(EUR2, LBTC)));
    EXPECT_FALSE(marketForAsset(makeAsset("ff", "X", 2), list.entries()));
}

TEST(Markets, MinimumAmountsByTheNetworksIds)
{
    proto::From_MinMarketAmounts amounts;
    amounts.set_lbtc(1);
    amounts.set_usdt(2);
    amounts.set_eurx(3);
    // Without network ids the three amounts share the empty key, and the one written last, 3,
    // remains. The map then has one entry, so callers cannot count on three.
    EXPECT_EQ(minimalAmounts(amounts, {}), (std::map<std::string, std::uint64_t>{{"", 3}}));
    EXPECT_EQ(minimalAmounts(amounts, {"L", "U", "E"}),
              (std::map<std::string, std::uint64_t>{{"L", 1}, {"U", 2}, {"E", 3}}));
}

TEST(Markets, PriceForms)
{
    const AssetTable assets = standardAssets();
    const proto::Asset* usdt = assets.lookup()(USDT);
    const proto::Asset* eur2 = assets.lookup()(EUR2);
    // A price of zero counts as no price and gives an empty result, unlike an unknown asset
    // further down, which still gives forms.
    EXPECT_FALSE(priceForms(0.0, usdt));
    auto forms = priceForms(1.23456789, usdt);
    ASSERT_TRUE(forms);
    // The price in the quote asset's smallest units: 1.23456789 × 10^8 with eight decimals.
    EXPECT_EQ(forms->satoshi, 123456789);
    EXPECT_EQ(forms->text, "1.23456789");
    forms = priceForms(1.234567891, usdt);
    // The ninth decimal does not fit the asset's precision and is dropped.
    EXPECT_EQ(forms->text, "1.23456789");
    forms = priceForms(30000.5, eur2);
    // The text is not padded to the precision: two decimals are allowed, but 30000.5 keeps one.
    EXPECT_EQ(forms->text, "30000.5");
    EXPECT_EQ(forms->decimal->toString(), "30000.5");
    // An unknown quote asset: present, but no units, no text.
    forms = priceForms(5.0, nullptr);
    ASSERT_TRUE(forms);
    EXPECT_EQ(forms->satoshi, 0);
    EXPECT_EQ(forms->text, "");
    EXPECT_FALSE(forms->decimal);
    EXPECT_EQ(productName(makePair(LBTC, USDT), assets.lookup()), "L-BTC / USDt");
    EXPECT_EQ(productName(makePair(LBTC, "ff"), assets.lookup()), "");
}

// The arguments run open, close, high, low, so close comes second and not last as in the usual
// open-high-low-close order. Mixing them up would still compile.
proto::ChartPoint point(const char* time, double open, double close, double high, double low, double volume)
{
    proto::ChartPoint p;
    p.set_time(time);
    p.set_open(open);
    p.set_close(close);
    p.set_high(high);
    p.set_low(low);
    p.set_volume(volume);
    return p;
}

TEST(Charts, CandlesNewestFirstAndUpdatesToTheFront)
{
    google::protobuf::RepeatedPtrField<proto::ChartPoint> points;
    *points.Add() = point("2024-01-01T00:00:00Z", 1, 1, 1, 1, 1);
    *points.Add() = point("2024-01-02T00:00:00Z", 2, 2, 2, 2, 2);
    *points.Add() = point("2024-01-03T00:00:00.000Z", 3, 3, 3, 3, 3);
    // The points come oldest first and the candles are returned newest first, which the first and
    // last `open` values confirm.
    auto candles = candlesOf(points);
    ASSERT_TRUE(candles);
    ASSERT_EQ(candles->size(), 3U);
    EXPECT_EQ((*candles)[0].open, 3);
    EXPECT_EQ((*candles)[2].open, 1);
    // The newest time again replaces it; a new time goes first; an old one moves there.
    applyCandle(*candles, *candleOf(point("2024-01-03T00:00:00Z", 30, 3, 3, 3, 3)));
    // The stored time was written with milliseconds and the update without. They are the same
    // instant, so the candle is replaced and the size stays 3.
    EXPECT_EQ(candles->size(), 3U);
    EXPECT_EQ((*candles)[0].open, 30);
    applyCandle(*candles, *candleOf(point("2024-01-04T00:00:00Z", 4, 4, 4, 4, 4)));
    applyCandle(*candles, *candleOf(point("2024-01-01T00:00:00Z", 10, 1, 1, 1, 1)));
    std::vector<double> opens;
    for (const auto& c : *candles) opens.push_back(c.open);
    // From {30, 2, 1}, the new day goes first and gives {4, 30, 2, 1}. The update for the oldest
    // day then removes its candle and puts the new one in front: {10, 4, 30, 2}. After such an
    // update the list is no longer in time order.
    EXPECT_EQ(opens, (std::vector<double>{10, 4, 30, 2}));
    // A time that cannot be parsed gives an empty result, so the dereferences above depend on
    // well-formed times.
    EXPECT_FALSE(candleOf(point("not a time", 1, 1, 1, 1, 1)));
}

TEST(Charts, StatsOverTheThirtyNewest)
{
    std::vector<Candle> candles;
    // Counts down to build the list newest first, as chartStats expects. The thirty newest are 40
    // to 11, and the ten older ones must not affect the figures.
    for (int i = 40; i >= 1; --i) {
        candles.push_back({TimeMs{i}, double(i), i + 0.5, i + 1.0, i - 1.0, 0.123456789});
    }
    const ChartStats stats = chartStats(candles, 8);
    EXPECT_EQ(stats.last, 40.5);
    EXPECT_EQ(stats.high, 41.0);
    // The low of candle 11, which is 11 - 1. Taking in the whole list would give 0.
    EXPECT_EQ(stats.low, 10.0);
    // Each volume is rounded to eight decimals before it is added: 30 × 0.12345679 = 3.7037037.
    // Rounding just the sum would give 3.70370367.
    EXPECT_DOUBLE_EQ(stats.volume, 3.7037037);
    // Compares the newest close, 40.5, with the open of the oldest candle in the window, 11.
    EXPECT_DOUBLE_EQ(stats.changePercent, (40.5 / 11.0 - 1.0) * 100.0);
    EXPECT_EQ(chartStats({}, 8), ChartStats{});
    const ChartStats one = chartStats({{TimeMs{1}, 4.0, 5.0, 6.0, 3.0, 1.0}}, 2);
    EXPECT_DOUBLE_EQ(one.changePercent, 25.0);
    // An open of zero gives a change of 0, so there is no division by zero.
    EXPECT_EQ(chartStats({{TimeMs{1}, 0.0, 5.0, 6.0, 3.0, 1.0}}, 2).changePercent, 0.0);
}

TEST(Charts, AssetFigures)
{
    AssetChartFigures figures;
    figures.asset = makeAsset(EUR2, "EUR2", 2);
    figures.priceAsset = makeAsset(LBTC, "L-BTC", 8);
    proto::From_AssetDetails_Stats details;
    details.set_issued_amount(1'000'000);
    details.set_burned_amount(100'000);
    details.set_offline_amount(50'000);
    figures.details = details;
    figures.stats = {0.5, 1.5, 1.25, 10.0, 12.345};
    EXPECT_TRUE(figures.isNotSwapMarket());
    // Issued minus burned plus offline: 1,000,000 - 100,000 + 50,000 = 950,000 smallest units.
    // With two decimals that is 9,500, and times the last price 1.25 the market cap is 11,875.
    EXPECT_EQ(figures.circulatingAmount(), 950'000);
    EXPECT_DOUBLE_EQ(figures.marketCap(), 9500.0 * 1.25);
    EXPECT_EQ(figures.marketCapString(), "11875.00");
    EXPECT_EQ(figures.statsChangePercentString(), "10.00%");
    EXPECT_EQ(figures.statsLastString(), "1.25");
    EXPECT_EQ(figures.priceAssetPrecision(), 8);
    figures.priceAsset.reset();
    // Without a price asset the precision falls back to 8, the same number as before, so the
    // missing asset shows through priceAssetId instead.
    EXPECT_EQ(figures.priceAssetPrecision(), 8);
    EXPECT_FALSE(figures.priceAssetId());
    figures.details.reset();
    EXPECT_EQ(figures.circulatingAmount(), 0);
}

TEST(Charts, TheChangeColourAndTheApproximateValue)
{
    EXPECT_EQ(changeDirection(0.01), 1);
    EXPECT_EQ(changeDirection(0.0), 0);
    EXPECT_EQ(changeDirection(-0.0), 0);
    EXPECT_EQ(changeDirection(-3), -1);
    // NaN is neither above nor equal to zero, so it ends up with the falling prices at -1 and not
    // at neutral.
    EXPECT_EQ(changeDirection(std::numeric_limits<double>::quiet_NaN()), -1);

    struct Case {
        double amount;
        std::optional<double> price;
        const char* rate;
        const char* currency;
        const char* expected;
    };
    // The value is amount × price × rate, rounded half up to two decimals, with thousands
    // separated by a space: 11875 × 0.1 × 0.9 = 1 068.75. A zero amount still shows 0.00, since
    // its price is known.
    const Case cases[] = {
        {1.25, 40000.0, "1", "USD", "\u2248 50 000.00 USD"},
        {11875.0, 0.1, "0.9", "EUR", "\u2248 1 068.75 EUR"},
        {0.0, 40000.0, "1", "USD", "\u2248 0.00 USD"},
        {0.125, 1.0, "1", "USD", "\u2248 0.13 USD"},
        // No price: nothing, rather than a value of 0.
        {1.25, std::nullopt, "1", "USD", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(approximateValueText(c.amount, c.price, money::Decimal::parse(c.rate).value(), c.currency),
                  c.expected)
            << c.amount;
    }
}

// Both markets contain L-BTC, once as base and once as quote, so the swap tests below can meet it
// on either side. The entries are returned by value and outlive the local list.
std::vector<MarketEntry> stableMarkets()
{
    MarketList list;
    list.add(makeMarket(LBTC, USDT, proto::STABLECOIN));
    list.add(makeMarket(EUR2, LBTC, proto::STABLECOIN));
    return list.entries();
}

TEST(InstantSwap, ListsSideAndPair)
{
    const AssetTable assets = standardAssets();
    const auto stable = stableMarkets();
    // L-BTC is in both markets but listed once, and the result does not follow the order in which
    // the markets were added.
    EXPECT_EQ(exchangeTopAssetList(stable, assets.lookup()), (std::vector<std::string>{EUR2, LBTC, USDT}));
    // The bottom list depends on the asset chosen on top: it holds what shares a market with it.
    // USDt shares one with L-BTC alone.
    EXPECT_EQ(exchangeBottomAssetList(stable, LBTC, assets.lookup()), (std::vector<std::string>{EUR2, USDT}));
    EXPECT_EQ(exchangeBottomAssetList(stable, USDT, assets.lookup()), (std::vector<std::string>{LBTC}));
    // The wanted asset is kept if it is in the list; otherwise the first one is taken, or an empty
    // id when the list is empty.
    EXPECT_EQ(defaultExchangeAsset({EUR2, USDT}, USDT), USDT);
    EXPECT_EQ(defaultExchangeAsset({EUR2, USDT}, "zz"), EUR2);
    EXPECT_EQ(defaultExchangeAsset({}, USDT), "");

    // Deliver L-BTC for USDt: a market with L-BTC as base: buy.
    auto side = exchangeSide(stable, LBTC, USDT);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->kind, ExchangeSide::Kind::buy);
    auto p = exchangeAssetPair(side, LBTC, USDT, stable);
    EXPECT_EQ(pairKey(*p), pairKey(makePair(LBTC, USDT)));
    // The amount is counted in the delivered asset, which is the base of this market, so the
    // request names BASE and SELL. A buy request counts in the received asset and names QUOTE and
    // BUY.
    auto sell = sellQuoteRequest(50'000'000, side, p);
    EXPECT_EQ(sell->assetType, proto::BASE);
    EXPECT_EQ(sell->tradeDir, proto::SELL);
    auto buy = buyQuoteRequest(10, side, p);
    EXPECT_EQ(buy->assetType, proto::QUOTE);
    EXPECT_EQ(buy->tradeDir, proto::BUY);

    // Deliver USDt for L-BTC: the same market, side sell.
    side = exchangeSide(stable, USDT, LBTC);
    EXPECT_EQ(side->kind, ExchangeSide::Kind::sell);
    p = exchangeAssetPair(side, USDT, LBTC, stable);
    EXPECT_EQ(pairKey(*p), pairKey(makePair(LBTC, USDT)));
    // Delivering the quote asset swaps the roles, although the market is the same: the sell amount
    // now counts in QUOTE and the buy amount in BASE.
    EXPECT_EQ(sellQuoteRequest(1, side, p)->assetType, proto::QUOTE);
    EXPECT_EQ(buyQuoteRequest(1, side, p)->assetType, proto::BASE);
    EXPECT_TRUE(exchangeMarketInfo(p, stable));

    // No market between the two: a side, but no pair and no requests.
    side = exchangeSide(stable, USDT, EUR2);
    // USDt and EUR2 both trade against L-BTC but not with each other, and no route through L-BTC
    // is made up. A side alone is therefore no proof that a swap is possible; the pair must be
    // checked too.
    EXPECT_FALSE(exchangeAssetPair(side, USDT, EUR2, stable));
    EXPECT_FALSE(sellQuoteRequest(1, side, std::nullopt));
    // With no markets at all there is not even a side.
    EXPECT_FALSE(exchangeSide({}, LBTC, USDT));
}

}  // namespace
}  // namespace corvanta::app::trading::test
