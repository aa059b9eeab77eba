#include "app/wallet/tx_store.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "app/wallet/tx_item.h"

namespace corvanta::app::wallet {

namespace {

struct Entry {
    std::string id;
    proto::TransItem item;
    std::int64_t createdAt = 0;  ///< the sort key as filed; updated only while unfiled
    bool shown = false;
    /// Filed in its lists. An entry new to an upsert is filed once the whole batch is in,
    /// so a load of many entries is one sorted merge per list, not one insert per entry.
    bool filed = false;
    std::vector<std::string> assets;  ///< the asset lists it is (or is to be) filed in
    std::vector<std::string> claims;  ///< for a peg: the transaction ids it stands for
};

using Rows = std::vector<Entry*>;

bool before(std::int64_t createdAtA, std::string_view idA, std::int64_t createdAtB, std::string_view idB)
{
    if (createdAtA != createdAtB) return createdAtA > createdAtB;
    return idA < idB;
}

std::size_t lowerBound(const Rows& rows, std::int64_t createdAt, std::string_view id)
{
    const auto at = std::partition_point(rows.begin(), rows.end(), [&](const Entry* entry) {
        return before(entry->createdAt, entry->id, createdAt, id);
    });
    return static_cast<std::size_t>(at - rows.begin());
}

std::size_t rowOfEntry(const Rows& rows, const Entry* entry)
{
    const std::size_t row = lowerBound(rows, entry->createdAt, entry->id);
    assert(row < rows.size() && rows[row] == entry);
    return row;
}

std::size_t fileEntry(Rows& rows, Entry* entry)
{
    const std::size_t row = lowerBound(rows, entry->createdAt, entry->id);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row), entry);
    return row;
}

// Merges entries sorted by `before` into a sorted list. The new rows are reported at
// their final places in ascending order: inserting them one after the other in that
// order gives the merged list.
void mergeInto(Rows& rows, const std::vector<Entry*>& sortedNew, std::vector<RowChange>& out)
{
    if (sortedNew.empty()) return;
    if (sortedNew.size() == 1) {
        out.push_back(RowChange{RowChange::Kind::inserted, fileEntry(rows, sortedNew.front()), 0});
        return;
    }
    Rows merged;
    merged.reserve(rows.size() + sortedNew.size());
    std::size_t next = 0;
    for (Entry* entry : sortedNew) {
        while (next < rows.size() && before(rows[next]->createdAt, rows[next]->id, entry->createdAt, entry->id)) {
            merged.push_back(rows[next++]);
        }
        out.push_back(RowChange{RowChange::Kind::inserted, merged.size(), 0});
        merged.push_back(entry);
    }
    merged.insert(merged.end(), rows.begin() + static_cast<std::ptrdiff_t>(next), rows.end());
    rows = std::move(merged);
}

std::string walletTxid(const proto::TransItem& item)
{
    return item.has_tx() ? item.tx().txid() : std::string{};
}

std::vector<std::string> claimsOf(const proto::TransItem& item)
{
    std::vector<std::string> claims;
    if (!item.has_peg()) return claims;
    if (!item.peg().txid_send().empty()) claims.push_back(item.peg().txid_send());
    if (pegHasRecv(item.peg()) && item.peg().txid_recv() != item.peg().txid_send()) claims.push_back(item.peg().txid_recv());
    return claims;
}

bool isPending(const proto::TransItem& item)
{
    return item.has_tx() && item.has_confs();
}

}  // namespace

struct TransactionStore::Impl {
    std::unordered_map<std::string, Entry> entries;
    Rows history;
    std::unordered_map<std::string, Rows> assetRows;
    std::vector<std::string> assetOrder;
    std::unordered_map<std::string, int> claimCount;
    std::unordered_map<std::string, std::vector<Entry*>> walletByTxid;
    std::string liquidAssetId;
    std::size_t pending = 0;
    // Within one upsert: the entries it added, not yet filed, and how many of them each
    // asset's list is to take (a list they are bound for is not empty).
    std::vector<Entry*> unfiled;
    std::unordered_map<std::string, std::size_t> planned;

    std::vector<std::string> assetsOf(const proto::TransItem& item) const
    {
        std::vector<std::string> assets;
        if (item.has_tx()) {
            for (const auto& balance : item.tx().balances()) {
                if (std::find(assets.begin(), assets.end(), balance.asset_id()) == assets.end())
                    assets.push_back(balance.asset_id());
            }
        } else if (item.has_peg() && !liquidAssetId.empty()) {
            assets.push_back(liquidAssetId);
        }
        return assets;
    }

