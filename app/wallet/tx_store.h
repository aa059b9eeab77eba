#pragma once
// The wallet's history: wallet transactions and pegs, keyed by `TransItem.id` (two pegs
// that lack a wallet transaction have distinct ids, so neither hides the other), kept
// sorted newest first so that a list model can apply each event as a few row changes
// instead of copying and re-sorting the history.
//
// The shown list (the history) holds every peg and every wallet transaction that no peg
// claims: a transaction whose id is a peg's sending or receiving id is shown only as the
// peg. Per asset, a list holds every wallet transaction with a balance in the asset and,
// under L-BTC, every peg; these feed the asset pages and the listed account-asset pairs.
//
// Order: `createdAt` descending, then id ascending, so equal times have a fixed order.
// Costs: a removal or a changed entry is O(log n) to find the row plus the move of the
// row array (a memmove of pointers), per list it touches. The new entries of one upsert
// are filed together (one sort, one merge per list), so a whole-history load is
// O(n log n) and its new rows come out as insertions at ascending final rows.
//
// UI thread only. Variable time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/messages/message_glue.h"

namespace corvanta::app::wallet {

/// One change of one list, in the order a list model applies them.
struct RowChange {
    enum class Kind {
        inserted,  ///< a row appeared at `row`
        removed,   ///< the row at `row` went away
        changed,   ///< the row at `row` holds a new item at the same place
        moved,     ///< the row at `row` went to `toRow` (its index once moved) with a new item
    };
    Kind kind = Kind::changed;
    std::size_t row = 0;
    std::size_t toRow = 0;

    friend bool operator==(const RowChange&, const RowChange&) = default;
};

/// The changes of one call: to the shown history and to each asset's list.
struct StoreChanges {
    std::vector<RowChange> history;
    struct AssetChange {
        std::string assetId;
        RowChange change;
        friend bool operator==(const AssetChange&, const AssetChange&) = default;
    };
    std::vector<AssetChange> assets;
    /// Asset lists that appeared or disappeared (the listed account-asset pairs follow).
    bool assetKeysChanged = false;

    [[nodiscard]] bool empty() const { return history.empty() && assets.empty() && !assetKeysChanged; }
};

class TransactionStore {
public:
    TransactionStore();
    ~TransactionStore();
    TransactionStore(const TransactionStore&) = delete;
    TransactionStore& operator=(const TransactionStore&) = delete;

    /// Adds or replaces each item under its id, in order (of two with one id the later
    /// wins). Wallet transactions come from the library's loads and updates; pegs from the
    /// trading state. An item equal to the stored one changes nothing.
    StoreChanges upsert(std::span<const proto::TransItem> items);
    /// Removes the entries with these ids; unknown ids are ignored.
    StoreChanges remove(std::span<const std::string> ids);
    /// Files pegs under the L-BTC asset's list; a change rebuilds the per-asset lists
    /// (once per network, when its settings arrive).
    void setLiquidAssetId(std::string liquidAssetId);
    /// Forgets everything (wallet closed).
    void clear();

    /// The shown history.
    [[nodiscard]] std::size_t rowCount() const;
    [[nodiscard]] const proto::TransItem& at(std::size_t row) const;
    [[nodiscard]] std::optional<std::size_t> rowOf(std::string_view id) const;

    /// Any entry by id, shown or not; null when absent. Valid until the next change.
    [[nodiscard]] const proto::TransItem* find(std::string_view id) const;
    [[nodiscard]] std::size_t size() const;

    /// Asset ids that have a list, in the order their lists first appeared.
    [[nodiscard]] const std::vector<std::string>& assetIds() const;
    [[nodiscard]] std::size_t assetRowCount(std::string_view assetId) const;
    [[nodiscard]] const proto::TransItem& assetAt(std::string_view assetId, std::size_t row) const;
    /// The row of an entry in an asset's list; none when it is not listed there.
    [[nodiscard]] std::optional<std::size_t> assetRowOf(std::string_view assetId, std::string_view id) const;

    /// Whether any entry still waits for confirmations (a new block then reloads).
    [[nodiscard]] bool hasPending() const;

    /// Every wallet transaction (shown or claimed by a peg), oldest first: the rows of the
    /// CSV export.
    [[nodiscard]] std::vector<const proto::TransItem*> walletTransactionsOldestFirst() const;
    /// The pegs, newest first.
    [[nodiscard]] std::vector<const proto::TransItem*> pegsNewestFirst() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Whether the entry at `row` of a newest-first list gets a day heading: the first always,
/// others when their local calendar day differs from the row above. A row change at `r`
/// may change the heading of row r + 1 too; the model refreshes it.
template <typename ItemAt>
[[nodiscard]] bool showDateAt(std::size_t row, ItemAt itemAt);

/// The local calendar day used for day headings (see tx_item.h).
[[nodiscard]] std::int64_t localDayOfItem(const proto::TransItem& item);

template <typename ItemAt>
bool showDateAt(std::size_t row, ItemAt itemAt)
{
    if (row == 0) return true;
    return localDayOfItem(itemAt(row)) != localDayOfItem(itemAt(row - 1));
}

// ---- Update lists and loads ---------------------------------------------------------

/// The list of the latest update less the removed ids.
[[nodiscard]] std::vector<proto::TransItem> removeFromUpdated(std::vector<proto::TransItem> updated,
                                                              std::span<const std::string> removedIds);

/// The desktop's pending list: the latest update's items, then the pegs still waiting for
/// their receiving transaction (no confirmations pending, no receiving id) that the update
/// does not already hold, all newest first.
[[nodiscard]] std::vector<proto::TransItem> unconfirmedTxs(std::span<const proto::TransItem> updated,
                                                           const TransactionStore& store);

/// When to ask the library for the whole history. A load is asked when the history first
/// becomes visible, and while it is visible on news of a transaction, or of a block while
/// an entry waits for confirmations; never twice at once. A failed load does not block
/// later ones: the next cause asks again.
class TransactionLoads {
public:
    enum class State { empty, loading, error };

    /// The history became visible. True: send `To.loadTransactions` now.
    [[nodiscard]] bool historyShown();
    /// News of a transaction. True: send.
    [[nodiscard]] bool newTx();
    /// News of a block; `hasPending` from the store. True: send.
    [[nodiscard]] bool newBlock(bool hasPending);
    /// An explicit request (the export opens). True: send.
    [[nodiscard]] bool request();
    /// The answer: an error keeps the history as it is and shows the text; otherwise the
    /// caller merges the items (they never remove an entry) and the state is empty again.
    void answered(const proto::From_LoadTransactions& answer);
    /// Back to the start (wallet closed, or the desktop reopening an empty history).
    void reset();

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const std::string& errorMsg() const { return m_errorMsg; }
    [[nodiscard]] bool historyVisible() const { return m_visible; }

private:
    bool m_visible = false;
    State m_state = State::empty;
    std::string m_errorMsg;
};

/// "LoadTransactionsState.empty()", ".loading()", ".error(errorMsg: <text>)".
[[nodiscard]] std::string toText(TransactionLoads::State state, std::string_view errorMsg);

/// The export's readiness after the load state changed to `load`: a finished load while
/// the export waited (loading or loaded) makes it loaded; otherwise it mirrors the load.
enum class ExportCsvState { empty, loading, loaded, error };
[[nodiscard]] ExportCsvState exportStateAfter(ExportCsvState current, TransactionLoads::State load);

}  // namespace corvanta::app::wallet
