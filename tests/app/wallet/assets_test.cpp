// The asset store, the built-in assets and icons, the listed account-asset pairs and
// the conversion rates.

#include <gtest/gtest.h>

#include <QFile>

#include "app/wallet/accounts.h"
#include "app/wallet/assets.h"
#include "app/wallet/rates.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Checks the asset records and what is derived from them, with literal expected values and no
// running wallet. Most tests start from the map standardAssets() returns, add ASSET_X or ASSET_Y
// with the flags the case needs, and pass the map to free functions that answer with a value. The
// two ids carry no fixed meaning: each test gives them its own record. The account tests chain
// their calls, so the pairs found first feed the visible list, and that list feeds the AMP
// filters. The rates test likewise merges each answer into the result of the one before.
const std::string ASSET_X = assetIdOf('a');
const std::string ASSET_Y = assetIdOf('b');

TEST(AssetMap, AddsReplacesInPlaceAndIgnoresAnEqualRecord)
{
    // The fixture holds LBTC and then USDT, and its LBTC record equals the one added next, which
    // is why that call reports no change.
    AssetMap map = standardAssets();
    EXPECT_EQ(map.addAsset(LBTC, makeAsset(LBTC, "L-BTC", 8, "Liquid Bitcoin")), AssetMap::Change::none);
    // A different ticker alone makes the record count as changed, so the comparison covers more
    // than the id.
    EXPECT_EQ(map.addAsset(LBTC, makeAsset(LBTC, "LBTC", 8, "Liquid Bitcoin")), AssetMap::Change::replaced);
    EXPECT_EQ(map.ids(), (std::vector<std::string>{LBTC, USDT})) << "a replaced asset keeps its place";
    EXPECT_EQ(map.addAsset(ASSET_X, makeAsset(ASSET_X, "X", 0)), AssetMap::Change::appended);
    EXPECT_EQ(map.assets().back().ticker(), "X");
}

TEST(AssetUtils, PrecisionAndTickerWithTheirDefaults)
{
    AssetMap map = standardAssets();
    map.addAsset(ASSET_X, makeAsset(ASSET_X, "X", 0));
    // The precision is left unset, which protobuf reads as 0. A known asset must answer with that
    // 0; the default of 8 is for ids the map does not hold.
    proto::Asset unset;
    unset.set_asset_id(ASSET_Y);
    map.addAsset(ASSET_Y, unset);
    const AssetUtils utils{map};
    struct Case {
        std::optional<std::string_view> id;
        int precision;
    };
    // BITCOIN_ASSET_ID is not in this map either, so its 8 comes from the default, as for a
    // missing or unknown id. ASSET_X has an explicit 0 and ASSET_Y an unset one, and both give 0.
    const Case cases[] = {{std::nullopt, 8}, {"unknown", 8}, {BITCOIN_ASSET_ID, 8}, {USDT, 2},
                          {ASSET_X, 0},     {ASSET_Y, 0}};
    for (const auto& c : cases) EXPECT_EQ(utils.precisionForAssetId(c.id), c.precision);
    EXPECT_EQ(utils.tickerForAssetId(USDT), "USDt");
    EXPECT_EQ(utils.tickerForAssetId("unknown"), "");
}

