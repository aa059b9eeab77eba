// Balances per account and asset, what is left for a send, and the fiat totals.

#include <gtest/gtest.h>

#include "app/wallet/balances.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Drives a BalanceStore with hand-made updates and checks what is computed from its per-asset
// totals: texts, the amount left for a send, the assets offered and the fiat sums. An update
// covers one account, and the totals add the accounts together. Amounts are whole numbers in the
// asset's smallest unit until a text function applies the precision. The send tests also bring in
// selected inputs and an outputs state, which change the amount without touching the store.
const std::string ASSET_X = assetIdOf('a');

// Writes the pairs into the message in the order they are iterated, keeping zeros, so that the
// store alone decides what to do with them.
proto::From_BalanceUpdate balanceUpdate(proto::Account account, Balances balances)
{
    proto::From_BalanceUpdate update;
    update.set_account(account);
    for (const auto& [asset, amount] : balances) {
        auto* balance = update.add_balances();
        balance->set_asset_id(asset);
        balance->set_amount(amount);
    }
    return update;
}

// Exposes the summed entries as a vector, so comparing it checks their order as well as the
// amounts.
std::vector<std::pair<std::string, std::int64_t>> totals(const BalanceStore& store)
{
    return store.assetBalance().entries();
}

TEST(BalanceStore, EachUpdateReplacesOneAccountsBalances)
{
    BalanceStore store;
    EXPECT_TRUE(store.update(balanceUpdate(proto::REG, {{LBTC, 5}, {ASSET_X, 7}})));
    EXPECT_TRUE(store.update(balanceUpdate(proto::AMP_, {{ASSET_X, 3}})));
    // ASSET_X is held in both accounts, and 7 + 3 gives 10.
    EXPECT_EQ(totals(store), (std::vector<std::pair<std::string, std::int64_t>>{{LBTC, 5}, {ASSET_X, 10}}));

    // The new report leaves out ASSET_X, which removes the 7 of the regular account and leaves the
    // 3 of the AMP account. The entry order changes as well, with ASSET_X now ahead of L-BTC, so a
    // caller cannot count on a fixed order.
    EXPECT_TRUE(store.update(balanceUpdate(proto::REG, {{LBTC, 4}})));
    EXPECT_EQ(totals(store), (std::vector<std::pair<std::string, std::int64_t>>{{ASSET_X, 3}, {LBTC, 4}}));
    EXPECT_FALSE(store.update(balanceUpdate(proto::REG, {{LBTC, 4}}))) << "an equal report changes nothing";

    EXPECT_TRUE(store.update(balanceUpdate(proto::REG, {{LBTC, 1}, {USDT, 0}, {LBTC, 9}})));
    EXPECT_EQ(store.find({proto::REG, LBTC}), 9) << "a repeated asset keeps its last amount";
    EXPECT_EQ(store.find({proto::REG, USDT}), 0) << "a zero the library sends is an entry";

    // An empty report clears the account. The lookup then finds no entry, which is different from
    // the 0 found for USDT above.
    EXPECT_TRUE(store.update(balanceUpdate(proto::REG, {})));
    EXPECT_EQ(store.find({proto::REG, LBTC}), std::nullopt);
    EXPECT_EQ(totals(store), (std::vector<std::pair<std::string, std::int64_t>>{{ASSET_X, 3}}));
    EXPECT_EQ(store.assetBalance().available("never seen"), 0);
    // The AMP account still holds 3 units, so the first clear changes something and the second
    // does not.
    EXPECT_TRUE(store.clear());
    EXPECT_FALSE(store.clear());
}

TEST(BalanceTexts, TotalsWithTheAssetsDecimals)
{
    const AssetMap assets = standardAssets();
    BalanceStore store;
    // With 8 decimals 150000000 reads 1.50000000, and with 2 decimals -5 reads -0.05, so the sign
    // must survive when the whole part is zero.
    store.update(balanceUpdate(proto::REG, {{LBTC, 150000000}, {USDT, -5}}));
    EXPECT_EQ(assetBalanceString(*assets.find(LBTC), store.assetBalance()), "1.50000000");
    EXPECT_EQ(assetBalanceString(*assets.find(USDT), store.assetBalance()), "-0.05");
    // A missing or unknown id gives a bare "0" without decimals, unlike the padded text of a known
    // asset.
    EXPECT_EQ(availableBalanceForAssetIdAsString(std::nullopt, assets, store.assetBalance()), "0");
    EXPECT_EQ(availableBalanceForAssetIdAsString(ASSET_X, assets, store.assetBalance()), "0");
    EXPECT_EQ(availableBalanceForAssetIdAsString(LBTC, assets, store.assetBalance()), "1.50000000");
}

