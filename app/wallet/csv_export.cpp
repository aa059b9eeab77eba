/*
 * Turns the stored transactions into a table of text cells, the table into CSV text, and the text
 * into a file. csvTable settles the asset columns in a first pass over the rows and fills one
 * record per transaction in a second, so every record has as many cells as the header. Formula
 * guarding happens while the table is built and quoting only when csvText joins the cells, so
 * csvText expects cells that are not quoted yet. The steps share no state; the caller hands each
 * result to the next.
 */
#include "app/wallet/csv_export.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "app/money/amount_text.h"
#include "app/wallet/coin_control.h"
#include "common/files/files.h"

namespace corvanta::app::wallet {

namespace {

std::string unitsText(std::int64_t amount, int precision)
{
    return money::amountToString({.amount = amount, .forceSign = false, .precision = precision,
                                  .trailingZeroes = true, .useNumberFormatter = false});
}

}  // namespace

CsvTable csvTable(const TransactionStore& store, const AssetMap& assets, std::string_view liquidAssetId,
                  const Translate& translate, const QLocale& locale)
{
    const std::vector<const proto::TransItem*> rows = store.walletTransactionsOldestFirst();

    // Columns: every known asset any transaction touches, by id.
    std::set<std::string> ids;
    for (const auto* item : rows) {
        for (const auto& balance : item->tx().balances()) {
            // Only assets the map knows get a column, which is why the find() results below are
            // dereferenced without a null check.
            if (assets.contains(balance.asset_id())) ids.insert(balance.asset_id());
        }
    }
    struct Column {
        std::string assetId;
        int precision;
        // The cell for transactions that do not touch the asset, formatted once per column.
        std::string zero;
    };
    std::vector<Column> columns;
    std::unordered_map<std::string, std::size_t> columnOf;
    for (const auto& id : ids) {
        const proto::Asset* asset = assets.find(id);
        // A precision above 8 is cut to 8: 12 gives 8, 2 stays 2.
        const int precision = asset->precision() > 8U ? 8 : static_cast<int>(asset->precision());
        // Must run before the push: the current size is the index the new column is about to take.
        columnOf.emplace(id, columns.size());
        columns.push_back(Column{id, precision, unitsText(0, precision)});
    }

    CsvTable table;
    table.reserve(rows.size() + 1);
    std::vector<std::string> header{"txid", "type", "timestamp", "network fee", "memo"};
    for (const auto& column : columns) header.push_back(guardedTextCell(assets.find(column.assetId)->name()));
    table.push_back(std::move(header));

    std::vector<std::int64_t> sums(columns.size());
    std::vector<bool> touched(columns.size());
    for (const auto* item : rows) {
        const proto::Tx& tx = item->tx();
        std::vector<std::string> record;
        record.reserve(5 + columns.size());
        record.push_back(tx.txid());
        record.push_back(translate(txTypeName(txType(*item, liquidAssetId))));
        record.push_back(formatLocalTime(item->created_at(), "yyyy-MM-dd HH:mm:ss", locale));
        record.push_back(unitsText(tx.network_fee(), 8));
        record.push_back(guardedTextCell(tx.memo()));
        // Both vectors are reused for each row; without the reset, amounts of the previous
        // transaction would show up in this one.
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(touched.begin(), touched.end(), false);
        for (const auto& balance : tx.balances()) {
            const auto found = columnOf.find(balance.asset_id());
            if (found == columnOf.end()) continue;
            // Several balances of one asset add up to a net amount: 500 and -200 give 300.
            sums[found->second] = saturatingAdd(sums[found->second], balance.amount());
            touched[found->second] = true;
        }
        for (std::size_t c = 0; c < columns.size(); ++c)
            record.push_back(touched[c] ? unitsText(sums[c], columns[c].precision) : columns[c].zero);
        table.push_back(std::move(record));
    }
    return table;
}

std::string csvField(std::string_view cell)
{
    // For example, a"b is written as "a""b", while plain text passes through unchanged.
    const bool quote = cell.find_first_of(",\n\r\"") != std::string_view::npos ||
                       (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quote) return std::string{cell};
    std::string out;
    out.reserve(cell.size() + 2);
    out += '"';
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string guardedTextCell(std::string_view cell)
{
    // The empty check comes first because front() on an empty view is undefined. Amount cells do
    // not pass through here, so their minus sign gets no "'".
    if (!cell.empty() && std::string_view{"=+-@\t\r"}.find(cell.front()) != std::string_view::npos)
        return "'" + std::string{cell};
    return std::string{cell};
}

std::string csvText(const CsvTable& table)
{
    std::string text;
    for (std::size_t r = 0; r < table.size(); ++r) {
        if (r > 0) text += "\r\n";
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            if (c > 0) text += ',';
            text += csvField(table[r][c]);
        }
    }
    return text;
}

base::Result<void> writeCsvFile(const std::filesystem::path& path, std::string_view text)
{
    return common::files::write_atomic(
        path, base::ByteSpan{reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace corvanta::app::wallet
