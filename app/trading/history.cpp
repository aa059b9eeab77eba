/*
 * Keeps order history rows in arrival order and produces the texts of a row. The store pairs a
 * vector of entries with a map from entry id to vector position, and both merge overloads go
 * through mergeOne, which updates the two together. Positions stay valid because entries are only
 * appended or overwritten until clear empties everything. The remaining functions hold no state
 * and work from a status, an entry or counts.
 */
#include "app/trading/history.h"

#include "app/money/amount_text.h"

#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace corvanta::app::trading {

HistoryStore::Merge HistoryStore::merge(const google::protobuf::RepeatedPtrField<proto::HistoryOrder>& entries)
{
    Merge merge;
    // Taken before any entry is added, so it marks the boundary between rows held earlier and rows
    // this merge appends.
    merge.appendedFirst = m_entries.size();
    for (const auto& entry : entries) {
        mergeOne(entry, merge);
    }
    return merge;
}

HistoryStore::Merge HistoryStore::merge(const proto::HistoryOrder& entry)
{
    Merge merge;
    merge.appendedFirst = m_entries.size();
    mergeOne(entry, merge);
    return merge;
}

void HistoryStore::mergeOne(const proto::HistoryOrder& entry, Merge& merge)
{
    // The size before the push is exactly the position the new entry will take. For a known id
    // try_emplace leaves the stored position untouched, and the entry there is overwritten below.
    const auto [it, added] = m_index.try_emplace(entry.id(), m_entries.size());
    if (added) {
        m_entries.push_back(entry);
        ++merge.appended;
        return;
    }
    m_entries[it->second] = entry;
    // A row appended by this same merge is announced with the insertion.
    if (it->second < merge.appendedFirst) {
        // With 3 rows held, a batch holding the id of row 1 and then one new id twice reports row
        // 1 replaced, appendedFirst 3 and appended 1. An id repeated for an older row is listed
        // once per occurrence.
        merge.replaced.push_back(it->second);
    }
}

void HistoryStore::clear()
{
    m_entries.clear();
    // Both containers must be emptied together: a leftover position would send a later merge of
    // that id to a row that no longer exists.
    m_index.clear();
}

const char* historyStatusText(int status)
{
    // QT_TRANSLATE_NOOP only marks the literal for extraction and returns the English text, so
    // translating is left to the caller, under the context "Orders". Rewording a literal detaches
    // it from its existing translations.
    switch (status) {
    case proto::CANCELLED:
        return QT_TRANSLATE_NOOP("Orders", "Cancelled");
    case proto::CONFIRMED:
        return QT_TRANSLATE_NOOP("Orders", "Confirmed");
    case proto::ELAPSED:
        return QT_TRANSLATE_NOOP("Orders", "Elapsed");
    case proto::MEMPOOL:
        return QT_TRANSLATE_NOOP("Orders", "Mempool");
    case proto::REPLACED:
        return QT_TRANSLATE_NOOP("Orders", "Replaced");
    case proto::TX_CONFLICT:
        return QT_TRANSLATE_NOOP("Orders", "Tx conflict");
    case proto::TX_NOT_FOUND:
        return QT_TRANSLATE_NOOP("Orders", "Tx not found");
    case proto::UTXO_INVALIDATED:
        return QT_TRANSLATE_NOOP("Orders", "Utxo invalidated");
    default:
        return "";
    }
}

const char* historyStatusDescription(int status)
{
    switch (status) {
    case proto::CANCELLED:
        return QT_TRANSLATE_NOOP("Orders", "Order cancelled by the user");
    case proto::CONFIRMED:
        return QT_TRANSLATE_NOOP("Orders", "Swap succeed and tx is confirmed");
    case proto::ELAPSED:
        return QT_TRANSLATE_NOOP("Orders", "Order elapsed");
    case proto::MEMPOOL:
        return QT_TRANSLATE_NOOP("Orders", "Swap succeed and tx is mempool");
    case proto::REPLACED:
        return QT_TRANSLATE_NOOP("Orders", "Offline order UTXO replaced by some other offline order");
    case proto::TX_CONFLICT:
        return QT_TRANSLATE_NOOP("Orders", "Error: Swap tx broadcast succeed, but different tx was confirmed");
    case proto::TX_NOT_FOUND:
        return QT_TRANSLATE_NOOP("Orders", "Server error: Swap tx broadcast succeed, but its current state is unknown");
    case proto::UTXO_INVALIDATED:
        return QT_TRANSLATE_NOOP("Orders", "Offline order UTXO spent by some other tx");
    default:
        return "";
    }
}

const char* tradeDirText(int tradeDir)
{
    return tradeDir == proto::SELL ? QT_TRANSLATE_NOOP("Orders", "Sell") : QT_TRANSLATE_NOOP("Orders", "Buy");
}

std::string historySentAmount(const proto::HistoryOrder& entry, const AssetLookup& assets)
{
    // An asset the look-up does not know is formatted with the default precision, so the text then
    // may not match the asset's real scale.
    return money::amountToString({.amount = static_cast<std::int64_t>(entry.base_amount()),
                                  .precision = precisionOf(assets, entry.asset_pair().base()),
                                  .trailingZeroes = true});
}

std::string historyReceivedAmount(const proto::HistoryOrder& entry, const AssetLookup& assets)
{
    return money::amountToString({.amount = static_cast<std::int64_t>(entry.quote_amount()),
                                  .precision = precisionOf(assets, entry.asset_pair().quote()),
                                  .trailingZeroes = true});
}

std::string historyDate(const proto::HistoryOrder& entry)
{
    // The id is unsigned 64-bit; capping it at 2^52 before the cast keeps a huge value from
    // turning negative.
    const auto ms = static_cast<qint64>(std::min<std::uint64_t>(entry.id(), 1ULL << 52));
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

int historyPageCount(int loaded, std::int64_t total)
{
    constexpr std::int64_t PAGE = 20;
    if (loaded < 0 || loaded >= total) {
        return 0;
    }
    // With 90 of 100 loaded this gives 10, and with 30 of 100 a full page of 20.
    return static_cast<int>(std::min<std::int64_t>(PAGE, total - loaded));
}

}  // namespace corvanta::app::trading