TEST(BalanceForSend, SelectedInputsAndOutputsFile)
{
    const AssetMap assets = standardAssets();
    BalanceStore store;
    store.update(balanceUpdate(proto::REG, {{ASSET_X, 100}}));
    InputSelection selection;
    selection.addItem(UtxosItem{"t1", 0, ASSET_X, 10, false, true, proto::REG});
    selection.addItem(UtxosItem{"t2", 1, ASSET_X, 20, false, true, proto::REG});
    // An input of another asset, whose 99 must not enter the sum for ASSET_X.
    selection.addItem(UtxosItem{"t3", 0, LBTC, 99, false, true, proto::REG});
    OutputsData data{"corvanta_app", "2", std::nullopt,
                     std::vector<OutputsReceiver>{{"a", ASSET_X, 25, std::nullopt, proto::REG}}};
    const OutputsState outputs = data;

    // Selected inputs take the place of the total: 10 + 20 less the 25 already in the outputs
    // leaves 5, whatever the wallet's 100.
    EXPECT_EQ(balanceWithInputsForAsset(ASSET_X, store.assetBalance(), selection, outputs), 5);
    // With nothing selected the whole balance counts, 100 - 25 = 75. An outputs state that holds
    // an error takes nothing off and leaves 100.
    EXPECT_EQ(balanceWithInputsForAsset(ASSET_X, store.assetBalance(), InputSelection{}, outputs), 75);
    EXPECT_EQ(balanceWithInputsForAsset(ASSET_X, store.assetBalance(), InputSelection{},
                                        outputsError(OutputsErrorKind::fileStructureError)),
              100);
    EXPECT_EQ(balanceStringWithInputsForAsset(ASSET_X, assets, store.assetBalance(), InputSelection{},
                                              OutputsState{OutputsData{"corvanta_app", "2", std::nullopt,
                                                                       std::vector<OutputsReceiver>{
                                                                           {"a", ASSET_X, 125, std::nullopt, std::nullopt}}}}),
              "-0.00000025")
        << "an unknown asset has 8 decimals and a shortfall reads negative";
    // The wanted asset is kept while it has a balance; USDT has none here, so the choice falls
    // back to the policy asset.
    EXPECT_EQ(sendAssetFor(ASSET_X, store.assetBalance(), LBTC), ASSET_X);
    EXPECT_EQ(sendAssetFor(USDT, store.assetBalance(), LBTC), LBTC);
}

TEST(BalanceForSend, OfferedAssetsAreHeldOnesAndThePolicyAsset)
{
    const std::string empty = assetIdOf('b');
    const std::vector<proto::Asset> visible{makeAsset(USDT, "USDt", 2), makeAsset(ASSET_X, "X", 0),
                                            makeAsset(empty, "E", 8), makeAsset(LBTC, "L-BTC", 8)};
    BalanceStore store;
    EXPECT_EQ(sendableAssetIds(visible, store.assetBalance(), LBTC), std::vector<std::string>{LBTC})
        << "an empty wallet still offers the policy asset";
    store.update(balanceUpdate(proto::REG, {{ASSET_X, 3}, {empty, 0}}));
    store.update(balanceUpdate(proto::AMP_, {{USDT, 100}}));
    // USDT is held only in the AMP account and still counts, as the totals span accounts. L-BTC
    // has no balance in either report and is offered all the same, in its visible place.
    EXPECT_EQ(sendableAssetIds(visible, store.assetBalance(), LBTC), (std::vector<std::string>{USDT, ASSET_X, LBTC}))
        << "the visible order; a zero total is not offered";
}

TEST(FiatTotals, RoundedOnceAndInLbtc)
{
    AssetMap assets = standardAssets();
    const std::string a = assetIdOf('a');
    const std::string b = assetIdOf('b');
    assets.addAsset(a, makeAsset(a, "A", 0));
    assets.addAsset(b, makeAsset(b, "B", 0));
    BalanceStore store;
    store.update(balanceUpdate(proto::REG, {{a, 1}, {b, 1}, {USDT, 100}}));
    const PortfolioPrices prices{{a, 0.004}, {b, 0.004}};
    const money::Decimal one{1};

    // One holding of 0.004 rounds to 0.00. Rounding each holding before adding would therefore
    // lose both, while the sum 0.008 gives 0.01.
    EXPECT_EQ(assetBalanceInDefaultCurrencyString(*assets.find(a), store.assetBalance(), prices, one), "0.00");
    // USDT is listed and held but has no price, so it adds nothing to the sums.
    const std::vector<proto::Asset> listed{*assets.find(a), *assets.find(b), *assets.find(USDT)};
    PortfolioTotals totals =
        portfolioTotals(listed, store.assetBalance(), prices, one, LBTC, AssetUtils{assets});
    EXPECT_EQ(totals.defaultCurrencyText, "0.01") << "0.004 + 0.004 rounds once";
    EXPECT_EQ(totals.lbtcText, "0.0") << "no L-BTC price";

    const PortfolioPrices withLbtc{{a, 100.0}, {b, 100.0}, {LBTC, 3.0}};
    // The L-BTC amount comes from the dollar sum, 200 / 3, and is cut, so it ends in 6 and not 7.
    // The rate of 0.9 applies only to the currency text, 200 * 0.9 = 180.00.
    totals = portfolioTotals(listed, store.assetBalance(), withLbtc, *money::Decimal::parse("0.9"), LBTC,
                             AssetUtils{assets});
    EXPECT_EQ(totals.lbtcText, "66.66666666") << "200 USD at 3 USD, cut after 8 decimals";
    EXPECT_EQ(totals.defaultCurrencyText, "180.00");
}

}  // namespace
}  // namespace corvanta::app::wallet
