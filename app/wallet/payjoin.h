#pragma once
// Which asset pays a payment's network fee (L-BTC, or another asset through the payjoin
// service) and whether the fee comes out of one output: the fee list, the defaults, and
// which user choices survive a recomputation.
//
// UI thread only. Variable time.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/wallet/assets.h"
#include "app/wallet/balances.h"
#include "app/wallet/coin_control.h"
#include "app/wallet/outputs_file.h"

namespace corvanta::app::wallet {

/// The store's assets, in order, that allow payjoin or are the policy asset.
[[nodiscard]] std::vector<proto::Asset> payjoinAssets(const AssetMap& assets, std::string_view policyAssetId);

/// The assets that may pay the fee: those of payjoinAssets other than the policy asset that
/// the wallet lists on the regular account, in order, then the policy asset when the store
/// knows it (so a non-empty list ends with it). AMP holdings never pay a payjoin fee.
[[nodiscard]] std::vector<proto::Asset> payjoinFeeAssets(const AssetMap& assets, std::string_view policyAssetId,
                                                         std::span<const AccountAsset> visibleAccountAssets);

/// What the wallet can spend of an asset: the selected inputs of it while inputs are
/// selected, else its total balance.
[[nodiscard]] std::int64_t spendableOf(std::string_view assetId, const AssetBalances& balances,
                                       const InputSelection& selection);

/// Whether L-BTC can pay the fee (spendable L-BTC above 0).
[[nodiscard]] bool liquidHaveBalance(std::string_view policyAssetId, const AssetBalances& balances,
                                     const InputSelection& selection);

/// The default fee asset's id; none for an empty fee list. L-BTC when it can pay, when
/// the outputs are an error or have no list, or when an output sends L-BTC; else the first
/// fee-list asset an output sends; else the first fee-list asset with a spendable amount;
/// else L-BTC.
[[nodiscard]] std::optional<std::string> defaultFeeAsset(std::span<const proto::Asset> feeAssets,
                                                         std::string_view policyAssetId, const OutputsState& outputs,
                                                         const AssetBalances& balances,
                                                         const InputSelection& selection);

/// The fee asset after an input changed: the user's choice while the fee list still holds
/// it, else the default. A balance change thus keeps a choice that is still possible.
[[nodiscard]] std::optional<std::string> feeAssetAfterChange(const std::optional<std::string>& userChoice,
                                                             std::span<const proto::Asset> feeAssets,
                                                             const std::optional<std::string>& defaultChoice);

/// Whether `assetId` may be chosen: the fee list holds it.
[[nodiscard]] bool isFeeAssetChoice(std::span<const proto::Asset> feeAssets, std::string_view assetId);

/// The deduct check box may change: the outputs hold a list, a fee asset is chosen and the
/// wallet can spend some of it.
[[nodiscard]] bool deductFeeFromOutputEnabled(const OutputsState& outputs, const std::optional<std::string>& feeAsset,
                                              const AssetBalances& balances, const InputSelection& selection);

/// The default deduction: on exactly when the chosen output sends the chosen fee asset and
/// its whole spendable amount. Off without a list, without a chosen output or fee asset.
[[nodiscard]] bool defaultDeductFeeFromOutput(const OutputsState& outputs, std::optional<std::size_t> deductIndex,
                                              const std::optional<std::string>& feeAsset,
                                              const AssetBalances& balances, const InputSelection& selection);

}  // namespace corvanta::app::wallet
