/*
 * Keeps the reported balances as one ordered list of account-asset amounts and turns them into
 * totals, texts and money values. An update builds a new list, swaps it in and then rebuilds the
 * per-asset totals, so list and totals have to change together. The free functions keep no state:
 * they combine those totals with asset records, prices and, for a send, the selected inputs and
 * the outputs already entered. Integer sums stop at the int64 bounds, and money values stay
 * unrounded decimals until a text is made.
 */
#include "app/wallet/balances.h"

#include <algorithm>
#include <cmath>

#include "app/money/amount_text.h"
#include "app/money/fiat.h"

namespace corvanta::app::wallet {

namespace {

// A precision above 8 is read as 8 (12 gives 8). The test precedes the cast, so a large unsigned
// value cannot become a negative int.
int precisionOf(const proto::Asset& asset)
{
    return asset.precision() > 8U ? 8 : static_cast<int>(asset.precision());
}

std::string unitsText(std::int64_t amount, int precision)
{
    return money::amountToString({.amount = amount, .forceSign = false, .precision = precision,
                                  .trailingZeroes = true, .useNumberFormatter = false});
}

}  // namespace

void AssetBalances::add(const std::string& assetId, std::int64_t amount)
{
    // The size before the append is the position the new entry gets, which keeps index and list in
    // step. No entry is erased singly, so stored positions stay valid.
    const auto [slot, inserted] = m_index.try_emplace(assetId, m_entries.size());
    if (inserted) {
        m_entries.emplace_back(assetId, amount);
        return;
    }
    auto& sum = m_entries[slot->second].second;
    sum = saturatingAdd(sum, amount);
}

std::optional<std::int64_t> AssetBalances::find(std::string_view assetId) const
{
    // The index is keyed by std::string without a transparent hash, so the view needs a temporary
    // string for the look-up.
    const auto found = m_index.find(std::string{assetId});
    if (found == m_index.end()) return std::nullopt;
    return m_entries[found->second].second;
}

// Builds the whole new list before touching the stored one. With (REG, A) 5 and (AMP_, A) 2
// stored, a REG update of A 7, B 1, A 9 gives (AMP_, A) 2, (REG, A) 9, (REG, B) 1. An update
// without balances drops the account's entries.
bool BalanceStore::update(const proto::From_BalanceUpdate& update)
{
    const proto::Account account = update.account();
    std::vector<std::pair<AccountAsset, std::int64_t>> next;
    next.reserve(m_entries.size() + static_cast<std::size_t>(update.balances_size()));
    for (const auto& entry : m_entries) {
        if (entry.first.account != account) next.push_back(entry);
    }
    // The search below compares asset ids alone, so it must start after the kept entries; from the
    // front it would overwrite the other account's amount of the same asset.
    const std::size_t firstOfAccount = next.size();
    for (const auto& balance : update.balances()) {
        const auto same = std::find_if(next.begin() + static_cast<std::ptrdiff_t>(firstOfAccount), next.end(),
                                       [&](const auto& entry) { return entry.first.assetId == balance.asset_id(); });
        if (same != next.end()) {
            same->second = balance.amount();
        } else {
            next.emplace_back(AccountAsset{account, balance.asset_id()}, balance.amount());
        }
    }
    // Order counts in this comparison as well as amounts. Returning here leaves the totals alone,
    // and they still match the unchanged list.
    if (next == m_entries) return false;
    m_entries = std::move(next);
    rebuildTotals();
    return true;
}

bool BalanceStore::clear()
{
    if (m_entries.empty()) return false;
    m_entries.clear();
    m_totals = {};
    return true;
}

std::optional<std::int64_t> BalanceStore::find(const AccountAsset& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key) return entry.second;
    }
    return std::nullopt;
}

void BalanceStore::rebuildTotals()
{
    // Start from empty, because add() sums onto what is there and would count the earlier amounts
    // again. Walking the list also gives the totals their order.
    m_totals = {};
    for (const auto& [key, amount] : m_entries) m_totals.add(key.assetId, amount);
}

std::string assetBalanceString(const proto::Asset& asset, const AssetBalances& balances)
{
    return unitsText(balances.available(asset.asset_id()), precisionOf(asset));
}

// A known asset without a balance still gets its decimals, such as "0.00" at precision 2, while a
// missing or unknown id gives the bare "0".
std::string availableBalanceForAssetIdAsString(std::optional<std::string_view> assetId, const AssetMap& assets,
                                               const AssetBalances& balances)
{
    if (!assetId) return "0";
    const proto::Asset* asset = assets.find(*assetId);
    if (asset == nullptr) return "0";
    return assetBalanceString(*asset, balances);
}

std::int64_t outputsBalanceForAsset(const OutputsState& outputs, std::string_view assetId)
{
    const auto* receivers = receiversOf(outputs);
    if (receivers == nullptr) return 0;
    std::int64_t sum = 0;
    for (const auto& receiver : *receivers) {
        // A receiver without an asset is skipped, and one without an amount yet counts as 0.
        if (receiver.assetId && *receiver.assetId == assetId) sum = saturatingAdd(sum, receiver.satoshi.value_or(0));
    }
    return sum;
}

