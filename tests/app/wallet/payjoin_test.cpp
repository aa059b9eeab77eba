// Which asset pays the network fee and whether it comes out of an output.

#include <gtest/gtest.h>

#include "app/wallet/payjoin.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks which assets may pay the network fee, which one is picked by default, and when the fee
// comes out of an output instead. The fixture fills an asset map, and `holdings` then turns
// balances into a list of visible holdings and derives the fee list from both. The tests pass that
// list, the balances and a set of outputs to the functions under test. Expectations depend on the
// most recent `holdings` call, so a test that changes the wallet has to clear the old state first.
const std::string PAYJOIN_X = assetIdOf('a');
const std::string PLAIN_Y = assetIdOf('b');
const std::string AMP_Z = assetIdOf('c');

class PayjoinTest : public ::testing::Test {
protected:
    PayjoinTest()
    {
        assets = standardAssets();
        proto::Asset usdt = makeAsset(USDT, "USDt", 2);
        usdt.set_payjoin(true);
        // USDT is added with the payjoin flag set, which the fee list test relies on when it
        // expects USDT among the payjoin assets.
        assets.addAsset(USDT, usdt);
        proto::Asset x = makeAsset(PAYJOIN_X, "X", 0);
        x.set_payjoin(true);
        assets.addAsset(PAYJOIN_X, x);
        // Y stays without the flag, so a test can hold or send an asset that must not enter the
        // fee list.
        assets.addAsset(PLAIN_Y, makeAsset(PLAIN_Y, "Y", 0));
        proto::Asset z = makeAsset(AMP_Z, "Z", 0);
        z.set_payjoin(true);
        assets.addAsset(AMP_Z, z);
    }

    // Feeds one balance update per account into the store, regular first, then rebuilds the fee
    // list. `visible` is appended to, never cleared here, so a second call in the same test would
    // also keep the earlier holdings.
    void holdings(Balances regular, Balances amp = {})
    {
        for (const auto& [account, list] : {std::pair{proto::REG, regular}, std::pair{proto::AMP_, amp}}) {
            proto::From_BalanceUpdate update;
            update.set_account(account);
            for (const auto& [asset, amount] : list) {
                auto* balance = update.add_balances();
                balance->set_asset_id(asset);
                balance->set_amount(amount);
                visible.push_back({account, asset});
            }
            balances.update(update);
        }
        // This has to follow the loop, because the fee list is a snapshot of `visible` at this
        // moment.
        feeAssets = payjoinFeeAssets(assets, LBTC, visible);
    }

    // Builds valid outputs with one regular-account row per pair, in the given order, so a row's
    // position can serve as the deduction index.
    static OutputsState sending(std::initializer_list<std::pair<std::string, std::int64_t>> outputs)
    {
        std::vector<OutputsReceiver> receivers;
        for (const auto& [asset, amount] : outputs) receivers.push_back({"lq1", asset, amount, std::nullopt, proto::REG});
        return OutputsData{"corvanta_app", "2", std::nullopt, receivers};
    }

    // An empty selection means the whole balance counts; passing a selection restricts the choice
    // to those inputs.
    std::optional<std::string> defaultFee(const OutputsState& outputs, const InputSelection& selection = {}) const
    {
        return defaultFeeAsset(feeAssets, LBTC, outputs, balances.assetBalance(), selection);
    }

    AssetMap assets;
    BalanceStore balances;
    std::vector<AccountAsset> visible;
    std::vector<proto::Asset> feeAssets;
};

std::vector<std::string> idsOf(const std::vector<proto::Asset>& list)
{
    std::vector<std::string> ids;
    for (const auto& asset : list) ids.push_back(asset.asset_id());
    return ids;
}

TEST_F(PayjoinTest, FeeListHoldsRegularPayjoinHoldingsThenLbtc)
{
    holdings({{USDT, 100}, {PAYJOIN_X, 5}, {PLAIN_Y, 5}}, {{AMP_Z, 5}});
    // The plain payjoin list ignores holdings and starts with L-BTC. The fee list below ends with
    // it, and includes it although the wallet holds none.
    EXPECT_EQ(idsOf(payjoinAssets(assets, LBTC)), (std::vector<std::string>{LBTC, USDT, PAYJOIN_X, AMP_Z}));
    EXPECT_EQ(idsOf(feeAssets), (std::vector<std::string>{USDT, PAYJOIN_X, LBTC}))
        << "an AMP holding never pays the fee";
    // L-BTC is not added from its id alone: with an empty asset map the list is empty.
    EXPECT_TRUE(payjoinFeeAssets(AssetMap{}, LBTC, visible).empty());
}

