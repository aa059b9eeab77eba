/*
 * Builds the wallet's lists by chaining small pure functions: candidate account-asset pairs are
 * collected without duplicates, narrowed to those worth showing, then narrowed again to the AMP
 * pairs and their ids. Each step keeps the order of its input, so the first step fixes the order
 * seen later. The asset list, the descriptor record and the address grouping stand apart from that
 * chain.
 */
#include "app/wallet/accounts.h"

#include <unordered_set>

namespace corvanta::app::wallet {

std::vector<AccountAsset> predefinedAccountAssets(std::string_view liquidAssetId)
{
    return {AccountAsset{proto::REG, std::string{liquidAssetId}}, AccountAsset{proto::AMP_, std::string{liquidAssetId}}};
}

std::vector<AccountAsset> allAlwaysShowAccountAssets(std::string_view liquidAssetId, const AssetMap& assets,
                                                     std::span<const AccountAsset> pairsWithTransactions)
{
    AccountAssetSet pairs;
    // Insertion order is display order and a repeated insert changes nothing, so the predefined
    // pairs stay in front even if the store or the history names them again.
    for (const auto& pair : predefinedAccountAssets(liquidAssetId)) pairs.insert(pair);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const proto::Asset& asset = assets.assets()[i];
        if (!asset.always_show()) continue;
        // The swap market wins: an asset with both markets gets just its REG pair here, and its
        // AMP_ pair can still come in through the transactions below.
        if (asset.swap_market()) {
            pairs.insert({proto::REG, assets.ids()[i]});
        } else if (asset.amp_market()) {
            pairs.insert({proto::AMP_, assets.ids()[i]});
        }
    }
    for (const auto& pair : pairsWithTransactions) pairs.insert(pair);
    return pairs.items();
}

std::vector<AccountAsset> allVisibleAccountAssets(std::span<const AccountAsset> alwaysShow,
                                                  const AccountAssetSet& defaultAccounts, const BalanceStore& balances)
{
    std::vector<AccountAsset> visible;
    for (const auto& pair : alwaysShow) {
        // A pair without a balance entry counts as 0, so it stays only if it is a default pair.
        if (defaultAccounts.contains(pair) || balances.find(pair).value_or(0) >= 1) visible.push_back(pair);
    }
    return visible;
}

std::vector<AccountAsset> ampVisibleAccountAssets(std::span<const AccountAsset> visible)
{
    std::vector<AccountAsset> amp;
    for (const auto& pair : visible) {
        if (pair.account == proto::AMP_) amp.push_back(pair);
    }
    return amp;
}

std::vector<std::string> ampAssetIdsOf(std::span<const AccountAsset> ampVisible)
{
    std::vector<std::string> ids;
    std::unordered_set<std::string> seen;
    for (const auto& pair : ampVisible) {
        // Testing the account again lets unfiltered lists in: (AMP_, x), (REG, y), (AMP_, x) gives
        // just x.
        if (pair.account == proto::AMP_ && seen.insert(pair.assetId).second) ids.push_back(pair.assetId);
    }
    return ids;
}

std::vector<proto::Asset> allVisibleAssets(std::string_view liquidAssetId, const AssetMap& assets,
                                           const AssetBalances& balances)
{
    std::vector<proto::Asset> visible;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string& id = assets.ids()[i];
        const proto::Asset& asset = assets.assets()[i];
        if (id == liquidAssetId || balances.available(id) >= 1 || asset.always_show()) visible.push_back(asset);
    }
    return visible;
}

std::optional<WalletDescriptors> descriptorsOf(const proto::From_Login_LoginInfo& info)
{
    if (info.native_segwit_descriptor().empty() || info.nested_segwit_descriptor().empty()) return std::nullopt;
    return WalletDescriptors{info.native_segwit_descriptor(), info.nested_segwit_descriptor()};
}

std::vector<std::string> recvAddressList(std::string_view address)
{
    std::vector<std::string> groups;
    // substr shortens the last group by itself: 10 characters give groups of 4, 4 and 2, and an
    // empty address gives no groups.
    for (std::size_t at = 0; at < address.size(); at += 4) groups.emplace_back(address.substr(at, 4));
    return groups;
}

}  // namespace corvanta::app::wallet