// Covers the small builders and sets around the store: default pairs, the pair set, AMP ids, the
// special ids and the bitcoin record.
TEST(AssetStore, NewAssetsAddDefaultPairsAndAmpIdsStayUnique)
{
    proto::Asset both = makeAsset(ASSET_X, "X", 0);
    both.set_swap_market(true);
    both.set_amp_market(true);
    // One asset in both markets yields two pairs, the regular account first. The comparison is on
    // vectors, so the order is part of the rule.
    EXPECT_EQ(defaultPairsOfNewAsset(both),
              (std::vector<AccountAsset>{{proto::REG, ASSET_X}, {proto::AMP_, ASSET_X}}));
    EXPECT_TRUE(defaultPairsOfNewAsset(makeAsset(ASSET_Y, "Y", 0)).empty());

    AccountAssetSet set;
    EXPECT_TRUE(set.insert({proto::REG, LBTC}));
    // The return value tells whether the set grew, so a repeated pair gives false.
    EXPECT_FALSE(set.insert({proto::REG, LBTC}));
    EXPECT_EQ(toText(set.items()[0]), "AccountAsset(account: REG, assetId: " + LBTC + ")");

    std::vector<std::string> amp{ASSET_X};
    // ASSET_Y comes twice and ASSET_X is already held, so three incoming ids add just one. The
    // result is true because something was added, and the ids already there keep their place in
    // front.
    EXPECT_TRUE(insertAmpAssetIds(amp, std::vector<std::string>{ASSET_Y, ASSET_X, ASSET_Y}));
    EXPECT_EQ(amp, (std::vector<std::string>{ASSET_X, ASSET_Y}));
    // With nothing new to add the answer is false, which lets a caller tell that the list is
    // unchanged.
    EXPECT_FALSE(insertAmpAssetIds(amp, std::vector<std::string>{ASSET_X}));

    proto::From_EnvSettings env;
    env.set_policy_asset_id(LBTC);
    env.set_usdt_asset_id(USDT);
    env.set_eurx_asset_id(ASSET_Y);
    EXPECT_EQ(specialAssetIdsOf(env), (SpecialAssetIds{LBTC, USDT, ASSET_Y}));

    const proto::Asset btc = bitcoinAsset("icon");
    EXPECT_EQ(btc.asset_id(), BITCOIN_ASSET_ID);
    EXPECT_EQ(btc.name(), "Bitcoin");
    EXPECT_EQ(btc.ticker(), "BTC");
    EXPECT_EQ(btc.precision(), 8U);
}

TEST(AssetDetails, SwapOfferedByMarketAccountAndSpendableBalance)
{
    struct Case {
        const char* what;
        bool swapMarket;
        bool ampMarket;
        bool unregistered;
        bool isLiquid;
        std::int64_t available;
        bool offered;
    };
    // Each row isolates one reason. L-BTC is offered with all else false, and a swap market is
    // enough even for an unregistered asset. The AMP market and a positive balance count only for
    // a registered asset: 500 units of an unregistered one are not offered, while 1 unit of a
    // registered one is.
    const Case cases[] = {
        {"L-BTC always", false, false, false, true, 0, true},
        {"swap market, nothing to spend", true, false, true, false, 0, true},
        {"registered AMP asset with a zero balance", false, true, false, false, 0, true},
        {"registered asset with something to spend", false, false, false, false, 1, true},
        {"registered asset with nothing to spend", false, false, false, false, 0, false},
        {"unregistered asset with a balance and no market", false, false, true, false, 500, false},
        {"unregistered AMP asset", false, true, true, false, 0, false},
    };
    for (const Case& c : cases) {
        proto::Asset asset = makeAsset(ASSET_X, "X", 0);
        asset.set_swap_market(c.swapMarket);
        asset.set_amp_market(c.ampMarket);
        asset.set_unregistered(c.unregistered);
        EXPECT_EQ(assetSwapOffered(asset, c.isLiquid, c.available), c.offered) << c.what;
    }
}

TEST(BuiltinAssets, TheTokenIsShownAndWinsOverTheLibrarysRecord)
{
    // The lookup gives a null pointer for an absent id, so the test has to stop here before it
    // reads the fields.
    const proto::Asset* exo = builtinAssets().find(EXO_TOKEN_ASSET_ID);
    ASSERT_NE(exo, nullptr);
    EXPECT_EQ(exo->name(), "EXO Token");
    EXPECT_EQ(exo->ticker(), "");
    EXPECT_EQ(exo->precision(), 0U);
    EXPECT_TRUE(exo->amp_market());
    EXPECT_FALSE(exo->swap_market());
    EXPECT_TRUE(exo->icon().starts_with("iVBORw0KGgo")) << "a base64 PNG";

    AssetMap store = standardAssets();
    // The store has no record of the token yet, so this hit can only come from the built-in assets
    // that iconAssets joins to it.
    EXPECT_NE(iconAssets(store).find(EXO_TOKEN_ASSET_ID), nullptr) << "before the library announces it";
    const std::string exoId{EXO_TOKEN_ASSET_ID};
    // The store's record now differs in name, ticker and precision. Reading the built-in name
    // afterwards proves which of the two wins.
    store.addAsset(exoId, makeAsset(exoId, "EXO", 2));
    EXPECT_EQ(iconAssets(store).find(EXO_TOKEN_ASSET_ID)->name(), "EXO Token");
}

