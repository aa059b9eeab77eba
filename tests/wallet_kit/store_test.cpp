/*
 * Exercises the wallet store on real SQLite files in temporary folders. The usual path is to open
 * a Store with a wallet name and a key, commit a StoreWrite, let the scope close the store, then
 * open it again and compare what load returns. The helpers derive keys and transaction ids from
 * small numbers, so a test can recompute an expected value instead of keeping it. Each test works
 * in a folder of its own and removes it at the end, after its store is closed where it reopened
 * one for reading in the threaded and long-log cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "wallet_kit/store.h"

namespace corvanta::wallet_kit {
namespace {

// Gives a path that doesn't exist yet: leftovers are removed and nothing is created, so
// Store::open has to make the folder itself. The process id keeps runs at the same time apart.
std::filesystem::path temp_dir(const char* name)
{
    auto dir = std::filesystem::temp_directory_path() / (std::string{"kit-store-"} + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Fills all 32 bytes with b, so there are 256 different values; a larger counter cast to a byte
// wraps, and 256 gives the same value as 0.
base::Secret<32> key_of(std::uint8_t b)
{
    std::array<std::uint8_t, 32> k{};
    k.fill(b);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{k}};
}

/// A distinct transaction id for each number.
liquid::Txid txid_of(std::uint32_t i)
{
    // The number fills the first four bytes in the machine's own byte order and the other 28 stay
    // zero, so different numbers can't give the same id.
    std::array<std::uint8_t, 32> id{};
    std::memcpy(id.data(), &i, sizeof i);
    return liquid::Txid::from_internal(id);
}

// Permission bits of the path itself: lstat doesn't follow a symbolic link. A failed call returns
// a value no masked mode can equal, so a missing file fails the comparison.
std::uint32_t mode_of(const std::filesystem::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0xffff'ffff;
    return st.st_mode & 0777;
}

// The store holds unblinded amounts and blinding factors: nobody but the owner may read the
// folder, the database or SQLite's side files, whatever the umask, also when an older version
// left them open.
TEST(Store, FolderDatabaseAndSideFilesAreOwnerOnly)
{
    // Under this mask, plain creation would typically give 0755 folders and 0644 files, so
    // owner-only modes must come from the store. The mask belongs to the whole process, hence the
    // saved value.
    const mode_t old_mask = ::umask(022);
    const auto root = temp_dir("modes");
    // Neither level exists, so opening must create the parent folder too, and that one is checked
    // as well.
    const auto dir = root / "wallets" / "one";
    {
        auto store = Store::open(dir, "wallet-a", key_of(7)).value();
        StoreWrite w;
        w.tip = Tip{1, liquid::BlockHash{}, 1};
        ASSERT_TRUE(store->write(w));
        // Checked while the store is open, because SQLite normally deletes both side files when
        // the last connection closes.
        ASSERT_TRUE(std::filesystem::exists(dir / "wallet.sqlite-wal"));
        ASSERT_TRUE(std::filesystem::exists(dir / "wallet.sqlite-shm"));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            EXPECT_EQ(mode_of(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
        EXPECT_EQ(mode_of(root / "wallets"), 0700u);
    }
    // As an older version left it: everything open, an empty write-ahead log lying about.
    std::ofstream{dir / "wallet.sqlite-wal"}.flush();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        ::chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
    {
        auto store = Store::open(dir, "wallet-a", key_of(7)).value();
        // The old row is still there, so the modes were tightened on the existing database and not
        // by starting a new one.
        EXPECT_EQ(store->load().value().tip->height, 1u);
        EXPECT_EQ(mode_of(dir), 0700u);
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(mode_of(entry.path()), 0600u) << entry.path();
    }
    ::umask(old_mask);
    std::filesystem::remove_all(root);
}

TEST(Store, WritesAndReadsBackEverythingWithSealedSecrets)
{
    auto dir = temp_dir("roundtrip");
    liquid::Txid txid = liquid::Txid::from_display_hex(std::string(64, '1')).value();
    {
        auto store = Store::open(dir, "wallet-a", key_of(7)).value();
        StoreWrite w;
        w.new_raw_txs.emplace(txid, base::Bytes{1, 2, 3});
        w.tx_states.emplace(txid, TxState{std::nullopt, 1234});
        w.new_headers.emplace(5, HeaderInfo{liquid::BlockHash::from_display_hex(std::string(64, '2')).value(), 99});
        std::array<std::uint8_t, 32> abf{};
        abf[0] = 9;
        // Only the first blinding factor is given, so the loaded record must report a blinded
        // asset and an unblinded value.
        w.new_unblinded.push_back(UnblindRecord{{txid, 1}, TxOutSecrets{liquid::AssetId::from_display_hex(std::string(64, '3')).value(),
                                                                         base::Secret<32>{std::span<const std::uint8_t, 32>{abf}}, {}, 4242}});
        // A record without secrets is stored too and must come back as an entry that is present
        // but empty.
        w.new_unblinded.push_back(UnblindRecord{{txid, 2}, std::nullopt});
        w.tip = Tip{5, liquid::BlockHash{}, 99};
        // The two entries are independent, and an unset one must not come back as 0.
        w.last_used = {3u, std::nullopt};
        ASSERT_TRUE(store->write(w));
    }
    auto store = Store::open(dir, "wallet-a", key_of(7)).value();
    auto c = store->load().value();
    EXPECT_EQ(c.raw_txs.at(txid), (base::Bytes{1, 2, 3}));
    EXPECT_EQ(c.tx_states.at(txid), (TxState{std::nullopt, 1234}));
    EXPECT_EQ(c.headers.at(5).time, 99u);
    const auto& s = c.unblinded.at({txid, 1});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value, 4242u);
    EXPECT_TRUE(s->asset_blinded());
    EXPECT_FALSE(s->value_blinded());
    // at throws if the entry is absent, so this tells a kept, empty record from a lost one.
    EXPECT_FALSE(c.unblinded.at({txid, 2}));
    EXPECT_EQ(c.tip->height, 5u);
    EXPECT_EQ(c.last_used[0], 3u);
    EXPECT_FALSE(c.last_used[1]);

    // The secrets are not in the file in the clear.
    std::ifstream file{dir / "wallet.sqlite", std::ios::binary};
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // The asset id is 64 digits 3, which is 32 bytes of 0x33. A run of 31 would be found inside it
    // whichever way the bytes are ordered.
    EXPECT_EQ(bytes.find(std::string(31, '\x33')), std::string::npos);
    std::filesystem::remove_all(dir);
}

// A first sync commits megabytes at once; the log is copied into the database file after
// the commit, by a thread of the store's, and writes and reads go on meanwhile.
TEST(Store, ALongLogIsCopiedIntoTheFileWhileTheStoreStaysInUse)
{
    auto dir = temp_dir("log-copy");
    constexpr std::uint32_t COUNT = 2000;  // 8 MB: twice the log length that starts a copy
    // A file that is missing or can't be read counts as size 0, so the polling below goes on
    // instead of throwing.
    const auto size_of = [&](const char* name) {
        std::error_code ec;
        auto size = std::filesystem::file_size(dir / name, ec);
        return ec ? 0 : size;
    };
    {
        auto store = Store::open(dir, "wallet-a", key_of(7)).value();
        StoreWrite big;
        for (std::uint32_t i = 0; i < COUNT; ++i)
            big.new_raw_txs.emplace(txid_of(i), base::Bytes(4000, static_cast<std::uint8_t>(i)));
        ASSERT_TRUE(store->write(big));
        // Polled, not timed: the copy finishes when the machine gets to it.
        for (int i = 0; i < 3000 && size_of("wallet.sqlite") < COUNT * 4000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop gives up after 3000 waits of 10 ms, about 30 seconds, so this check decides how
        // it ended. The store is still open, so closing it can't be what made the file grow to
        // 8,000,000 bytes.
        EXPECT_GE(size_of("wallet.sqlite"), COUNT * 4000);

        StoreWrite small;
        // Numbers 0 to 1999 are taken, so COUNT is the first free one and the total becomes 2001.
        small.new_raw_txs.emplace(txid_of(COUNT), base::Bytes{1, 2, 3});
        small.tip = Tip{7, liquid::BlockHash{}, 1};
        ASSERT_TRUE(store->write(small));
        auto contents = store->load().value();
        EXPECT_EQ(contents.raw_txs.size(), COUNT + 1);
        EXPECT_EQ(contents.tip->height, 7u);
    }
    auto store = Store::open(dir, "wallet-a", key_of(7)).value();
    auto contents = store->load().value();
    ASSERT_EQ(contents.raw_txs.size(), COUNT + 1);
    // The fill byte wraps at 256: row 1234 holds 4000 bytes of 210.
    EXPECT_EQ(contents.raw_txs.at(txid_of(1234)), base::Bytes(4000, static_cast<std::uint8_t>(1234)));
    EXPECT_EQ(contents.raw_txs.at(txid_of(COUNT)), (base::Bytes{1, 2, 3}));
    store.reset();
    std::filesystem::remove_all(dir);
}

// A scan writes transaction rows from a thread of its own while the wallet writes its
// updates: each call is a transaction of its own, and rows written ahead are read back
// with the write that lists them. A write's many secrets (sealed on several threads) each
// unseal to their own output's.
TEST(Store, RowsWrittenAheadAndWritesFromTwoThreadsAllLand)
{
    auto dir = temp_dir("ahead");
    constexpr std::uint32_t ROWS = 400;
    constexpr std::uint32_t WRITES = 20;
    constexpr std::uint32_t SECRETS = 1000;
    // Filled before the thread starts and not changed afterwards, so both threads can read it
    // without a lock.
    std::vector<base::Bytes> raws;
    for (std::uint32_t i = 0; i < ROWS; ++i) raws.emplace_back(3000, static_cast<std::uint8_t>(i));
    {
        auto store = Store::open(dir, "wallet-a", key_of(7)).value();
        std::thread ahead{[&] {
            for (std::uint32_t i = 0; i < ROWS; i += 20) {
                std::vector<Store::TxRowView> rows;
                for (std::uint32_t k = i; k < i + 20; ++k) rows.emplace_back(txid_of(k), raws[k]);
                EXPECT_TRUE(store->write_transactions(rows));
            }
        }};
        for (std::uint32_t n = 0; n < WRITES; ++n) {
            StoreWrite w;
            w.tip = Tip{n, liquid::BlockHash{}, 1};
            if (n + 1 == WRITES) {
                // Quotient and remainder give each secret its own output: 999 becomes output 2 of
                // transaction 199. Blinding factors repeat after 256, but values don't: 44 and 300
                // share a factor, yet hold 100044 and 100300, so a swap would show.
                for (std::uint32_t i = 0; i < SECRETS; ++i)
                    w.new_unblinded.push_back(UnblindRecord{
                        {txid_of(i % ROWS), i / ROWS},
                        TxOutSecrets{liquid::AssetId{}, key_of(static_cast<std::uint8_t>(i)), {}, 100'000 + i}});
            }
            // An EXPECT, because an ASSERT would return while the thread is still joinable, and
            // its destructor would then end the process.
            EXPECT_TRUE(store->write(w));
        }
        // All rows must have landed before the next write lists them; that write carries states
        // only, no raw bytes.
        ahead.join();
        StoreWrite listing;
        for (std::uint32_t i = 0; i < ROWS; ++i) listing.tx_states.emplace(txid_of(i), TxState{i, 1});
        ASSERT_TRUE(store->write(listing));
    }
    auto store = Store::open(dir, "wallet-a", key_of(7)).value();
    auto contents = store->load().value();
    ASSERT_EQ(contents.raw_txs.size(), ROWS);
    EXPECT_EQ(contents.raw_txs.at(txid_of(123)), raws[123]);
    EXPECT_EQ(contents.tx_states.size(), ROWS);
    // The last numbered write set 19. The listing after it sets no tip, which must leave the
    // stored one alone.
    EXPECT_EQ(contents.tip->height, WRITES - 1);
    ASSERT_EQ(contents.unblinded.size(), SECRETS);
    for (std::uint32_t i = 0; i < SECRETS; ++i) {
        const auto& s = contents.unblinded.at({txid_of(i % ROWS), i / ROWS});
        ASSERT_TRUE(s);
        EXPECT_EQ(s->value, 100'000u + i);
        EXPECT_TRUE(std::equal(s->abf.span().begin(), s->abf.span().end(),
                               key_of(static_cast<std::uint8_t>(i)).span().begin()));
    }
    store.reset();
    std::filesystem::remove_all(dir);
}

TEST(Store, RefusesAnotherWalletAWrongKeyAndGarbage)
{
    auto dir = temp_dir("refuse");
    liquid::Txid txid;
    {
        auto store = Store::open(dir, "wallet-a", key_of(1)).value();
        StoreWrite w;
        // Gives the wrong key a sealed record to fail on.
        w.new_unblinded.push_back(UnblindRecord{{txid, 0}, TxOutSecrets{}});
        ASSERT_TRUE(store->write(w));
    }
    EXPECT_FALSE(Store::open(dir, "wallet-b", key_of(1)));
    // The wallet name is checked on opening, but a wrong key shows only on loading: this open
    // succeeds and the load is what fails.
    auto other_key = Store::open(dir, "wallet-a", key_of(2)).value();
    EXPECT_FALSE(other_key->load());
    other_key.reset();

    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so all 8192 bytes are written
    // before the open. Name and key are the ones used at first, which leaves the content as the
    // reason for refusal.
    std::ofstream{dir / "wallet.sqlite"} << std::string(8192, 'x');
    EXPECT_FALSE(Store::open(dir, "wallet-a", key_of(1)));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvanta::wallet_kit