    bool shouldShow(const proto::TransItem& item) const
    {
        if (item.has_peg()) return true;
        const std::string txid = walletTxid(item);
        if (txid.empty()) return true;
        const auto found = claimCount.find(txid);
        return found == claimCount.end() || found->second == 0;
    }

    // ---- filing in one list, recording the row changes ----

    static void fileInto(Rows& rows, Entry* entry, std::vector<RowChange>& out)
    {
        out.push_back(RowChange{RowChange::Kind::inserted, fileEntry(rows, entry), 0});
    }

    static void unfileFrom(Rows& rows, Entry* entry, std::vector<RowChange>& out)
    {
        const std::size_t row = rowOfEntry(rows, entry);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
        out.push_back(RowChange{RowChange::Kind::removed, row, 0});
    }

    // The entry stays in the list with a new item and possibly a new key.
    static void refileIn(Rows& rows, Entry* entry, std::int64_t oldCreatedAt, std::vector<RowChange>& out)
    {
        const std::int64_t newCreatedAt = entry->createdAt;
        entry->createdAt = oldCreatedAt;
        const std::size_t from = rowOfEntry(rows, entry);
        entry->createdAt = newCreatedAt;
        if (oldCreatedAt == newCreatedAt) {
            out.push_back(RowChange{RowChange::Kind::changed, from, 0});
            return;
        }
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from));
        const std::size_t to = fileEntry(rows, entry);
        out.push_back(from == to ? RowChange{RowChange::Kind::changed, from, 0}
                                 : RowChange{RowChange::Kind::moved, from, to});
    }

    Rows& assetList(const std::string& assetId, StoreChanges& changes)
    {
        auto [slot, inserted] = assetRows.try_emplace(assetId);
        if (inserted) {
            assetOrder.push_back(assetId);
            changes.assetKeysChanged = true;
        }
        return slot->second;
    }

    void dropAssetListIfEmpty(const std::string& assetId, StoreChanges& changes)
    {
        const auto found = assetRows.find(assetId);
        if (found == assetRows.end() || !found->second.empty()) return;
        if (const auto bound = planned.find(assetId); bound != planned.end() && bound->second > 0) return;
        assetRows.erase(found);
        std::erase(assetOrder, assetId);
        changes.assetKeysChanged = true;
    }

    void recordAsset(const std::string& assetId, std::vector<RowChange>& local, StoreChanges& changes)
    {
        for (const auto& change : local) changes.assets.push_back({assetId, change});
        local.clear();
    }

    // ---- claims of pegs ----

    void setShown(Entry* entry, bool shown, StoreChanges& changes)
    {
        if (entry->shown == shown) return;
        entry->shown = shown;
        if (!entry->filed) return;
        if (shown) {
            fileInto(history, entry, changes.history);
        } else {
            unfileFrom(history, entry, changes.history);
        }
    }

    void refreshClaimed(const std::vector<std::string>& txids, StoreChanges& changes)
    {
        for (const auto& txid : txids) {
            const auto found = walletByTxid.find(txid);
            if (found == walletByTxid.end()) continue;
            for (Entry* wallet : found->second) setShown(wallet, shouldShow(wallet->item), changes);
        }
    }

    void changeClaims(Entry* entry, std::vector<std::string> claims, StoreChanges& changes)
    {
        if (entry->claims == claims) return;
        std::vector<std::string> touched = entry->claims;
        for (const auto& txid : entry->claims) {
            if (--claimCount[txid] <= 0) claimCount.erase(txid);
        }
        for (const auto& txid : claims) ++claimCount[txid];
        touched.insert(touched.end(), claims.begin(), claims.end());
        entry->claims = std::move(claims);
        refreshClaimed(touched, changes);
    }

    void indexWallet(Entry* entry)
    {
        const std::string txid = walletTxid(entry->item);
        if (!txid.empty()) walletByTxid[txid].push_back(entry);
    }

    void unindexWallet(Entry* entry)
    {
        const std::string txid = walletTxid(entry->item);
        if (txid.empty()) return;
        auto found = walletByTxid.find(txid);
        if (found == walletByTxid.end()) return;
        std::erase(found->second, entry);
        if (found->second.empty()) walletByTxid.erase(found);
    }

    // ---- one item ----

    // Lists are made and dropped at the same points as if the entry were filed at once,
    // so their first-use order does not depend on the batching.
    void planAssets(Entry* entry, const std::vector<std::string>& newAssets, StoreChanges& changes)
    {
        for (const auto& assetId : entry->assets) {
            if (std::find(newAssets.begin(), newAssets.end(), assetId) != newAssets.end()) continue;
            --planned[assetId];
            dropAssetListIfEmpty(assetId, changes);
        }
        for (const auto& assetId : newAssets) {
            if (std::find(entry->assets.begin(), entry->assets.end(), assetId) != entry->assets.end()) continue;
            (void)assetList(assetId, changes);
            ++planned[assetId];
        }
        entry->assets = newAssets;
    }

    void insertNew(const proto::TransItem& item, StoreChanges& changes)
    {
        auto [slot, inserted] = entries.try_emplace(item.id());
        Entry* entry = &slot->second;
        entry->id = item.id();
        entry->item = item;
        entry->createdAt = item.created_at();
        if (isPending(item)) ++pending;
        indexWallet(entry);
        unfiled.push_back(entry);
        planAssets(entry, assetsOf(item), changes);
        setShown(entry, shouldShow(item), changes);
        changeClaims(entry, claimsOf(item), changes);
    }

    // An entry added earlier in the same batch: nothing is filed yet, so only the plan
    // and the claims follow the newer item.
    void replaceUnfiled(Entry* entry, const proto::TransItem& item, StoreChanges& changes)
    {
        planAssets(entry, assetsOf(item), changes);
        if (isPending(entry->item)) --pending;
        unindexWallet(entry);
        entry->item = item;
        entry->createdAt = item.created_at();
        if (isPending(item)) ++pending;
        indexWallet(entry);
        setShown(entry, shouldShow(item), changes);
        changeClaims(entry, claimsOf(item), changes);
    }

    // Files the batch's new entries: one sort, then one merge per list they go to.
    void fileUnfiled(StoreChanges& changes)
    {
        if (unfiled.empty()) return;
        std::sort(unfiled.begin(), unfiled.end(),
                  [](const Entry* a, const Entry* b) { return before(a->createdAt, a->id, b->createdAt, b->id); });
        std::vector<Entry*> shown;
        std::unordered_map<std::string, std::vector<Entry*>> byAsset;
        for (Entry* entry : unfiled) {
            entry->filed = true;
            if (entry->shown) shown.push_back(entry);
            for (const auto& assetId : entry->assets) byAsset[assetId].push_back(entry);
        }
        mergeInto(history, shown, changes.history);
        std::vector<RowChange> local;
        for (const auto& assetId : assetOrder) {
            const auto found = byAsset.find(assetId);
            if (found == byAsset.end()) continue;
            mergeInto(assetRows[assetId], found->second, local);
            recordAsset(assetId, local, changes);
        }
        unfiled.clear();
        planned.clear();
    }

    void replace(Entry* entry, const proto::TransItem& item, StoreChanges& changes)
    {
        if (!entry->filed) {
            replaceUnfiled(entry, item, changes);
            return;
        }
        const std::int64_t oldCreatedAt = entry->createdAt;
        const bool wasShown = entry->shown;
        const std::vector<std::string> oldAssets = entry->assets;
        const std::vector<std::string> newAssets = assetsOf(item);

        // Leave the lists the entry no longer belongs to while its old key still finds it.
        std::vector<RowChange> local;
        for (const auto& assetId : oldAssets) {
            if (std::find(newAssets.begin(), newAssets.end(), assetId) != newAssets.end()) continue;
            unfileFrom(assetRows[assetId], entry, local);
            recordAsset(assetId, local, changes);
            dropAssetListIfEmpty(assetId, changes);
        }
        const bool nowShown = shouldShow(item);
        if (wasShown && !nowShown) setShown(entry, false, changes);

        if (isPending(entry->item)) --pending;
        unindexWallet(entry);
        entry->item = item;
        entry->createdAt = item.created_at();
        if (isPending(item)) ++pending;
        indexWallet(entry);

        if (wasShown && nowShown) refileIn(history, entry, oldCreatedAt, changes.history);
        if (!wasShown && nowShown) setShown(entry, true, changes);
        for (const auto& assetId : newAssets) {
            const bool was = std::find(oldAssets.begin(), oldAssets.end(), assetId) != oldAssets.end();
            if (was) {
                refileIn(assetRows[assetId], entry, oldCreatedAt, local);
            } else {
                fileInto(assetList(assetId, changes), entry, local);
            }
            recordAsset(assetId, local, changes);
        }
        entry->assets = newAssets;
        changeClaims(entry, claimsOf(item), changes);
    }

    void erase(const std::string& id, StoreChanges& changes)
    {
        const auto found = entries.find(id);
        if (found == entries.end()) return;
        Entry* entry = &found->second;
        setShown(entry, false, changes);
        std::vector<RowChange> local;
        for (const auto& assetId : entry->assets) {
            unfileFrom(assetRows[assetId], entry, local);
            recordAsset(assetId, local, changes);
            dropAssetListIfEmpty(assetId, changes);
        }
        changeClaims(entry, {}, changes);
        if (isPending(entry->item)) --pending;
        unindexWallet(entry);
        entries.erase(found);
    }

    void rebuildAssetLists()
    {
        assetRows.clear();
        assetOrder.clear();
        StoreChanges ignored;
        // File in history order first so the lists' first-use order follows the newest
        // entries, then the claimed wallet transactions.
        std::vector<Entry*> all;
        all.reserve(entries.size());
        for (auto& [id, entry] : entries) all.push_back(&entry);
        std::sort(all.begin(), all.end(),
                  [](const Entry* a, const Entry* b) { return before(a->createdAt, a->id, b->createdAt, b->id); });
        for (Entry* entry : all) {
            entry->assets = assetsOf(entry->item);
            for (const auto& assetId : entry->assets) assetList(assetId, ignored).push_back(entry);
        }
    }
};