TEST(IconSource, EveryIdGetsASourceTheProviderAnswers)
{
    AssetMap store = standardAssets();
    proto::Asset withIcon = makeAsset(ASSET_X, "X", 0);
    withIcon.set_icon("iVBORw0KGgo=");
    store.addAsset(ASSET_X, withIcon);
    store.addAsset(ASSET_Y, makeAsset(ASSET_Y, "Y", 0));
    const std::string exoId{EXO_TOKEN_ASSET_ID};
    const std::string unknown(64, 'e');
    struct Case {
        const char* what;
        std::string id;
        std::string source;
    };
    // The source has three shapes: the bare prefix for an empty id, prefix and id when there is an
    // icon, and a "/help" ending when there is none. As the last two differ, an asset's source
    // changes once its icon arrives. The token's row has no "/help", since its built-in record
    // brings an icon.
    const Case cases[] = {
        {"no asset: the help outline", "", "image://asset/"},
        {"an asset with its icon", ASSET_X, "image://asset/" + ASSET_X},
        {"a known asset without an icon: the filled help icon, again once it has one", ASSET_Y,
         "image://asset/" + ASSET_Y + "/help"},
        {"an asset the wallet does not know", unknown, "image://asset/" + unknown + "/help"},
        {"the built-in token before the library names it", exoId, "image://asset/" + exoId},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assetIconSource(store, c.id), c.source) << c.what;
    }
    // The store's record of an asset reads the same, the built-in record winning.
    EXPECT_EQ(assetIconSource(withIcon), "image://asset/" + ASSET_X);
    EXPECT_EQ(assetIconSource(makeAsset(ASSET_Y, "Y", 0)), "image://asset/" + ASSET_Y + "/help");
    // This record has no icon of its own, so without the built-in one it would end in "/help" like
    // the line before.
    EXPECT_EQ(assetIconSource(makeAsset(exoId, "EXO", 2)), "image://asset/" + exoId);
}

// The policy asset shows the program's Liquid Bitcoin icon where the registry gave none
// (the library then sends its default coin); a registry icon, and every other asset's
// icon (the coin included), stay as they came.
TEST(PolicyIcon, TakesTheProgramsOwnOnlyWhereTheRegistryGaveNone)
{
    // The expected coin is encoded from the PNG file at run time, so the test needs that file on
    // disk. The asserts stop early because an empty coin would make the coin rows the same as the
    // rows without an icon.
    QFile file{QStringLiteral(CORVANTA_DEFAULT_ICON_PNG)};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string coin = file.readAll().toBase64().toStdString();
    ASSERT_FALSE(coin.empty());
    EXPECT_TRUE(isLibraryDefaultIcon(coin));
    EXPECT_FALSE(isLibraryDefaultIcon(""));
    // Dropping the last four characters removes one whole base64 group, so the text is still well
    // formed but shorter. A match on the beginning alone must not count as the default icon.
    EXPECT_FALSE(isLibraryDefaultIcon(coin.substr(0, coin.size() - 4)));
    const std::string policy = ASSET_X;
    const std::string own = "OWN=";
    const std::string registry = "iVBORw0KGgoREGISTRY=";
    struct Case {
        const char* what;
        std::string id;
        std::string icon;
        std::string ownIcon;
        std::string shown;
    };
    // The replacement needs three things together: the id is the policy asset's, the icon is empty
    // or the library's coin, and there is an own icon to give. The last four rows each break one
    // of them and expect the icon that came in.
    const Case cases[] = {
        {"policy asset, the library's coin", policy, coin, own, own},
        {"policy asset, no icon at all", policy, "", own, own},
        {"policy asset, the registry's icon", policy, registry, own, registry},
        {"another asset, the library's coin", ASSET_Y, coin, own, coin},
        {"another asset, no icon", ASSET_Y, "", own, ""},
        {"no icon of the program's to give", policy, coin, "", coin},
    };
    for (const Case& c : cases) {
        proto::Asset asset = makeAsset(c.id, "T", 8);
        asset.set_icon(c.icon);
        const proto::Asset shown = withOwnPolicyIcon(asset, policy, c.ownIcon);
        EXPECT_EQ(shown.icon(), c.shown) << c.what;
        // The ticker is compared too, to show that the other fields survive the change of icon.
        EXPECT_EQ(shown.ticker(), "T") << c.what;
    }
    // An empty policy id stands for one not known yet. The asset then matches nothing and keeps
    // its empty icon, although an own icon is on offer.
    EXPECT_EQ(withOwnPolicyIcon(makeAsset(policy, "T", 8), "", own).icon(), "") << "before the policy id is known";
}

