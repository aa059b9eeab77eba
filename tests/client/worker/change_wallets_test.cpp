// Which assets' change the coin selection must send to the native wallet, whatever wallet
// the spent outputs came from.
#include <gtest/gtest.h>

#include "client/worker/send_requests.h"

namespace corvanta::client::worker {
namespace {

using common::utxo_select::WalletType;

api::AssetId id_of(char digit) { return api::AssetId::from_display_hex(std::string(64, digit)).value(); }

TEST(ForcedChangeWallets, PolicyAssetAndStablecoinsGoToTheNativeWallet)
{
    const liquid::AssetId policy = liquid::AssetId::from_display_hex(std::string(64, '0')).value();
    struct Case {
        char id;
        std::optional<api::MarketType> market_type;
        bool forced;
    };
    const Case cases[] = {
        {'1', api::MarketType::Stablecoin, true},
        {'2', api::MarketType::Amp, false},
        {'3', api::MarketType::Token, false},
        {'4', std::nullopt, false},  // an asset the server lists without a market
    };
    std::map<api::AssetId, api::server_api::Asset> assets;
    for (const auto& c : cases) {
        api::server_api::Asset asset;
        asset.asset_id = id_of(c.id);
        asset.market_type = c.market_type;
        assets.emplace(asset.asset_id, std::move(asset));
    }
    const auto forced = forced_change_wallets(policy, &assets);
    EXPECT_EQ(forced.at(policy), WalletType::Native);
    for (const auto& c : cases) {
        const liquid::AssetId asset = id_of(c.id);
        EXPECT_EQ(forced.contains(asset), c.forced) << c.id;
        if (c.forced) {
            EXPECT_EQ(forced.at(asset), WalletType::Native) << c.id;
        }
    }
    EXPECT_EQ(forced.size(), 2u);

    // Before any asset list is known only the policy asset is placed.
    const auto early = forced_change_wallets(policy, nullptr);
    EXPECT_EQ(early.size(), 1u);
    EXPECT_EQ(early.at(policy), WalletType::Native);
}

}  // namespace
}  // namespace corvanta::client::worker
