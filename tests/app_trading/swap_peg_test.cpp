// The swap and peg page, the peg values and the peg-out fee rate control.
#include <gtest/gtest.h>

#include "app/trading/swap_peg.h"
#include "tests/app_trading/trading_fixtures.h"

#include <limits>

namespace corvanta::app::trading::test {
namespace {

// The pair of ids that the peg functions compare against, bitcoin first and L-BTC second. Which of
// the two is sent decides the direction: bitcoin sent is a peg-in, bitcoin received is a peg-out.
const PegAssetIds IDS{std::string(64, '0'), LBTC};

TEST(SwapPeg, ListsAndTypes)
{
    // The flag admits an asset to swap mode, so USDT is offered and EUR2 is not. L-BTC is offered
    // although its flag is false, and peg mode ignores this list and offers just the pair in IDS.
    const std::vector<SwapListAsset> assets{{LBTC, false}, {USDT, true}, {EUR2, false}};
    EXPECT_EQ(swapDeliverAssetIds(true, IDS, assets), (std::vector<std::string>{IDS.bitcoin, LBTC}));
    EXPECT_EQ(swapDeliverAssetIds(false, IDS, assets), (std::vector<std::string>{LBTC, USDT}));
    // The receive list depends on what is sent: a peg offers the other id of the pair, and a swap
    // has L-BTC on one side, so sending USDT leaves L-BTC alone.
    EXPECT_EQ(swapReceiveAssetIds(true, LBTC, IDS, assets), std::vector<std::string>{IDS.bitcoin});
    EXPECT_EQ(swapReceiveAssetIds(true, IDS.bitcoin, IDS, assets), std::vector<std::string>{LBTC});
    EXPECT_EQ(swapReceiveAssetIds(false, LBTC, IDS, assets), std::vector<std::string>{USDT});
    EXPECT_EQ(swapReceiveAssetIds(false, USDT, IDS, assets), std::vector<std::string>{LBTC});
    // Swap mode sending L-BTC keeps the stored receive asset, listed or not.
    EXPECT_EQ(swapReceiveAssetId(false, LBTC, EUR2, {USDT}, IDS), EUR2);
    // Peg mode does not keep the stored EUR2: it is not in the receive list, and the listed
    // bitcoin replaces it.
    EXPECT_EQ(swapReceiveAssetId(true, LBTC, EUR2, {IDS.bitcoin}, IDS), IDS.bitcoin);
    EXPECT_EQ(swapType(IDS.bitcoin, LBTC, IDS), SwapType::pegIn);
    EXPECT_EQ(swapType(LBTC, IDS.bitcoin, IDS), SwapType::pegOut);
    EXPECT_EQ(swapType(LBTC, USDT, IDS), SwapType::atomic);
    // The bitcoin side of a peg lies outside the app's wallet: a peg-in is paid from there and a
    // peg-out pays to there. The address type follows the receiving chain.
    EXPECT_EQ(sendWallet(SwapType::pegIn), SwapWallet::external);
    EXPECT_EQ(recvWallet(SwapType::pegOut), SwapWallet::external);
    EXPECT_EQ(swapAddrType(SwapType::pegOut), AddrType::bitcoin);
    EXPECT_EQ(swapAddrType(SwapType::pegIn), AddrType::elements);
    EXPECT_EQ(toText(SwapType::pegIn), "SwapType.pegIn()");
}

TEST(SwapPeg, SubmitEnabled)
{
    struct Case {
        SwapSubmitState state;
        bool enabled;
    };
    // Each refused row differs from an accepted one in a single field, so a failure points at one
    // condition. A peg-in needs only the idle state, a swap needs both amounts and enough funds,
    // and a peg-out needs a send amount and a good address. Fields not named keep the struct's
    // defaults.
    const Case cases[] = {
        {{.idle = true, .type = SwapType::pegIn}, true},
        {{.idle = false, .type = SwapType::pegIn}, false},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 1}, true},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 0}, false},
        {{.idle = true, .type = SwapType::atomic, .sendAmount = 1, .recvAmount = 1, .insufficientFunds = true}, false},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = false}, true},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = true}, false},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 1, .addressEmpty = false, .addressError = true}, false},
        {{.idle = true, .type = SwapType::pegOut, .sendAmount = 0, .addressEmpty = false}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(swapEnabled(cases[i].state), cases[i].enabled) << i;
    }
}