TransactionStore::TransactionStore() : m_impl{std::make_unique<Impl>()} {}

TransactionStore::~TransactionStore() = default;

StoreChanges TransactionStore::upsert(std::span<const proto::TransItem> items)
{
    StoreChanges changes;
    for (const auto& item : items) {
        const auto found = m_impl->entries.find(item.id());
        if (found == m_impl->entries.end()) {
            m_impl->insertNew(item, changes);
        } else if (!messagesEqual(found->second.item, item)) {
            m_impl->replace(&found->second, item, changes);
        }
    }
    m_impl->fileUnfiled(changes);
    return changes;
}

StoreChanges TransactionStore::remove(std::span<const std::string> ids)
{
    StoreChanges changes;
    for (const auto& id : ids) m_impl->erase(id, changes);
    return changes;
}

void TransactionStore::setLiquidAssetId(std::string liquidAssetId)
{
    if (m_impl->liquidAssetId == liquidAssetId) return;
    m_impl->liquidAssetId = std::move(liquidAssetId);
    m_impl->rebuildAssetLists();
}

void TransactionStore::clear()
{
    std::string liquid = std::move(m_impl->liquidAssetId);
    m_impl = std::make_unique<Impl>();
    m_impl->liquidAssetId = std::move(liquid);
}

std::size_t TransactionStore::rowCount() const
{
    return m_impl->history.size();
}

