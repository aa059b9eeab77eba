#pragma once
// Balances per account and asset exactly as the library last reported them, and every
// figure derived from them: totals per asset, the balance left for a send, and values in
// US dollars, the default currency and L-BTC. Fiat figures are exact decimals, rounded
// once when written (two rows of 0.004 read "0.00" each, their total "0.01").
//
// UI thread only. Variable time.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/money/decimal.h"
#include "app/wallet/assets.h"
#include "app/wallet/coin_control.h"
#include "app/wallet/outputs_file.h"

namespace corvanta::app::wallet {

/// USD price of one whole unit, by asset id (the library's latest answer).
using PortfolioPrices = std::unordered_map<std::string, double>;

/// Sum over the accounts per asset, in the order each asset first occurs.
class AssetBalances {
public:
    /// Adds to the asset's sum (saturating), appending the asset at its first use.
    void add(const std::string& assetId, std::int64_t amount);
    /// The sum, or none when no account reports the asset.
    [[nodiscard]] std::optional<std::int64_t> find(std::string_view assetId) const;
    /// The sum, 0 when none.
    [[nodiscard]] std::int64_t available(std::string_view assetId) const { return find(assetId).value_or(0); }
    [[nodiscard]] const std::vector<std::pair<std::string, std::int64_t>>& entries() const { return m_entries; }

    friend bool operator==(const AssetBalances& a, const AssetBalances& b) { return a.m_entries == b.m_entries; }

private:
    std::vector<std::pair<std::string, std::int64_t>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

/// Insertion-ordered map from account-asset pair to amount.
class BalanceStore {
public:
    /// Replaces every entry of the update's account by the update's balances (an asset
    /// listed twice keeps the last amount at its first position; the account's entries
    /// follow the other account's). True when the map changed.
    bool update(const proto::From_BalanceUpdate& update);
    /// Empties the store (wallet closed). True when it held anything.
    bool clear();

    [[nodiscard]] const std::vector<std::pair<AccountAsset, std::int64_t>>& entries() const { return m_entries; }
    /// The pair's amount, none when the library did not list it.
    [[nodiscard]] std::optional<std::int64_t> find(const AccountAsset& key) const;
    /// Totals per asset over both accounts.
    [[nodiscard]] const AssetBalances& assetBalance() const { return m_totals; }

private:
    void rebuildTotals();

    std::vector<std::pair<AccountAsset, std::int64_t>> m_entries;
    AssetBalances m_totals;
};

/// The asset's total with all its decimals ("0.00" for none at precision 2).
[[nodiscard]] std::string assetBalanceString(const proto::Asset& asset, const AssetBalances& balances);

/// "0" without an id or for an id the asset map does not know; otherwise the total with
/// that asset's decimals.
[[nodiscard]] std::string availableBalanceForAssetIdAsString(std::optional<std::string_view> assetId,
                                                             const AssetMap& assets, const AssetBalances& balances);

/// Sum of the outputs' amounts in the asset; 0 unless the outputs hold a non-empty list.
[[nodiscard]] std::int64_t outputsBalanceForAsset(const OutputsState& outputs, std::string_view assetId);

/// What is left of the asset for a send: the selected inputs of the asset when any input
/// is selected, else the wallet total, less what the outputs already send. May be negative.
[[nodiscard]] std::int64_t balanceWithInputsForAsset(std::string_view assetId, const AssetBalances& balances,
                                                     const InputSelection& selection, const OutputsState& outputs);

/// balanceWithInputsForAsset with the asset's decimals (8 for an unknown asset), "-"
/// before a negative amount.
[[nodiscard]] std::string balanceStringWithInputsForAsset(std::string_view assetId, const AssetMap& assets,
                                                          const AssetBalances& balances,
                                                          const InputSelection& selection,
                                                          const OutputsState& outputs);

/// The asset's total in whole units, exactly (its balance text read back).
[[nodiscard]] money::Decimal assetBalanceDecimal(const proto::Asset& asset, const AssetBalances& balances);

/// The price of an asset id, none without an entry.
[[nodiscard]] std::optional<double> priceOf(const PortfolioPrices& prices, std::string_view assetId);

/// Total times price, exact; 0 without a price (a price that is not a number counts as 0).
[[nodiscard]] money::Decimal assetBalanceInUsd(const proto::Asset& asset, const AssetBalances& balances,
                                               const PortfolioPrices& prices);
/// Total times price times the default rate, exact and unrounded; 0 without a price.
[[nodiscard]] money::Decimal assetBalanceInDefaultCurrency(const proto::Asset& asset, const AssetBalances& balances,
                                                           const PortfolioPrices& prices,
                                                           const money::Decimal& rateMultiplier);
/// The row figure: assetBalanceInDefaultCurrency with two decimals.
[[nodiscard]] std::string assetBalanceInDefaultCurrencyString(const proto::Asset& asset,
                                                              const AssetBalances& balances,
                                                              const PortfolioPrices& prices,
                                                              const money::Decimal& rateMultiplier);

/// The home screen's figures over the listed assets.
struct PortfolioTotals {
    money::Decimal usd;              ///< sum of assetBalanceInUsd
    money::Decimal defaultCurrency;  ///< sum of assetBalanceInDefaultCurrency, unrounded
    std::string defaultCurrencyText;  ///< that sum with two decimals, rounded once
    std::string lbtcText;            ///< the USD sum in L-BTC with L-BTC's decimals, or "0.0"
};

[[nodiscard]] PortfolioTotals portfolioTotals(std::span<const proto::Asset> assets, const AssetBalances& balances,
                                              const PortfolioPrices& prices, const money::Decimal& rateMultiplier,
                                              std::string_view liquidAssetId, const AssetUtils& assetUtils);

/// The asset a new send starts with: the given one when the wallet holds a non-zero total
/// of it, else the policy asset.
[[nodiscard]] std::string sendAssetFor(std::string_view assetId, const AssetBalances& balances,
                                       std::string_view policyAssetId);

/// The assets a send offers, in the order of `visible`: each the wallet holds a non-zero
/// total of (the rule of sendAssetFor), and the policy asset always.
[[nodiscard]] std::vector<std::string> sendableAssetIds(std::span<const proto::Asset> visible,
                                                        const AssetBalances& balances, std::string_view policyAssetId);

}  // namespace corvanta::app::wallet