TEST(SwapPeg, Texts)
{
    // The argument is a percentage taken off 100, so 0.1 gives 99.90; zero yields no text at all.
    EXPECT_EQ(swapPriceText(0.1), "Conversion rate 99.90%");
    EXPECT_FALSE(swapPriceText(0.0));
    EXPECT_EQ(pegOutAmountText(99'000'000), "0.99000000");
    EXPECT_EQ(feeRateText(1.0), "1.0");
    EXPECT_EQ(feeRateText(2.5), "2.5");
    EXPECT_EQ(feeRateText(0.0), "0.0");
    const proto::Asset lbtc = makeAsset(LBTC, "L-BTC", 8);
    // The asset's precision places the point: 100,000 / 10^8 = 0.001, with trailing zeros dropped,
    // unlike the fixed eight decimals of pegOutAmountText.
    EXPECT_EQ(pegAmountText(100'000, &lbtc), "0.001");
    EXPECT_EQ(pegAmountText(100'000, nullptr), "");
}

TEST(SwapPeg, SubscribedValues)
{
    PegSubscribedValues values;
    proto::From_SubscribedValue value;
    // A balance of zero still counts as received; the loaded flag tells it apart from one that has
    // not arrived.
    value.set_peg_in_wallet_balance(0);
    values = applySubscribedValue(values, value);
    EXPECT_TRUE(values.pegInWalletBalanceLoaded);
    EXPECT_EQ(values.pegInWalletBalance, 0U);
    value.set_peg_out_next_block_fee_rate(3.5);
    values = applySubscribedValue(values, value);
    EXPECT_EQ(values.pegOutNextBlockFeeRate, 3.5);
    value.set_peg_in_min_amount(1000);
    EXPECT_EQ(applySubscribedValue(values, value).pegInMinimumAmount, 1000U);
}

google::protobuf::RepeatedPtrField<proto::FeeRate> rates(std::initializer_list<std::pair<int, double>> list)
{
    google::protobuf::RepeatedPtrField<proto::FeeRate> out;
    for (const auto& [blocks, value] : list) {
        auto* rate = out.Add();
        rate->set_blocks(blocks);
        rate->set_value(value);
    }
    return out;
}

TEST(SwapPeg, PegOutFeeRateControl)
{
    // The result runs from the lowest rate to the highest, here from 6 blocks at 3.0 to 1 block at
    // 8.0.
    const auto sorted = sortedFeeRates(rates({{6, 3.0}, {2, 5.0}, {1, 8.0}}));
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0].value(), 3.0);
    EXPECT_EQ(sorted[2].value(), 8.0);
    struct Case {
        std::vector<proto::FeeRate> rates;
        std::optional<std::string> current;
        double defaultRate;
        // Start position, top and bottom of the slider, in that order.
        std::array<double, 3> slider;
    };
    // The top is 1.5 times the listed rate, 5.0 * 1.5 = 7.5, unless the order's own rate is
    // higher. Values are rounded to two decimals: 4.005 * 1.5 = 6.0075 becomes 6.01. A current
    // rate that does not parse is ignored, and with no rates at all the default is 1.0.
    const Case cases[] = {
        {sorted, std::nullopt, 5.0, {5.0, 7.5, 1.0}},
        // An order's higher rate raises the top: the control never offers only lower fees.
        {sorted, "10", 10.0, {10.0, 10.0, 1.0}},
        {sorted, "6.123", 6.123, {6.12, 7.5, 1.0}},
        {sorted, "not a rate", 5.0, {5.0, 7.5, 1.0}},
        {{}, std::nullopt, 1.0, {1.0, 1.5, 1.0}},
        {sortedFeeRates(rates({{2, 4.005}})), "3", 3.0, {3.0, 6.01, 1.0}},
        // Below 0.67 sat/vB the top would fall under the 1.0 floor: it stays above it.
        {sortedFeeRates(rates({{2, 0.5}})), std::nullopt, 0.5, {0.5, 1.01, 1.0}},
        {sortedFeeRates(rates({{2, 0.6}})), "0.8", 0.8, {0.8, 1.01, 1.0}},
    };
    for (const Case& c : cases) {
        const PegOutFeeRateHelper helper{c.rates, c.current};
        // The default rate keeps its full precision, 6.123, while the slider starts at the rounded
        // 6.12.
        EXPECT_DOUBLE_EQ(helper.defaultFeeRate(), c.defaultRate) << c.current.value_or("none");
        EXPECT_EQ(helper.sliderValues(), c.slider) << c.current.value_or("none");
    }
}

TEST(SwapPeg, PegOrders)
{
    proto::From_UpdatedPegs pegs;
    pegs.set_order_id("o1");
    EXPECT_FALSE(pegOrderFeeData(pegs));
    // A rate of zero is treated like a missing one: neither gives fee data.
    pegs.set_fee_rate(0.0);
    EXPECT_FALSE(pegOrderFeeData(pegs));
    pegs.set_fee_rate(2.5);
    pegs.set_bitcoin_network_fee(700);
    const auto fee = pegOrderFeeData(pegs);
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->feeRate.toString(), "2.5");
    EXPECT_EQ(fee->bitcoinNetworkFee, 700U);

    proto::TransItem item;
    EXPECT_FALSE(pegFeeChangeAvailable(item));
    item.mutable_peg()->set_is_peg_in(false);
    EXPECT_TRUE(pegFeeChangeAvailable(item));
    // Once the payout has a transaction id, its fee can no longer be changed.
    item.mutable_peg()->set_txid_recv("paid");
    EXPECT_FALSE(pegFeeChangeAvailable(item));
    item.mutable_peg()->set_txid_recv("");
    item.mutable_peg()->set_is_peg_in(true);
    EXPECT_FALSE(pegFeeChangeAvailable(item));
}

TEST(SwapPeg, OnlyAHigherFeeRateRaisesAPegOut)
{
    // The text must be a valid decimal, because the parse result is dereferenced without a check.
    const auto rate = [](const char* text) { return std::optional{*money::Decimal::parse(text)}; };
    struct Case {
        std::optional<money::Decimal> current;
        double newRate;
        bool raise;
    };
    // The comparison is strict and by value, so 3 and 3.00 both refuse 3.0. Infinity is refused
    // although it exceeds every rate, so a finite check is needed besides the comparison.
    const Case cases[] = {
        {rate("3"), 3.0, false},
        {rate("3.00"), 3.0, false},
        {rate("3"), 2.99, false},
        {rate("3"), 3.01, true},
        {rate("12.5"), 12.49, false},
        {rate("12.5"), 12.51, true},
        // The order's rate is not known: any positive rate.
        {std::nullopt, 1.0, true},
        {std::nullopt, 0.0, false},
        {std::nullopt, -2.0, false},
        {rate("3"), std::numeric_limits<double>::quiet_NaN(), false},
        {rate("3"), std::numeric_limits<double>::infinity(), false},
        {std::nullopt, std::numeric_limits<double>::infinity(), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The row index is printed on failure because the rows carry no names.
        EXPECT_EQ(isPegFeeRaise(cases[i].current, cases[i].newRate), cases[i].raise) << i;
    }
}

}  // namespace
}  // namespace corvanta::app::trading::test