const proto::TransItem& TransactionStore::at(std::size_t row) const
{
    return m_impl->history.at(row)->item;
}

std::optional<std::size_t> TransactionStore::rowOf(std::string_view id) const
{
    const auto found = m_impl->entries.find(std::string{id});
    if (found == m_impl->entries.end() || !found->second.shown) return std::nullopt;
    return rowOfEntry(m_impl->history, &found->second);
}

const proto::TransItem* TransactionStore::find(std::string_view id) const
{
    const auto found = m_impl->entries.find(std::string{id});
    return found == m_impl->entries.end() ? nullptr : &found->second.item;
}

std::size_t TransactionStore::size() const
{
    return m_impl->entries.size();
}

const std::vector<std::string>& TransactionStore::assetIds() const
{
    return m_impl->assetOrder;
}

std::size_t TransactionStore::assetRowCount(std::string_view assetId) const
{
    const auto found = m_impl->assetRows.find(std::string{assetId});
    return found == m_impl->assetRows.end() ? 0 : found->second.size();
}

const proto::TransItem& TransactionStore::assetAt(std::string_view assetId, std::size_t row) const
{
    return m_impl->assetRows.at(std::string{assetId}).at(row)->item;
}

std::optional<std::size_t> TransactionStore::assetRowOf(std::string_view assetId, std::string_view id) const
{
    const auto entry = m_impl->entries.find(std::string{id});
    const auto list = m_impl->assetRows.find(std::string{assetId});
    if (entry == m_impl->entries.end() || list == m_impl->assetRows.end()) return std::nullopt;
    const Rows& rows = list->second;
    const std::size_t row = lowerBound(rows, entry->second.createdAt, entry->second.id);
    if (row >= rows.size() || rows[row] != &entry->second) return std::nullopt;
    return row;
}

