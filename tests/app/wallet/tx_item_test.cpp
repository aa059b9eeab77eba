// How one history entry reads: its kind, status, amounts, fees, price and peg texts.

#include <gtest/gtest.h>

#include "app/wallet/tx_item.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks how a wallet history entry is classified and turned into texts. Entries hold net balance
// changes per asset, or the two sides of a peg. `txType` derives the kind from the signs of the
// balances and the fee, and `TransItemHelper` combines an entry with a shared context to give
// status, amounts, prices and dates. The recurring question is whether the L-BTC balance is a real
// amount, the fee, or both, and the answer differs between sends and swaps.
const std::string ASSET_X = assetIdOf('a');
const std::string ASSET_Y = assetIdOf('b');
// The fee is part of the L-BTC balance change: sending 1000 appears as -(1000 + 250) = -1250.
constexpr std::int64_t FEE = 250;

// An L-BTC change equal to the fee does not count as something given. On its own it makes the
// entry internal, and next to a sent X it still leaves a plain send. One asset given and a
// different one received is a swap; mixes that fit neither pattern are unknown.
TEST(TxType, KindOfEachBalancePattern)
{
    struct Case {
        const char* what;
        proto::TransItem item;
        TxType expected;
    };
    const Case cases[] = {
        {"L-BTC paid out with its fee", makeTx("t", 0, {{LBTC, -(1000 + FEE)}}, FEE), TxType::sent},
        {"only the fee", makeTx("t", 0, {{LBTC, -FEE}}, FEE), TxType::internal},
        {"L-BTC given, X received", makeTx("t", 0, {{LBTC, -(500 + FEE)}, {ASSET_X, 7}}, FEE), TxType::swap},
        {"X received", makeTx("t", 0, {{ASSET_X, 7}}), TxType::received},
        {"one given, two received", makeTx("t", 0, {{LBTC, -5}, {ASSET_X, 7}, {ASSET_Y, 9}}), TxType::unknown},
        {"one asset both ways", makeTx("t", 0, {{ASSET_X, -5}, {ASSET_X, 7}}), TxType::unknown},
        {"no balance and no fee", makeTx("t", 0, {}), TxType::unknown},
        {"X sent, fee in L-BTC", makeTx("t", 0, {{LBTC, -FEE}, {ASSET_X, -500}}, FEE), TxType::sent},
        {"peg-in", makePeg("p", 0, true, "btc"), TxType::pegIn},
        {"peg-out", makePeg("p", 0, false, "lq"), TxType::pegOut},
        {"neither transaction nor peg", proto::TransItem{}, TxType::unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(txType(c.item, LBTC), c.expected) << c.what;
}

// Pins the fixed words and icon paths for the seven kinds, so a changed label or a renamed icon
// file has to be changed here as well.
TEST(TxType, NamesIconsAndSideLabels)
{
    struct Case {
        TxType type;
        const char* text;
        const char* name;
        const char* icon;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {TxType::received, "TxType.received", "Received", "assets/tx_icons/recv.svg", "From", "Received"},
        {TxType::sent, "TxType.sent", "Sent", "assets/tx_icons/sent.svg", "Sent", "To"},
        {TxType::swap, "TxType.swap", "Swap", "assets/tx_icons/swap.svg", "Sent", "Received"},
        {TxType::internal, "TxType.internal", "Internal", "assets/tx_icons/internal.svg", "Sent", "Received"},
        {TxType::unknown, "TxType.unknown", "Unknown", "assets/tx_icons/unknown.svg", "Sent", "Received"},
        {TxType::pegIn, "TxType.pegIn", "Peg-In", "assets/tx_icons/pegin.svg", "Received", "From"},
        {TxType::pegOut, "TxType.pegOut", "Peg-Out", "assets/tx_icons/pegout.svg", "To", "To"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toText(c.type), c.text);
        EXPECT_EQ(txTypeName(c.type), c.name);
        EXPECT_EQ(txImageAssetName(c.type), c.icon);
        EXPECT_EQ(txFromAction(c.type), c.from);
        EXPECT_EQ(txToAction(c.type), c.to);
    }
}

// The context points at the fixture's asset map, so assets added during a test are seen by later
// calls. The map is declared first and therefore outlives the context that refers to it.
class TransItemHelperTest : public ::testing::Test {
protected:
    AssetMap assets = standardAssets();
    TxContext context{LBTC, std::string{BITCOIN_ASSET_ID}, &assets, std::nullopt};
};

TEST_F(TransItemHelperTest, StatusTexts)
{
    struct Case {
        proto::TransItem item;
        TxStatus expected;
    };
    proto::TransItem confirmingPeg = makePeg("p", 0, true, "btc");
    // A peg with confirmation counts shows them, 3/102, instead of the "Initiated" that a peg
    // without counts or a received txid gets.
    confirmingPeg.mutable_confs()->set_count(3);
    confirmingPeg.mutable_confs()->set_total(102);
    // An empty received txid is treated like a missing one, so the peg is not shown as complete.
    // The order matters too, because the translation check below picks the second case by index.
    const Case cases[] = {
        {makeTx("t", 0, {{LBTC, 5}}, 0, std::pair{0U, 2U}), {false, "Unconfirmed 0/2"}},
        {makeTx("t", 0, {{LBTC, 5}}, 0, std::pair{1U, 2U}), {false, "Unconfirmed 1/2"}},
        {makeTx("t", 0, {{LBTC, 5}}), {true, "Confirmed 2/2"}},
        {makePeg("p", 0, true, "btc"), {false, "Initiated"}},
        {makePeg("p", 0, true, "btc", std::string{}), {false, "Initiated"}},
        {makePeg("p", 0, true, "btc", std::string{"lq"}), {true, "Complete"}},
        {confirmingPeg, {false, "Unconfirmed 3/102"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TransItemHelper(c.item, context).txStatus(), c.expected);

    // Only the word goes through the translation; the counts are added afterwards, so translators
    // need no entry for each pair of numbers.
    const Translate french = [](std::string_view key) { return key == "Unconfirmed" ? "Non confirmé" : std::string{key}; };
    EXPECT_EQ(TransItemHelper(cases[1].item, context).txStatus(french).text, "Non confirmé 1/2");
}

TEST_F(TransItemHelperTest, SentAndReceivedBalances)
{
    const auto sent = makeTx("t", 0, {{LBTC, -(1000 + FEE)}}, FEE);
    TransItemHelper helper{sent, context};
    // The fee is taken off: 1250 - 250 = 1000.
    EXPECT_EQ(helper.sentBalance(), (TxBalance{LBTC, 1000}));
    EXPECT_EQ(helper.recvBalance(), TxBalance{});
    EXPECT_EQ(helper.txSendBalance(), "-0.00001000 L-BTC");
    // The pair holds the received side first and the given side second, so a plain send leaves the
    // first text empty.
    EXPECT_EQ(helper.txSwapBalancesString(), (std::pair<std::string, std::string>{"", "-0.00001000 L-BTC"}));

    const auto sentX = makeTx("t", 0, {{LBTC, -FEE}, {ASSET_X, -500}}, FEE);
    // The L-BTC balance equals the fee and is skipped, which leaves X as the sent asset.
    EXPECT_EQ(TransItemHelper(sentX, context).sentBalance(), (TxBalance{ASSET_X, 500}));

    const auto swap = makeTx("t", 0, {{LBTC, -(5000 + FEE)}, {USDT, 2500}}, FEE);
    TransItemHelper swapHelper{swap, context};
    // Unlike a send, nothing is subtracted here: 5000 + 250 stays 5250, and the texts below show
    // the same figure.
    EXPECT_EQ(swapHelper.sentBalance(), (TxBalance{LBTC, 5000 + FEE})) << "a swap's given L-BTC includes the fee";
    EXPECT_EQ(swapHelper.recvBalance(), (TxBalance{USDT, 2500}));
    EXPECT_EQ(swapHelper.txSwapBalancesString(),
              (std::pair<std::string, std::string>{"+25.00 USDt", "-0.00005250 L-BTC"}));
    EXPECT_EQ(swapHelper.swapReceivedAmount(), (AssetAmountText{"+25.00", USDT, "USDt"}));
    EXPECT_EQ(swapHelper.swapDeliveredAmount(), (AssetAmountText{"-0.00005250", LBTC, "L-BTC"}));

    const auto pegIn = makePeg("p", 0, true, "btc", std::nullopt, 100000, 99900);
    TransItemHelper pegHelper{pegIn, context};
    // A peg-in gives Bitcoin and receives L-BTC, so the two sides carry different asset ids
    // although neither comes from a balance row.
    EXPECT_EQ(pegHelper.sentBalance(), (TxBalance{std::string{BITCOIN_ASSET_ID}, 100000}));
    EXPECT_EQ(pegHelper.recvBalance(), (TxBalance{LBTC, 99900}));
    EXPECT_EQ(pegHelper.txPegInBalance(), (AssetAmountText{"+0.00099900 L-BTC", LBTC, "L-BTC"}));
    // The amount still gets 8 decimals, but the ticker after the space is missing.
    EXPECT_EQ(pegHelper.txPegOutBalance().amount, "-0.00100000 ") << "Bitcoin is not in this asset map";
}

TEST_F(TransItemHelperTest, FeesBalancesAndSeveralOutputs)
{
    const auto sentTwo = makeTx("t", 0, {{LBTC, -(1000 + FEE)}, {ASSET_X, -3}}, FEE);
    TransItemHelper helper{sentTwo, context};
    // The fee is shown as a negative amount; an entry without a fee gives a plain zero with no
    // sign, as checked below.
    EXPECT_EQ(helper.networkFee(), (AssetAmountText{"-0.00000250", LBTC, "L-BTC"}));
    EXPECT_TRUE(helper.sentMultipleOutputs()) << "L-BTC beyond the fee and X both left the wallet";
    const auto sentOne = makeTx("t", 0, {{LBTC, -FEE}, {ASSET_X, -3}}, FEE);
    EXPECT_FALSE(TransItemHelper(sentOne, context).sentMultipleOutputs()) << "the fee balance does not count";
    EXPECT_EQ(helper.balances(false),
              (std::vector<AssetAmountText>{{"-0.00001250", LBTC, "L-BTC"}, {"-0.00000003", ASSET_X, "???"}}));

    const auto twoRecipients = makeTx("t", 0, {{LBTC, -FEE}, {ASSET_X, -3}, {USDT, -100}}, FEE);
    TransItemHelper two{twoRecipients, context};
    EXPECT_TRUE(two.sentMultipleOutputs());
    // The entry has three rows, one of them the fee; with `true` two remain.
    EXPECT_EQ(two.balances(true).size(), 2U);

    const auto noFee = makeTx("t", 0, {{LBTC, 5}});
    EXPECT_EQ(TransItemHelper(noFee, context).networkFee().amount, "0.00000000");

    // Four receipts name the first three tickers in the order of the entry, not sorted, followed
    // by dots. The flag in the pair tells the caller that this is a list of tickers and not an
    // amount.
    const auto fourReceived = makeTx("t", 0, {{ASSET_Y, 4}, {LBTC, 1}, {USDT, 2}, {ASSET_X, 3}});
    assets.addAsset(ASSET_X, makeAsset(ASSET_X, "XX", 0));
    assets.addAsset(ASSET_Y, makeAsset(ASSET_Y, "YY", 0));
    TransItemHelper four{fourReceived, context};
    EXPECT_TRUE(four.recvMultipleOutputs());
    EXPECT_EQ(four.txReceivedBalance(), (std::pair<bool, std::string>{true, "YY, L-BTC, USDt..."}));

    const auto oneReceived = makeTx("t", 0, {{LBTC, 1000000}});
    EXPECT_EQ(TransItemHelper(oneReceived, context).txReceivedBalance(),
              (std::pair<bool, std::string>{false, "+0.01000000 L-BTC"}));

    // Neither asset has a ticker to list, so a fixed text takes the place of the names.
    const auto unknownTwo = makeTx("t", 0, {{assetIdOf('c'), 1}, {assetIdOf('d'), 2}});
    EXPECT_EQ(TransItemHelper(unknownTwo, context).txReceivedBalance().second, MULTIPLE_OUTPUTS_TEXT);
}

TEST_F(TransItemHelperTest, PegTexts)
{
    struct Case {
        std::int64_t sent;
        std::int64_t received;
        const char* rate;
    };
    // The rate is received divided by sent: 99900 / 100000 is 99.90%, and 2 / 3 rounds to 66.67%.
    // A zero on either side gives 0.00%, which also keeps a sent amount of zero from being divided
    // by.
    const Case cases[] = {{100000, 99900, "99.90%"}, {0, 5, "0.00%"}, {5, 0, "0.00%"}, {3, 2, "66.67%"}};
    for (const auto& c : cases) {
        const auto peg = makePeg("p", 0, true, "btc", std::nullopt, c.sent, c.received);
        EXPECT_EQ(TransItemHelper(peg, context).txPegInConversionRate(), c.rate);
    }
    const auto peg = makePeg("p", 0, false, "lqsend", std::string{"btcrecv"});
    TransItemHelper helper{peg, context};
    EXPECT_EQ(helper.txPegInAddress(), "bc1send");
    EXPECT_EQ(helper.txPegOutAddress(), "lq1recv");
    // For this peg `txId` reports the received side's transaction, while `detailsTxid` reports the
    // sending one.
    EXPECT_EQ(helper.txId(), (TransItemHelper::TxId{false, "btcrecv", true}));
    EXPECT_EQ(helper.detailsTxid(), "lqsend");
    EXPECT_EQ(helper.selectedFeeRate(), std::nullopt);

    // The fee is set after the helper was created, and the helper must still see it. It therefore
    // has to read the context when called; a copy taken in the constructor would fail the next two
    // checks.
    context.pegFee = PegOrderFeeData{*money::Decimal::parse("2.50"), 1234};
    // The rate is printed without the trailing zero of 2.50.
    EXPECT_EQ(helper.selectedFeeRate(), "2.5");
    EXPECT_EQ(helper.bitcoinNetworkFee(), "1234");

    const auto tx = makeTx("abc", 0, {{LBTC, 1}});
    TransItemHelper txHelper{tx, context};
    EXPECT_EQ(txHelper.txPegInAddress(), "");
    EXPECT_EQ(txHelper.txId(), (TransItemHelper::TxId{true, "abc", false}));
}

// Here the Bitcoin side does get a ticker although the asset map lacks it, so these texts do not
// depend on the map as `txPegOutBalance` does.
TEST_F(TransItemHelperTest, PegViewTextsNameTheSidesTickers)
{
    const auto pegIn = makePeg("p", 0, true, "btc", std::nullopt, 100000, 99900);
    EXPECT_EQ(TransItemHelper(pegIn, context).pegTexts(),
              (TransItemHelper::PegTexts{"0.00100000 BTC", "0.00099900 L-BTC", "1 BTC = 99.90% L-BTC"}));
    // The Bitcoin fee of a peg-out comes off what it pays out.
    const auto pegOut = makePeg("p", 0, false, "lq", std::nullopt, 250000000, 249000000);
    // 249000000 / 250000000 gives 99.60%. The "- txFee" ending is present for a peg-out and absent
    // for the peg-in above.
    EXPECT_EQ(TransItemHelper(pegOut, context).pegTexts(),
              (TransItemHelper::PegTexts{"2.50000000 L-BTC", "2.49000000 BTC - txFee", "1 L-BTC = 99.60% BTC"}));
    const auto unpaid = makePeg("p", 0, true, "btc", std::nullopt, 0, 0);
    EXPECT_EQ(TransItemHelper(unpaid, context).pegTexts()->conversionRate, "1 BTC = 0.00% L-BTC");
    // An entry that is a transaction has no peg texts, so callers must test the optional before
    // using it.
    EXPECT_EQ(TransItemHelper(makeTx("t", 0, {{LBTC, 1}}), context).pegTexts(), std::nullopt);
}

TEST_F(TransItemHelperTest, RawBalancesKeepTheirOwnSign)
{
    // The rows of an entry of unknown kind: no "+" is added, "-" stays, an unknown asset
    // reads "???".
    const auto unknown = makeTx("t", 0, {{LBTC, -50000000}, {USDT, 150}, {ASSET_X, -7}, {ASSET_X, 2}}, FEE);
    // The two X rows stay apart and are not netted to -5, and the L-BTC row keeps its full amount
    // although the entry has a fee.
    EXPECT_EQ(TransItemHelper(unknown, context).txBalances(),
              (std::vector<AssetAmountText>{{"-0.50000000", LBTC, "L-BTC"},
                                            {"1.50", USDT, "USDt"},
                                            {"-0.00000007", ASSET_X, "???"},
                                            {"0.00000002", ASSET_X, "???"}}));
    EXPECT_TRUE(TransItemHelper(makePeg("p", 0, true, "btc"), context).txBalances().empty());
}

// The given 100000250 less the fee of 250 is exactly 1 L-BTC, and 3850000 at 2 decimals is
// 38500.00. Leaving the fee in would give about 38499.90. This differs from `sentBalance`, which
// keeps the fee in a swap's given amount.
TEST_F(TransItemHelperTest, SwapPriceTakesTheFeeOffTheGivenLbtc)
{
    const auto swap = makeTx("t", 0, {{LBTC, -(100000000 + FEE)}, {USDT, 3850000}}, FEE);
    TransItemHelper helper{swap, context};
    EXPECT_EQ(helper.txTargetPrice(), "1 L-BTC = 38 500.00 USDt");
    const auto sent = makeTx("t", 0, {{LBTC, -(1000 + FEE)}}, FEE);
    // Without two sides there is no price, so a plain send gives an empty text.
    EXPECT_EQ(TransItemHelper(sent, context).txTargetPrice(), "");
}

TEST_F(TransItemHelperTest, DateInTheLocalesPattern)
{
    // Timestamps are in milliseconds, and the expected 22:13 is the UTC time of this one;
    // conversion in another zone would show a different hour.
    const auto tx = makeTx("t", 1'700'000'000'000, {{LBTC, 1}});
    EXPECT_EQ(TransItemHelper(tx, context).txDateTimeStr(QLocale{QLocale::English, QLocale::UnitedStates}),
              "Nov 14, 2023 at 22:13");
}

// Dates take the language's names but keep the digits 0-9: Arabic's own digits between
// its right-to-left words come out reordered, and the export must stay readable.
TEST_F(TransItemHelperTest, DatesKeepTheirDigitsInEveryLanguage)
{
    constexpr std::int64_t at = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
    for (const char* language : {"ar", "ur", "ru", "zh", "sv", "en"}) {
        const QLocale locale{QString::fromLatin1(language)};
        // This pattern contains no names, so the result must be identical in all the languages
        // listed.
        EXPECT_EQ(formatLocalTime(at, "yyyy-MM-dd HH:mm:ss", locale), "2023-11-14 22:13:20") << language;
        // The expected month name is taken from the same locale, so the test follows Qt's language
        // data, while the day and year are fixed as 0-9 digits. Months count from 1, so 11 is
        // November.
        const std::string month = locale.monthName(11, QLocale::ShortFormat).toStdString();
        EXPECT_EQ(formatLocalTime(at, "MMM d, yyyy", locale), month + " 14, 2023") << language;
    }
}

}  // namespace
}  // namespace corvanta::app::wallet
