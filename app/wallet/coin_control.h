#pragma once
// Coin control: the ordered list of outputs the user chose to spend, with a hash set
// beside it so that membership tests and batch adds cost O(1) per output. The list never
// holds two equal outputs and never more than MAX_SELECTED_INPUTS.
//
// UI thread only. Variable time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/wallet/addresses.h"
#include "app/wallet/assets.h"

namespace corvanta::app::wallet {

/// Most outputs one selection holds (the dialog shows the count against it).
inline constexpr std::size_t MAX_SELECTED_INPUTS = 256;

class InputSelection {
public:
    /// Appends the output unless it is selected already or the selection is full. True
    /// when it was appended.
    bool addItem(const UtxosItem& item);
    /// Removes the output. True when it was selected.
    bool removeItem(const UtxosItem& item);
    /// Empties the selection. True when it held anything.
    bool removeAll();
    /// Appends, in order, each output not yet selected, until the selection is full: one
    /// change for the whole batch. The number appended.
    std::size_t addAllItems(std::span<const UtxosItem> items);
    /// Removes each listed output that is selected, as one change. The number removed.
    std::size_t removeAllItems(std::span<const UtxosItem> items);

    [[nodiscard]] std::size_t count() const { return m_items.size(); }
    [[nodiscard]] bool empty() const { return m_items.empty(); }
    [[nodiscard]] bool full() const { return m_items.size() >= MAX_SELECTED_INPUTS; }
    [[nodiscard]] const std::vector<UtxosItem>& items() const { return m_items; }
    [[nodiscard]] bool contains(const UtxosItem& item) const { return m_index.contains(item); }
    /// True when every listed output is selected (true for none).
    [[nodiscard]] bool containsAll(std::span<const UtxosItem> items) const;
    /// True when every output of every address is selected (true for a model without outputs).
    [[nodiscard]] bool containsModel(const AddressesModel& model) const;
    /// Sum of the selected outputs of the asset (saturating; 0 when none).
    [[nodiscard]] std::int64_t amountOfAsset(std::string_view assetId) const;

private:
    std::vector<UtxosItem> m_items;
    std::unordered_set<UtxosItem, UtxosItemHash> m_index;
};

/// The total of one asset of the selection.
struct SelectionTotal {
    std::string assetId;
    std::string amountText;  ///< with all the asset's decimals (8 when unknown), no sign forced
    std::string ticker;      ///< empty when unknown

    friend bool operator==(const SelectionTotal&, const SelectionTotal&) = default;
};

/// One total per asset, in the order each asset first occurs in the selection.
[[nodiscard]] std::vector<SelectionTotal> selectionTotals(const InputSelection& selection, const AssetUtils& assets);

/// The ids of `offered` that at least one selected input carries, in `offered`'s order;
/// `offered` itself while nothing is selected (an asset picker under coin control lists
/// only what the chosen inputs can pay).
[[nodiscard]] std::vector<std::string> assetsOfSelectedInputs(std::span<const std::string> offered,
                                                              const InputSelection& selection);

/// The addresses the dialog offers: those of `account` holding at least one output, in
/// merged order.
[[nodiscard]] AddressesModel inputsAddresses(const AddressesModel& merged, proto::Account account);

/// The collapsed rows of the dialog, by address-row hash: collapsing appends the hash,
/// expanding removes the first entry with it (a row is expanded unless listed).
void updateExpandedState(std::vector<std::size_t>& collapsed, std::size_t hash, bool expanded);
[[nodiscard]] bool isRowExpanded(const std::vector<std::size_t>& collapsed, std::size_t hash);

/// Adds b to a, held at the int64 bounds instead of wrapping.
[[nodiscard]] std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
/// a - b, held at the int64 bounds instead of wrapping.
[[nodiscard]] std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b);

}  // namespace corvanta::app::wallet