bool TransactionStore::hasPending() const
{
    return m_impl->pending > 0;
}

std::vector<const proto::TransItem*> TransactionStore::walletTransactionsOldestFirst() const
{
    std::vector<const Entry*> wallet;
    for (const auto& [id, entry] : m_impl->entries) {
        if (entry.item.has_tx()) wallet.push_back(&entry);
    }
    std::sort(wallet.begin(), wallet.end(), [](const Entry* a, const Entry* b) {
        if (a->createdAt != b->createdAt) return a->createdAt < b->createdAt;
        return a->id < b->id;
    });
    std::vector<const proto::TransItem*> items;
    items.reserve(wallet.size());
    for (const Entry* entry : wallet) items.push_back(&entry->item);
    return items;
}

std::vector<const proto::TransItem*> TransactionStore::pegsNewestFirst() const
{
    std::vector<const proto::TransItem*> pegs;
    for (const Entry* entry : m_impl->history) {
        if (entry->item.has_peg()) pegs.push_back(&entry->item);
    }
    return pegs;
}

std::int64_t localDayOfItem(const proto::TransItem& item)
{
    return localDay(item.created_at());
}

std::vector<proto::TransItem> removeFromUpdated(std::vector<proto::TransItem> updated,
                                                std::span<const std::string> removedIds)
{
    if (removedIds.empty()) return updated;
    const std::unordered_set<std::string_view> removed{removedIds.begin(), removedIds.end()};
    std::erase_if(updated, [&](const proto::TransItem& item) { return removed.contains(item.id()); });
    return updated;
}

std::vector<proto::TransItem> unconfirmedTxs(std::span<const proto::TransItem> updated, const TransactionStore& store)
{
    std::unordered_set<std::string> updatedTxids;
    for (const auto& item : updated) updatedTxids.insert(walletTxid(item));
    std::vector<proto::TransItem> list{updated.begin(), updated.end()};
    for (const auto* peg : store.pegsNewestFirst()) {
        if (peg->has_confs() || pegHasRecv(peg->peg())) continue;
        if (updatedTxids.contains(walletTxid(*peg))) continue;
        list.push_back(*peg);
    }
    std::stable_sort(list.begin(), list.end(), [](const proto::TransItem& a, const proto::TransItem& b) {
        return before(a.created_at(), a.id(), b.created_at(), b.id());
    });
    return list;
}

bool TransactionLoads::historyShown()
{
    m_visible = true;
    return request();
}

bool TransactionLoads::newTx()
{
    return m_visible && request();
}

bool TransactionLoads::newBlock(bool hasPending)
{
    return m_visible && hasPending && request();
}

bool TransactionLoads::request()
{
    if (m_state == State::loading) return false;
    m_state = State::loading;
    m_errorMsg.clear();
    return true;
}

void TransactionLoads::answered(const proto::From_LoadTransactions& answer)
{
    if (answer.has_error_msg()) {
        m_state = State::error;
        m_errorMsg = answer.error_msg();
        return;
    }
    m_state = State::empty;
    m_errorMsg.clear();
}

void TransactionLoads::reset()
{
    *this = TransactionLoads{};
}

std::string toText(TransactionLoads::State state, std::string_view errorMsg)
{
    switch (state) {
    case TransactionLoads::State::empty: return "LoadTransactionsState.empty()";
    case TransactionLoads::State::loading: return "LoadTransactionsState.loading()";
    case TransactionLoads::State::error: return "LoadTransactionsState.error(errorMsg: " + std::string{errorMsg} + ")";
    }
    return {};
}

ExportCsvState exportStateAfter(ExportCsvState current, TransactionLoads::State load)
{
    switch (load) {
    case TransactionLoads::State::empty:
        return current == ExportCsvState::loading || current == ExportCsvState::loaded ? ExportCsvState::loaded
                                                                                       : ExportCsvState::empty;
    case TransactionLoads::State::loading: return ExportCsvState::loading;
    case TransactionLoads::State::error: return ExportCsvState::error;
    }
    return ExportCsvState::empty;
}

}  // namespace corvanta::app::wallet