TEST(IconCache, KeyedByTheFullAssetIdAndTheSizeInWholePixels)
{
    EXPECT_EQ(iconCacheKey(ASSET_X, 20, 20), ASSET_X + "_20x20");
    // A fractional size goes up here, 20.5 to 21, and is not cut to 20.
    EXPECT_EQ(iconCacheKey(ASSET_X, 20.5, 32), ASSET_X + "_21x32");
    // Two assets at one size and one asset at two sizes must not share a cached picture.
    EXPECT_NE(iconCacheKey(ASSET_X, 24, 24), iconCacheKey(ASSET_Y, 24, 24));
    EXPECT_NE(iconCacheKey(ASSET_X, 20, 20), iconCacheKey(ASSET_X, 32, 32));
}

// Follows one set of assets through the listing functions, from the pairs that may be shown to the
// ones that are.
TEST(Accounts, ListedPairsAndAssets)
{
    AssetMap assets = standardAssets();
    proto::Asset swapAlways = makeAsset(ASSET_X, "X", 0);
    swapAlways.set_swap_market(true);
    swapAlways.set_amp_market(true);
    swapAlways.set_always_show(true);
    assets.addAsset(ASSET_X, swapAlways);
    proto::Asset alwaysOnly = makeAsset(ASSET_Y, "Y", 0);
    alwaysOnly.set_always_show(true);
    assets.addAsset(ASSET_Y, alwaysOnly);

    // ASSET_X is both marked to be shown and present in the history, so it tests that a pair found
    // by two routes is listed once.
    const std::vector<AccountAsset> withTransactions{{proto::REG, USDT}, {proto::REG, ASSET_X}};
    const auto always = allAlwaysShowAccountAssets(LBTC, assets, withTransactions);
    // L-BTC leads with both accounts. ASSET_X follows with its regular pair only, even though it
    // is in the AMP market too. USDT comes last through its history. ASSET_Y is marked to be shown
    // but is in no market, so it gives no pair.
    EXPECT_EQ(always, (std::vector<AccountAsset>{{proto::REG, LBTC}, {proto::AMP_, LBTC}, {proto::REG, ASSET_X},
                                                 {proto::REG, USDT}}));

    // The regular L-BTC pair stays visible as a default without any balance, and the AMP pair
    // through its balance of 1, so the two reasons are tested apart.
    AccountAssetSet defaults;
    defaults.insert({proto::REG, LBTC});
    BalanceStore balances;
    proto::From_BalanceUpdate update;
    update.set_account(proto::AMP_);
    auto* amp = update.add_balances();
    amp->set_asset_id(LBTC);
    amp->set_amount(1);
    balances.update(update);
    const auto visible = allVisibleAccountAssets(always, defaults, balances);
    EXPECT_EQ(visible, (std::vector<AccountAsset>{{proto::REG, LBTC}, {proto::AMP_, LBTC}}))
        << "USDt has history only, X neither balance nor default";
    EXPECT_EQ(ampVisibleAccountAssets(visible), (std::vector<AccountAsset>{{proto::AMP_, LBTC}}));
    EXPECT_EQ(ampAssetIdsOf(ampVisibleAccountAssets(visible)), (std::vector<std::string>{LBTC}));

    std::vector<std::string> shown;
    for (const auto& asset : allVisibleAssets(LBTC, assets, balances.assetBalance())) shown.push_back(asset.asset_id());
    // This list is of assets, not pairs: ASSET_Y is in it because it is marked to be shown, though
    // it had no pair above.
    EXPECT_EQ(shown, (std::vector<std::string>{LBTC, ASSET_X, ASSET_Y}));
}

