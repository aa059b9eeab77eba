#pragma once
// The transaction history as a CSV file: one row per wallet transaction, oldest first,
// with its id, kind, local time, network fee, memo and the net amount of every known asset
// (one column per asset, in ascending order of the asset ids). Records end in "\r\n"
// except the last. Memos and asset names come from outside: a text cell that a
// spreadsheet would run as a formula (leading "=", "+", "-", "@", tab or CR) gets a
// leading "'".
//
// UI thread only. Variable time.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QLocale>

#include "app/wallet/assets.h"
#include "app/wallet/tx_item.h"
#include "app/wallet/tx_store.h"
#include "base/error.h"

namespace corvanta::app::wallet {

using CsvTable = std::vector<std::vector<std::string>>;

/// The header and one record per wallet transaction of the store. Kinds go through
/// `translate`; times are "yyyy-MM-dd HH:mm:ss" in local time.
[[nodiscard]] CsvTable csvTable(const TransactionStore& store, const AssetMap& assets,
                                std::string_view liquidAssetId, const Translate& translate = untranslated(),
                                const QLocale& locale = QLocale{});

/// A cell as written: enclosed in double quotes (inner ones doubled) when it holds ",",
/// a line break or a double quote, or begins or ends with a blank.
[[nodiscard]] std::string csvField(std::string_view cell);

/// A text cell from outside (memo, asset name): "'" before a leading "=", "+", "-", "@",
/// tab or CR, so that no spreadsheet runs it.
[[nodiscard]] std::string guardedTextCell(std::string_view cell);

/// The table as the file's UTF-8 text.
[[nodiscard]] std::string csvText(const CsvTable& table);

/// Writes the text to `path` atomically (a temporary file renamed over the old one), so
/// that a failed export leaves any earlier file whole. Errors: io with the failing step.
[[nodiscard]] base::Result<void> writeCsvFile(const std::filesystem::path& path, std::string_view text);

/// The file name the save dialog proposes, and the phone layout's file in the temporary directory.
inline constexpr std::string_view CSV_DESKTOP_FILE_NAME = "transactions.csv";
inline constexpr std::string_view CSV_MOBILE_FILE_NAME = "data.csv";

}  // namespace corvanta::app::wallet