std::int64_t balanceWithInputsForAsset(std::string_view assetId, const AssetBalances& balances,
                                       const InputSelection& selection, const OutputsState& outputs)
{
    // Any selected input switches the source, even one of another asset: the spendable amount is
    // then 0 for an asset that no input carries. With 1000 in the wallet, 300 selected and 450 in
    // outputs, the result is -150.
    const std::int64_t spendable = selection.empty() ? balances.available(assetId) : selection.amountOfAsset(assetId);
    return saturatingSubtract(spendable, outputsBalanceForAsset(outputs, assetId));
}

std::string balanceStringWithInputsForAsset(std::string_view assetId, const AssetMap& assets,
                                            const AssetBalances& balances, const InputSelection& selection,
                                            const OutputsState& outputs)
{
    return unitsText(balanceWithInputsForAsset(assetId, balances, selection, outputs),
                     AssetUtils{assets}.precisionForAssetId(assetId));
}

money::Decimal assetBalanceDecimal(const proto::Asset& asset, const AssetBalances& balances)
{
    // When the units cannot be made into a decimal, the balance counts as zero.
    return money::Decimal::fromUnits(balances.available(asset.asset_id()), precisionOf(asset)).value_or(money::Decimal{});
}

std::optional<double> priceOf(const PortfolioPrices& prices, std::string_view assetId)
{
    const auto found = prices.find(std::string{assetId});
    if (found == prices.end()) return std::nullopt;
    return found->second;
}

money::Decimal assetBalanceInUsd(const proto::Asset& asset, const AssetBalances& balances,
                                 const PortfolioPrices& prices)
{
    return money::amountUsd(priceOf(prices, asset.asset_id()), assetBalanceDecimal(asset, balances));
}

money::Decimal assetBalanceInDefaultCurrency(const proto::Asset& asset, const AssetBalances& balances,
                                             const PortfolioPrices& prices, const money::Decimal& rateMultiplier)
{
    return money::valueInDefaultCurrency(assetBalanceDecimal(asset, balances), priceOf(prices, asset.asset_id()),
                                         rateMultiplier);
}

std::string assetBalanceInDefaultCurrencyString(const proto::Asset& asset, const AssetBalances& balances,
                                                const PortfolioPrices& prices, const money::Decimal& rateMultiplier)
{
    return money::fiatText(assetBalanceInDefaultCurrency(asset, balances, prices, rateMultiplier));
}

// Only assets in the given span count, so a balance of an unlisted asset is absent from each
// total. Both currencies are summed from the same balances in one pass.
PortfolioTotals portfolioTotals(std::span<const proto::Asset> assets, const AssetBalances& balances,
                                const PortfolioPrices& prices, const money::Decimal& rateMultiplier,
                                std::string_view liquidAssetId, const AssetUtils& assetUtils)
{
    std::vector<money::Decimal> usd;
    std::vector<money::Decimal> local;
    usd.reserve(assets.size());
    local.reserve(assets.size());
    for (const auto& asset : assets) {
        usd.push_back(assetBalanceInUsd(asset, balances, prices));
        local.push_back(assetBalanceInDefaultCurrency(asset, balances, prices, rateMultiplier));
    }
    PortfolioTotals totals;
    totals.usd = money::sumOf(usd);
    totals.defaultCurrency = money::sumOf(local);
    // Made from the unrounded sum, not from the row texts, so it can differ from the sum of the
    // rows as displayed.
    totals.defaultCurrencyText = money::fiatText(totals.defaultCurrency);
    // Converts the dollar sum back through the L-BTC price, so assets without a price add nothing
    // to this figure either.
    totals.lbtcText = money::lbtcTotalText(totals.usd, priceOf(prices, liquidAssetId),
                                           assetUtils.precisionForAssetId(liquidAssetId));
    return totals;
}

std::string sendAssetFor(std::string_view assetId, const AssetBalances& balances, std::string_view policyAssetId)
{
    const auto total = balances.find(assetId);
    // A total that is present but 0 is treated like a missing one. The fallback is returned
    // without looking at the policy asset's own balance.
    return total && *total != 0 ? std::string{assetId} : std::string{policyAssetId};
}

std::vector<std::string> sendableAssetIds(std::span<const proto::Asset> visible, const AssetBalances& balances,
                                          std::string_view policyAssetId)
{
    std::vector<std::string> ids;
    for (const auto& asset : visible) {
        // An asset stays when sendAssetFor returns its own id. The policy asset passes even at 0
        // because the fallback is itself; another asset at 0 maps to the policy id and drops out.
        // The policy asset has to be in the visible list to appear.
        if (sendAssetFor(asset.asset_id(), balances, policyAssetId) == asset.asset_id()) {
            ids.push_back(asset.asset_id());
        }
    }
    return ids;
}

}  // namespace corvanta::app::wallet