TEST_F(PayjoinTest, DefaultFeeAsset)
{
    holdings({{LBTC, 1000}, {USDT, 100}, {PAYJOIN_X, 5}});
    // L-BTC wins even though USDT is both sent and earlier in the fee list.
    EXPECT_EQ(defaultFee(sending({{USDT, 10}})), LBTC) << "L-BTC can pay";

    // Both stores must be emptied, or the 1000 L-BTC from the first case would still decide the
    // results below.
    balances = {};
    visible.clear();
    holdings({{USDT, 100}, {PAYJOIN_X, 5}});
    // X is sent and held, so it beats USDT, which comes first in the list.
    EXPECT_EQ(defaultFee(sending({{PAYJOIN_X, 1}})), PAYJOIN_X) << "the payjoin asset it sends";
    EXPECT_EQ(defaultFee(sending({{PLAIN_Y, 1}})), USDT) << "the first fee asset it holds";
    EXPECT_EQ(defaultFee(sending({{LBTC, 1}})), LBTC) << "it sends L-BTC";
    EXPECT_EQ(defaultFee(outputsError(OutputsErrorKind::requiredDataIsEmpty)), LBTC);

    InputSelection selection;
    // The wallet still holds 100 USDT, but the selected input carries only X, so the answer
    // changes from USDT to X.
    selection.addItem(UtxosItem{"t", 0, PAYJOIN_X, 2, false, true, proto::REG});
    EXPECT_EQ(defaultFee(sending({{PLAIN_Y, 1}}), selection), PAYJOIN_X) << "judged on the selected inputs";

    balances = {};
    visible.clear();
    holdings({{PLAIN_Y, 5}});
    EXPECT_EQ(defaultFee(sending({{PLAIN_Y, 1}})), LBTC) << "nothing else can pay";
    // An empty fee list yields no asset at all, not an L-BTC fallback.
    EXPECT_EQ(defaultFeeAsset({}, LBTC, sending({}), balances.assetBalance(), {}), std::nullopt);
}

TEST_F(PayjoinTest, AStillValidChoiceSurvivesARecomputation)
{
    holdings({{USDT, 100}, {PAYJOIN_X, 5}});
    const std::optional<std::string> fallback = LBTC;
    EXPECT_EQ(feeAssetAfterChange(USDT, feeAssets, fallback), USDT);
    EXPECT_EQ(feeAssetAfterChange(PLAIN_Y, feeAssets, fallback), LBTC) << "not in the fee list";
    EXPECT_EQ(feeAssetAfterChange(std::nullopt, feeAssets, fallback), LBTC);
    // Z carries the payjoin flag but is not held here, so it is no valid choice.
    EXPECT_FALSE(isFeeAssetChoice(feeAssets, AMP_Z));
}

TEST_F(PayjoinTest, DeductionDefaultsOnWhenAnOutputSendsTheWholeFeeAsset)
{
    holdings({{USDT, 100}, {PAYJOIN_X, 5}});
    const std::optional<std::string> usdt = USDT;
    const InputSelection none;
    EXPECT_TRUE(deductFeeFromOutputEnabled(sending({{USDT, 100}}), usdt, balances.assetBalance(), none));
    EXPECT_FALSE(deductFeeFromOutputEnabled(sending({{USDT, 100}}), std::nullopt, balances.assetBalance(), none));
    EXPECT_FALSE(deductFeeFromOutputEnabled(outputsError(OutputsErrorKind::assetNotFound), usdt,
                                            balances.assetBalance(), none));

    // Index 1 points at the USDT row, which sends 100 of 100 and leaves nothing for the fee. With
    // 99 sent, as in the next check, one unit remains and the default is off.
    EXPECT_TRUE(defaultDeductFeeFromOutput(sending({{PAYJOIN_X, 1}, {USDT, 100}}), 1, usdt, balances.assetBalance(), none));
    EXPECT_FALSE(defaultDeductFeeFromOutput(sending({{USDT, 99}}), 0, usdt, balances.assetBalance(), none))
        << "one unit less";
    EXPECT_FALSE(defaultDeductFeeFromOutput(sending({{USDT, 100}}), std::nullopt, usdt, balances.assetBalance(), none));
    // The list has one row, so index 3 must be answered with false, not used for access.
    EXPECT_FALSE(defaultDeductFeeFromOutput(sending({{USDT, 100}}), 3, usdt, balances.assetBalance(), none));
    // This row empties the X balance, but the fee is paid in USDT, so the sent asset must also
    // match the fee asset.
    EXPECT_FALSE(defaultDeductFeeFromOutput(sending({{PAYJOIN_X, 5}}), 0, usdt, balances.assetBalance(), none));
}

}  // namespace
}  // namespace corvanta::app::wallet
