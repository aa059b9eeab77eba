// The history as CSV, checked byte for byte against hand-written files.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/wallet/csv_export.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// Runs transactions through a store, a table and the CSV text, then compares the result with files
// read as raw bytes. The exported helper holds that path, so most tests only supply items and an
// asset map. The last tests take the pieces apart: table rows, the file write, and the quoting and
// guarding of one cell. Times are offsets from T0 in milliseconds, which keeps the output the same
// on each run.
constexpr std::int64_t T0 = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC

// Binary mode keeps line endings as they are in the file, which a byte comparison needs. A name
// that cannot be opened reads as empty text.
std::string golden(const char* name)
{
    std::ifstream in{std::filesystem::path{CORVANTA_WALLET_GOLDEN_DIR} / name, std::ios::binary};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string exported(const std::vector<proto::TransItem>& items, const AssetMap& assets)
{
    TransactionStore store;
    store.setLiquidAssetId(LBTC);
    store.upsert(items);
    return csvText(csvTable(store, assets, LBTC));
}

// The name can be changed so that a test can put awkward text into the asset's name as well as
// into memos.
AssetMap lbtcOnly(const std::string& name = "Liquid Bitcoin")
{
    AssetMap assets;
    assets.addAsset(LBTC, makeAsset(LBTC, "L-BTC", 8, name));
    return assets;
}

TEST(CsvExport, NoTransactionsGiveTheHeaderAlone)
{
    EXPECT_EQ(exported({}, standardAssets()), golden("header_only.csv"));
}

TEST(CsvExport, ColumnsByAssetIdWithZerosWhereATransactionDidNotTouchAnAsset)
{
    AssetMap assets = standardAssets();
    const std::string x = assetIdOf('a');
    assets.addAsset(x, makeAsset(x, "X", 8, "Asset X"));
    // The two transactions share no asset, so each row has to fill in a zero for what only the
    // other one touched.
    const std::vector items{makeTx("recvtx", T0 + 60'000, {{USDT, 150}}),
                            makeTx("swaptx", T0, {{LBTC, -1250}, {x, 100000000}}, 250)};
    EXPECT_EQ(exported(items, assets), golden("swap.csv"));
}

TEST(CsvExport, MemosThatNeedQuotingAreQuoted)
{
    std::vector<proto::TransItem> items;
    // The first four need quotes for a comma, a quote mark, a line break and outer spaces. The
    // last two are a plain text and one outside ASCII.
    const char* memos[] = {"a, b", "say \"hi\"", "line1\nline2", " padded ", "plain words", "Привет 🙂"};
    for (int i = 0; i < 6; ++i)
        items.push_back(makeTx("q" + std::to_string(i + 1), T0 + i * 1000, {{LBTC, 1}}, 0, std::nullopt, memos[i]));
    EXPECT_EQ(exported(items, lbtcOnly()), golden("quoting.csv"));
}

TEST(CsvExport, FormulaLikeTextCellsAreDefused)
{
    std::vector<proto::TransItem> items{
        makeTx("f1", T0, {{LBTC, -100}}, 0, std::nullopt, "=HYPERLINK(\"http://x\",\"y\")")};
    // A spreadsheet may read a leading sign or @ as a formula, and the tab and carriage return
    // cases cover control characters in front. The asset name passed below begins with = too, so
    // the guard must reach beyond memos.
    const char* memos[] = {"+1+2", "-2", "@SUM(A1)", "\tx", "\rx"};
    for (int i = 0; i < 5; ++i)
        items.push_back(makeTx("f" + std::to_string(i + 2), T0 + (i + 1) * 1000, {{LBTC, 1}}, 0, std::nullopt, memos[i]));
    EXPECT_EQ(exported(items, lbtcOnly("=cmd|' /C calc'!A0")), golden("formula.csv"));
}

TEST(CsvExport, AnAssetTheMapDoesNotKnowHasNoColumn)
{
    const std::vector items{makeTx("u1", T0, {{LBTC, 5}, {assetIdOf('f'), 7}})};
    EXPECT_EQ(exported(items, lbtcOnly()), golden("unknown_asset.csv"));
}

TEST(CsvExport, PegsAreNotRowsButTheTransactionsTheyClaimAre)
{
    TransactionStore store;
    store.setLiquidAssetId(LBTC);
    // The peg names "send" as its transaction. The table then has two rows, the header and that
    // transaction, and none for the peg.
    store.upsert(std::vector{makeTx("send", T0, {{LBTC, -5}}), makePeg("peg", T0 + 1, false, "send")});
    const CsvTable table = csvTable(store, lbtcOnly(), LBTC);
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table[1][0], "send");
}

TEST(CsvExport, WritesTheFileWholeAndReplacesAnOldOne)
{
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("corvanta_csv_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / std::string{CSV_DESKTOP_FILE_NAME};
    // The first write leaves a file in place, so the second has to replace its content and not add
    // to it.
    ASSERT_TRUE(writeCsvFile(path, "old"));
    ASSERT_TRUE(writeCsvFile(path, golden("swap.csv")));
    std::ifstream in{path, std::ios::binary};
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), golden("swap.csv"));

    // A path under a file cannot be written: an error, and the old file stays.
    const auto failed = writeCsvFile(path / "inside.csv", "x");
    EXPECT_FALSE(failed);
    std::filesystem::remove_all(dir);
}

TEST(CsvExport, CellRules)
{
    struct Case {
        const char* cell;
        const char* field;
    };
    // A quote mark is doubled and the cell is then wrapped, so a single one becomes four. Quoting
    // leaves "-0.5" alone: guarding is a separate step for text cells, so negative amounts stay
    // numbers.
    const Case cases[] = {{"", ""}, {"abc", "abc"}, {"a,b", "\"a,b\""}, {"a\rb", "\"a\rb\""},
                          {"x ", "\"x \""},  {"\"", "\"\"\"\""}, {"-0.5", "-0.5"}};
    for (const auto& c : cases) EXPECT_EQ(csvField(c.cell), c.field) << c.cell;
    // The apostrophe is added only when the first character is risky; an = further in is left as
    // it is.
    EXPECT_EQ(guardedTextCell("=1"), "'=1");
    EXPECT_EQ(guardedTextCell("a=1"), "a=1");
    EXPECT_EQ(guardedTextCell(""), "");
}

}  // namespace
}  // namespace corvanta::app::wallet
