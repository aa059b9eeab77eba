/*
 * Works out which asset can pay the fee of a send and whether the fee may come out of an output.
 * payjoinFeeAssets gives the choices, defaultFeeAsset picks one from the outputs and the spendable
 * amounts, and feeAssetAfterChange keeps a user's choice as long as it is among them. The two
 * deduct functions then take the asset chosen. Spendable amounts come from spendableOf throughout,
 * so a selection of inputs affects every decision alike. Nothing is cached, so results must be
 * computed again when outputs, balances or selection change.
 */
#include "app/wallet/payjoin.h"

#include <algorithm>
#include <unordered_set>

namespace corvanta::app::wallet {

namespace {

bool outputsSend(const std::vector<OutputsReceiver>& receivers, std::string_view assetId)
{
    // A receiver without an asset id matches nothing.
    return std::any_of(receivers.begin(), receivers.end(),
                       [&](const OutputsReceiver& receiver) { return receiver.assetId && *receiver.assetId == assetId; });
}

}  // namespace

std::vector<proto::Asset> payjoinAssets(const AssetMap& assets, std::string_view policyAssetId)
{
    std::vector<proto::Asset> list;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // assets() and ids() are read with the same index, so entry i of both must belong to the
        // same asset.
        const proto::Asset& asset = assets.assets()[i];
        if (asset.payjoin() || assets.ids()[i] == policyAssetId) list.push_back(asset);
    }
    return list;
}

std::vector<proto::Asset> payjoinFeeAssets(const AssetMap& assets, std::string_view policyAssetId,
                                           std::span<const AccountAsset> visibleAccountAssets)
{
    std::unordered_set<std::string_view> regular;
    for (const auto& pair : visibleAccountAssets) {
        if (pair.account == proto::REG) regular.insert(pair.assetId);
    }
    std::vector<proto::Asset> list;
    for (auto& asset : payjoinAssets(assets, policyAssetId)) {
        // The policy asset is left out here and appended below, so it appears once, comes last and
        // needs no visible regular account.
        if (asset.asset_id() != policyAssetId && regular.contains(asset.asset_id())) list.push_back(std::move(asset));
    }
    if (const proto::Asset* policy = assets.find(policyAssetId)) list.push_back(*policy);
    return list;
}

std::int64_t spendableOf(std::string_view assetId, const AssetBalances& balances, const InputSelection& selection)
{
    // A selection replaces the balance completely: an asset with a balance but no selected inputs
    // does not fall back to that balance.
    return selection.empty() ? balances.available(assetId) : selection.amountOfAsset(assetId);
}

bool liquidHaveBalance(std::string_view policyAssetId, const AssetBalances& balances, const InputSelection& selection)
{
    return spendableOf(policyAssetId, balances, selection) > 0;
}

std::optional<std::string> defaultFeeAsset(std::span<const proto::Asset> feeAssets, std::string_view policyAssetId,
                                           const OutputsState& outputs, const AssetBalances& balances,
                                           const InputSelection& selection)
{
    if (feeAssets.empty()) return std::nullopt;
    const std::string policy{policyAssetId};
    if (liquidHaveBalance(policyAssetId, balances, selection)) return policy;
    const auto* receivers = receiversOf(outputs);
    if (receivers == nullptr || outputsSend(*receivers, policyAssetId)) return policy;
    // An asset being sent comes before one that is merely held. With no policy balance, choices
    // [A, B, policy] and an output in B, the result is B even if A has a balance. In both loops
    // the first hit in list order wins.
    for (const auto& asset : feeAssets) {
        if (outputsSend(*receivers, asset.asset_id())) return asset.asset_id();
    }
    for (const auto& asset : feeAssets) {
        if (spendableOf(asset.asset_id(), balances, selection) > 0) return asset.asset_id();
    }
    return policy;
}

bool isFeeAssetChoice(std::span<const proto::Asset> feeAssets, std::string_view assetId)
{
    return std::any_of(feeAssets.begin(), feeAssets.end(),
                       [&](const proto::Asset& asset) { return asset.asset_id() == assetId; });
}

std::optional<std::string> feeAssetAfterChange(const std::optional<std::string>& userChoice,
                                               std::span<const proto::Asset> feeAssets,
                                               const std::optional<std::string>& defaultChoice)
{
    // A choice that has dropped out of the list gives way to the default.
    if (userChoice && isFeeAssetChoice(feeAssets, *userChoice)) return userChoice;
    return defaultChoice;
}

bool deductFeeFromOutputEnabled(const OutputsState& outputs, const std::optional<std::string>& feeAsset,
                                const AssetBalances& balances, const InputSelection& selection)
{
    return receiversOf(outputs) != nullptr && feeAsset && spendableOf(*feeAsset, balances, selection) > 0;
}

bool defaultDeductFeeFromOutput(const OutputsState& outputs, std::optional<std::size_t> deductIndex,
                                const std::optional<std::string>& feeAsset, const AssetBalances& balances,
                                const InputSelection& selection)
{
    const auto* receivers = receiversOf(outputs);
    // The index is checked here because operator[] below does not check it.
    if (receivers == nullptr || !deductIndex || *deductIndex >= receivers->size() || !feeAsset) return false;
    const OutputsReceiver& output = (*receivers)[*deductIndex];
    if (!output.assetId || *output.assetId != *feeAsset) return false;
    // True only when the output takes exactly the spendable amount: 1000 of 1000 matches, 999 of
    // 1000 does not.
    return output.satoshi.value_or(0) == spendableOf(*feeAsset, balances, selection);
}

}  // namespace corvanta::app::wallet