TEST(Accounts, DescriptorsAndReceiveAddressGroups)
{
    proto::From_Login_LoginInfo info;
    info.set_native_segwit_descriptor("ct(native)");
    info.set_nested_segwit_descriptor("");
    // One empty descriptor is enough to give no result; a half-filled pair is never returned.
    EXPECT_EQ(descriptorsOf(info), std::nullopt);
    info.set_nested_segwit_descriptor("ct(nested)");
    EXPECT_EQ(descriptorsOf(info), (WalletDescriptors{"ct(native)", "ct(nested)"}));

    // Groups have four characters and the last takes what is left: 13 characters give 4, 4, 4 and
    // 1. Eight divide evenly into two, with no empty group at the end.
    EXPECT_EQ(recvAddressList("abcdefghijklm"), (std::vector<std::string>{"abcd", "efgh", "ijkl", "m"}));
    EXPECT_EQ(recvAddressList("abcdefgh").size(), 2U);
    EXPECT_TRUE(recvAddressList("").empty());
}

// Builds the library's answer from name and rate pairs. A protobuf map keeps no order, so the
// order the test expects has to come from the merge.
proto::From_ConversionRates ratesAnswer(std::initializer_list<std::pair<const char*, double>> rates)
{
    proto::From_ConversionRates answer;
    for (const auto& [name, rate] : rates) (*answer.mutable_usd_conversion_rates())[name] = rate;
    return answer;
}

TEST(ConversionRates, MergedSortedAndNeverZero)
{
    RatesMerge merge = mergeConversionRates({}, ratesAnswer({{"USD", 1.0}, {"EUR", 0.9}}));
    ASSERT_TRUE(merge.rates);
    ConversionRates rates = *merge.rates;
    ASSERT_EQ(rates.size(), 2U);
    EXPECT_EQ(rates[0].name, "EUR");
    // The rate arrives as a double, yet its decimal text must be 0.9 and not the longer binary
    // expansion.
    EXPECT_EQ(rates[0].rate.toString(), "0.9");

    // The zero for EUR is refused with a warning and the old 0.9 stays. USD is missing from this
    // answer but is kept, so adding CHF makes three rates, sorted as CHF, EUR, USD.
    merge = mergeConversionRates(rates, ratesAnswer({{"EUR", 0.0}, {"CHF", 0.8}}));
    ASSERT_TRUE(merge.rates);
    EXPECT_EQ(merge.warnings, (std::vector<std::string>{"EUR conversion rate is zero!"}));
    rates = *merge.rates;
    ASSERT_EQ(rates.size(), 3U);
    EXPECT_EQ(rates[0].name, "CHF");
    EXPECT_EQ(rates[1].rate.toString(), "0.9");

    // An empty result means there is nothing to store; USD at 1.0 is already held.
    EXPECT_FALSE(mergeConversionRates(rates, ratesAnswer({{"USD", 1.0}})).rates) << "nothing changed";

    // Without a choice, or with one such as JPY that has no rate, USD is taken. An empty list
    // gives no rate at all, even for a named currency.
    EXPECT_EQ(defaultCurrencyTicker(defaultConversionRate(rates, std::nullopt)), "USD");
    EXPECT_EQ(defaultCurrencyTicker(defaultConversionRate(rates, std::string{"CHF"})), "CHF");
    EXPECT_EQ(defaultCurrencyTicker(defaultConversionRate(rates, std::string{"JPY"})), "USD");
    EXPECT_EQ(defaultConversionRate({}, std::string{"EUR"}), std::nullopt);
    // With no rate the multiplier is 1, so amounts pass through unchanged.
    EXPECT_EQ(defaultConversionRateMultiplier(std::nullopt), money::Decimal{1});
    EXPECT_EQ(defaultCurrencyTicker(std::nullopt), "");
}

}  // namespace
}  // namespace corvanta::app::wallet
