// Quote results: who delivers what, the amounts and prices a quote shows.
#include <gtest/gtest.h>

#include "app/trading/quote_results.h"
#include "tests/app/trading/trading_fixtures.h"

namespace corvanta::app::trading::test {
namespace {

// Covers what a quote result shows to the user: which asset leaves and which arrives, the price
// implied by the two amounts, the server fee, and the texts for index prices and errors. A
// QuoteSuccess combines the server's message with the pair's assets, the asset type, the trade
// direction and the fee side, and its getters derive their results from those. Amounts arrive in
// whole units and are written at the precision of the asset they belong to. Missing data leads to
// an empty text or a zero price.
TEST(Quotes, DeliverAndReceiveSides)
{
    struct Case {
        proto::AssetType type;
        proto::TradeDir dir;
        bool deliversBase;
    };
    // The type names the side the direction refers to: selling the base delivers it, and buying
    // the quote delivers the base too, since that is what pays for it.
    const Case cases[] = {{proto::BASE, proto::SELL, true},
                          {proto::BASE, proto::BUY, false},
                          {proto::QUOTE, proto::SELL, false},
                          {proto::QUOTE, proto::BUY, true}};
    const AssetTable assets = standardAssets();
    for (const Case& c : cases) {
        EXPECT_EQ(deliversBase(c.type, c.dir), c.deliversBase);
        proto::From_Quote_Success success;
        success.set_send_amount(150'000);
        success.set_recv_amount(2);
        const QuoteSuccess quote{success,          std::nullopt, TimeMs{0}, PairAssets::of(makePair(LBTC, EUR2), assets.lookup()),
                                 c.type,           c.dir,        proto::QUOTE};
        EXPECT_EQ(quote.deliverAsset()->asset_id(), c.deliversBase ? LBTC : EUR2);
        EXPECT_EQ(quote.receiveAsset()->asset_id(), c.deliversBase ? EUR2 : LBTC);
        // The same 150'000 units read differently by asset: 0.00150000 at the 8 places of LBTC,
        // 1500.00 at the 2 places of EUR2.
        EXPECT_EQ(quote.deliverAmount(), c.deliversBase ? "0.00150000" : "1500.00");
    }
}

TEST(Quotes, PriceOfASuccess)
{
    const AssetTable assets = standardAssets();
    proto::From_Quote_Success success;
    success.set_base_amount(100'000'000);
    success.set_quote_amount(9'500'000'000'000);
    success.set_server_fee(1234);
    const PairAssets pair = PairAssets::of(makePair(LBTC, USDT), assets.lookup());
    QuoteSuccess quote{success, std::nullopt, TimeMs{0}, pair, proto::BASE, proto::SELL, proto::BASE};
    // The price is quote over base after scaling both: 9'500'000'000'000 units are 95000 USDT,
    // divided by 1 LBTC.
    EXPECT_EQ(quote.price(), money::Decimal{95000});
    EXPECT_EQ(quote.priceString(), "95000.00000000");
    EXPECT_EQ(quote.serverFeeString(), "0.00001234");
    // 1 / 3 does not terminate: cut at the quote precision.
    success.set_base_amount(300'000'000);
    success.set_quote_amount(100'000'000);
    QuoteSuccess third{success, std::nullopt, TimeMs{0}, pair, proto::BASE, proto::SELL, proto::QUOTE};
    EXPECT_EQ(third.price().toString(), "0.33333333");
    // A quote of nothing, or an unknown asset, has no price.
    success.set_base_amount(0);
    // A base amount of 0 would be the divisor, so the price is zero instead. The extra parentheses
    // keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_TRUE((QuoteSuccess{success, std::nullopt, TimeMs{0}, pair, proto::BASE, proto::SELL, proto::QUOTE}.price().isZero()));
    const PairAssets unknown = PairAssets::of(makePair(LBTC, "ff"), assets.lookup());
    EXPECT_EQ((QuoteSuccess{success, std::nullopt, TimeMs{0}, unknown, proto::BASE, proto::SELL, proto::QUOTE}.priceString()), "");
}

TEST(Quotes, IndexPriceAndErrors)
{
    const AssetTable assets = standardAssets();
    // The index price is cut to 2 places, not rounded, which would give 95123.46. USDT's own 8
    // places are not used here.
    EXPECT_EQ(QuoteIndexPrice(95123.456, PairAssets::of(makePair(LBTC, USDT), assets.lookup())).priceString(),
              "1 L-BTC = 95123.45 USDt");
    EXPECT_EQ(QuoteIndexPrice(1.0, PairAssets::of(makePair(LBTC, "ff"), assets.lookup())).priceString(), "");
    EXPECT_EQ(toText(QuoteError{"no liquidity", 7}), "QuoteError(error: no liquidity, orderId: 7)");
    EXPECT_EQ((QuoteError{"a", 1}), (QuoteError{"a", 1}));
    EXPECT_EQ(convertAmountForAsset(150'000, makeAsset(LBTC, "L-BTC", 8)), "0.00150000");
    EXPECT_EQ(convertAmountForAsset(150'000, std::nullopt), "");
    proto::From_Quote quote;
    quote.mutable_low_balance()->set_available(1);
    // A low balance answer carries no index price, so the result is an empty optional rather than
    // 0.
    EXPECT_FALSE(quoteIndexPrice(quote));
    quote.mutable_success()->set_price_taker(2.5);
    EXPECT_EQ(quoteIndexPrice(quote), 2.5);
    // The price is now taken from the message set last. Comparing the optional directly with a
    // number also fails if it is empty, so no separate check is needed.
    quote.mutable_ind_price()->set_price_taker(3.5);
    EXPECT_EQ(quoteIndexPrice(quote), 3.5);
}

}  // namespace
}  // namespace corvanta::app::trading::test
