/*
 * Maintains the chosen inputs as an ordered list plus a hash set of the same outputs, and derives
 * totals and filtered lists from them. Changes go through the set first, whose answer decides
 * whether the list is touched; the two must hold the same outputs after each call. The remaining
 * functions filter assets and addresses for display, track collapsed rows and supply the bounded
 * arithmetic used for amounts.
 */
#include "app/wallet/coin_control.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace corvanta::app::wallet {

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which bound was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // The sides are reversed here: subtracting a negative b overflows upwards, so 0 minus the
    // int64 minimum gives the maximum.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

bool InputSelection::addItem(const UtxosItem& item)
{
    if (full() || m_index.contains(item)) return false;
    m_index.insert(item);
    m_items.push_back(item);
    return true;
}

bool InputSelection::removeItem(const UtxosItem& item)
{
    // The set answers first, so an output that is not selected costs no walk through the list.
    if (m_index.erase(item) == 0) return false;
    std::erase(m_items, item);
    return true;
}

bool InputSelection::removeAll()
{
    if (m_items.empty()) return false;
    m_items.clear();
    m_index.clear();
    return true;
}

std::size_t InputSelection::addAllItems(std::span<const UtxosItem> items)
{
    std::size_t added = 0;
    for (const auto& item : items) {
        // Tested before the insert, so the set never gains an output that the list has no room
        // for. With 255 selected and three new outputs, one is added. A repeat within the batch
        // fails the insert and is not counted.
        if (full()) break;
        if (m_index.insert(item).second) {
            m_items.push_back(item);
            ++added;
        }
    }
    return added;
}

std::size_t InputSelection::removeAllItems(std::span<const UtxosItem> items)
{
    std::size_t removed = 0;
    for (const auto& item : items) removed += m_index.erase(item);
    // One pass over the list serves the whole batch: whatever the set no longer holds goes, and
    // the rest keeps its order.
    if (removed > 0) std::erase_if(m_items, [&](const UtxosItem& kept) { return !m_index.contains(kept); });
    return removed;
}

bool InputSelection::containsAll(std::span<const UtxosItem> items) const
{
    return std::all_of(items.begin(), items.end(), [&](const UtxosItem& item) { return m_index.contains(item); });
}

bool InputSelection::containsModel(const AddressesModel& model) const
{
    for (const auto& address : model) {
        if (!containsAll(address.utxos)) return false;
    }
    return true;
}

std::int64_t InputSelection::amountOfAsset(std::string_view assetId) const
{
    std::int64_t sum = 0;
    for (const auto& item : m_items) {
        if (item.assetId == assetId) sum = saturatingAdd(sum, item.amount);
    }
    return sum;
}

std::vector<SelectionTotal> selectionTotals(const InputSelection& selection, const AssetUtils& assets)
{
    // The hash map has no usable order, so first occurrences are noted here. Inputs of A 5, B 2, A
    // 3 give A 8, then B 2.
    std::vector<std::string> order;
    std::unordered_map<std::string, std::int64_t> sums;
    for (const auto& item : selection.items()) {
        auto [slot, inserted] = sums.try_emplace(item.assetId, 0);
        if (inserted) order.push_back(item.assetId);
        slot->second = saturatingAdd(slot->second, item.amount);
    }
    std::vector<SelectionTotal> totals;
    totals.reserve(order.size());
    for (const auto& assetId : order) {
        totals.push_back(SelectionTotal{assetId, utxoAmountText(sums[assetId], assets.precisionForAssetId(assetId)),
                                        assets.tickerForAssetId(assetId)});
    }
    return totals;
}

std::vector<std::string> assetsOfSelectedInputs(std::span<const std::string> offered, const InputSelection& selection)
{
    if (selection.empty()) {
        return {offered.begin(), offered.end()};
    }
    // These views point into the selection's own items, which stay unchanged while the set is in
    // use.
    std::unordered_set<std::string_view> carried;
    for (const auto& item : selection.items()) carried.insert(item.assetId);
    std::vector<std::string> kept;
    for (const auto& id : offered) {
        if (carried.contains(id)) kept.push_back(id);
    }
    return kept;
}

AddressesModel inputsAddresses(const AddressesModel& merged, proto::Account account)
{
    AddressesModel kept;
    for (const auto& item : merged) {
        if (item.account == account && !item.utxos.empty()) kept.push_back(item);
    }
    return kept;
}

// Expanding a hash that is not listed changes nothing, and an empty list means that every row is
// expanded.
void updateExpandedState(std::vector<std::size_t>& collapsed, std::size_t hash, bool expanded)
{
    if (expanded) {
        const auto found = std::find(collapsed.begin(), collapsed.end(), hash);
        if (found != collapsed.end()) collapsed.erase(found);
        return;
    }
    collapsed.push_back(hash);
}

bool isRowExpanded(const std::vector<std::size_t>& collapsed, std::size_t hash)
{
    return std::find(collapsed.begin(), collapsed.end(), hash) == collapsed.end();
}

}  // namespace corvanta::app::wallet
