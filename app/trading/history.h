#pragma once
// The order history: entries in the order first received, merged by entry id through
// an index, and the texts of an entry's row. UI thread. Variable time.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/messages/message_glue.h"
#include "app/trading/assets_view.h"

namespace corvanta::app::trading {

class HistoryStore {
public:
    /// What a merge did to the rows: replaced in place, and appended at the end.
    struct Merge {
        std::vector<std::size_t> replaced;
        std::size_t appendedFirst = 0;
        std::size_t appended = 0;
    };

    /// For each entry in order: the held entry with its id is replaced in place; an
    /// entry with a new id is appended. Nothing is removed or sorted.
    Merge merge(const google::protobuf::RepeatedPtrField<proto::HistoryOrder>& entries);
    Merge merge(const proto::HistoryOrder& entry);

    [[nodiscard]] const std::vector<proto::HistoryOrder>& entries() const { return m_entries; }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    void clear();

private:
    void mergeOne(const proto::HistoryOrder& entry, Merge& merge);

    std::vector<proto::HistoryOrder> m_entries;
    std::unordered_map<std::uint64_t, std::size_t> m_index;
};

/// The English texts (translation keys) of a status: "Mempool" ... "Replaced"; empty for
/// an unknown value.
[[nodiscard]] const char* historyStatusText(int status);
/// The longer texts ("Swap succeed and tx is mempool", ...); empty for an unknown value.
[[nodiscard]] const char* historyStatusDescription(int status);
/// "Sell" for SELL, "Buy" for anything else.
[[nodiscard]] const char* tradeDirText(int tradeDir);

/// The amounts of an entry: base as sent, quote as received, whatever the direction, at
/// their precisions with trailing zeros.
[[nodiscard]] std::string historySentAmount(const proto::HistoryOrder& entry, const AssetLookup& assets);
[[nodiscard]] std::string historyReceivedAmount(const proto::HistoryOrder& entry, const AssetLookup& assets);

/// The entry's id as milliseconds since the epoch, local time, "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::string historyDate(const proto::HistoryOrder& entry);

/// How many entries a scroll to the end of the history asks for: none while all are
/// held; else the smaller of the missing count and the whole rows that the scroll
/// offset covers (43 pixels a row).
[[nodiscard]] int historyPageCount(int held, int total, double scrollOffsetPixels);

}  // namespace corvanta::app::trading
