#pragma once
// Which account-asset pairs and which assets the wallet lists, from the asset store, the
// balances and the transaction history; and the record of the wallet's two descriptors.
//
// UI thread only. Variable time.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/wallet/assets.h"
#include "app/wallet/balances.h"

namespace corvanta::app::wallet {

/// (REG, L-BTC) then (AMP_, L-BTC).
[[nodiscard]] std::vector<AccountAsset> predefinedAccountAssets(std::string_view liquidAssetId);

/// Every pair that may be listed: the predefined pairs; then per asset in store order
/// (REG, id) when it has a swap market and is always shown, else (AMP_, id) when it has an
/// AMP market and is always shown; then the pairs that have transactions. Each once.
[[nodiscard]] std::vector<AccountAsset> allAlwaysShowAccountAssets(std::string_view liquidAssetId,
                                                                   const AssetMap& assets,
                                                                   std::span<const AccountAsset> pairsWithTransactions);

/// The pairs of allAlwaysShowAccountAssets that are default pairs or hold at least 1 unit.
[[nodiscard]] std::vector<AccountAsset> allVisibleAccountAssets(std::span<const AccountAsset> alwaysShow,
                                                                const AccountAssetSet& defaultAccounts,
                                                                const BalanceStore& balances);

/// The listed pairs of the AMP account, in order.
[[nodiscard]] std::vector<AccountAsset> ampVisibleAccountAssets(std::span<const AccountAsset> visible);

/// The asset ids of the AMP pairs, in order (the AMP asset ids' starting value).
[[nodiscard]] std::vector<std::string> ampAssetIdsOf(std::span<const AccountAsset> ampVisible);

/// The assets the lists show, in store order: L-BTC, any asset with a total of at least
/// 1 unit over both accounts, and any asset marked always-shown.
[[nodiscard]] std::vector<proto::Asset> allVisibleAssets(std::string_view liquidAssetId, const AssetMap& assets,
                                                         const AssetBalances& balances);

/// The wallet's output descriptors, exactly as the library sent them.
struct WalletDescriptors {
    std::string nativeSegwit;
    std::string nestedSegwit;
    friend bool operator==(const WalletDescriptors&, const WalletDescriptors&) = default;
};

/// The descriptors of a successful login, none unless both texts are non-empty.
[[nodiscard]] std::optional<WalletDescriptors> descriptorsOf(const proto::From_Login_LoginInfo& info);

/// The receive address cut into groups of four characters (the last holds the rest).
[[nodiscard]] std::vector<std::string> recvAddressList(std::string_view address);

}  // namespace corvanta::app::wallet
