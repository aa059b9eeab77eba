// The AMP cache: its CBOR form, the resync point, merging pages and the encrypted file
// that is written only when the record changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "amp/cache/cache.h"
#include "base/cbor/cbor.h"

namespace corvanta::amp {
namespace {

namespace fs = std::filesystem;

// All 32 bytes are equal, so the id reads the same in either byte order and a test can name a
// transaction by one small number.
liquid::Txid txid_of(std::uint8_t n)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(n);
    return liquid::Txid::from_internal(b);
}

// Distinct values of n give distinct secrets; the file test relies on this to load with a key
// other than the one it saved with.
base::Secret<32> secret_of(std::uint8_t n)
{
    std::array<std::uint8_t, 32> b{};
    b.fill(n);
    return base::Secret<32>{std::span<const std::uint8_t, 32>{b}};
}

// A height of 0 marks an unconfirmed transaction in these tests. Fields not set here keep their
// defaults until a test fills them.
amp_cache::Transaction tx(std::uint8_t n, std::uint64_t created_at, std::uint32_t height)
{
    amp_cache::Transaction t;
    t.txid = txid_of(n);
    t.created_at = created_at;
    t.block_height = height;
    return t;
}

// Builds a cache from (created_at, block_height) pairs in the order given. The ids count up from
// 1, so the third pair becomes txid_of(3); the secrets and assets stay empty.
AmpCache with(std::vector<std::pair<std::uint64_t, std::uint32_t>> entries)
{
    AmpCache c;
    std::uint8_t n = 1;
    for (const auto& [created, height] : entries) c.txs.push_back(tx(n++, created, height));
    return c;
}

TEST(AmpCacheResync, StartsBelowTheNewestConfirmedBlock)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> txs;  // oldest first
        std::uint64_t key;
    };
    // The expected key is the created_at of the newest entry that is older than the newest
    // confirmed block's entries and not in that block. In the first case block 7 holds 30 and 20,
    // so the key is 10. In the third, the entry at 20 has height 0, which differs from 7, so the
    // key is 20. With no such entry the key is 0, which the last three cases cover.
    const std::vector<Case> cases{
        {"newest block twice", {{10, 6}, {20, 7}, {30, 7}}, 10},
        {"unconfirmed newest passed over", {{10, 6}, {20, 7}, {30, 0}}, 10},
        {"unconfirmed below the newest block", {{10, 6}, {20, 0}, {30, 7}}, 20},
        {"only unconfirmed", {{10, 0}, {20, 0}}, 0},
        {"all in one block", {{10, 7}, {20, 7}}, 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(amp_cache_resync_key(with(c.txs)), c.key);
    }
}

// The page begins at created_at 30, so cached entries from 30 on give way to it: 10 and 20 stay,
// the old 30 is dropped, and the page's 30 and 40 follow, four in all.
TEST(AmpCacheMerge, ReplacesFromThePagesFirstTime)
{
    auto cache = with({{10, 5}, {20, 6}, {30, 6}});
    std::vector<amp_cache::Transaction> page;
    page.push_back(tx(9, 30, 7));
    // The cache starts with no assets, so the single asset expected after the merge can only come
    // from the amounts of this page entry.
    page.back().amounts[liquid::AssetId::from_internal(txid_of(0x44).bytes())] = -70;
    page.push_back(tx(8, 40, 0));
    amp_cache_merge_txs(cache, std::move(page));
    ASSERT_EQ(cache.txs.size(), 4U);
    EXPECT_EQ(cache.txs[2].txid, txid_of(9));  // same created_at: the cached entry is replaced
    EXPECT_EQ(cache.txs[3].txid, txid_of(8));
    EXPECT_EQ(cache.assets.size(), 1U);
    // An empty page has no first time to cut at, so it must leave the cached entries alone.
    amp_cache_merge_txs(cache, {});
    EXPECT_EQ(cache.txs.size(), 4U);
}

// One record that reaches the optional branches of the format: an input and an output with
// secrets, and one of each without. The amount is consistent with them, 30 received less 100 spent
// giving -70, and the entry in secrets has the outpoint of the first input. The byte-for-byte test
// depends on these values, so changing one here means changing the stored hex too.
AmpCache sample()
{
    AmpCache c;
    auto t = tx(1, 1'700'000'000'000'000, 12);
    const auto asset = liquid::AssetId::from_internal(txid_of(0x25).bytes());
    t.amounts[asset] = -70;
    t.network_fee = 250;
    t.vsize = 1200;
    t.inputs.push_back({txid_of(2), 1, OutputSecrets{asset, secret_of(3), secret_of(4), 100}});
    t.inputs.push_back({txid_of(5), 0, std::nullopt});
    t.outputs.push_back({0, OutputSecrets{asset, secret_of(6), secret_of(7), 30}});
    t.outputs.push_back({1, std::nullopt});
    c.txs.push_back(std::move(t));
    c.secrets.emplace(liquid::OutPoint{txid_of(2), 1}, OutputSecrets{asset, secret_of(3), secret_of(4), 100});
    c.assets.insert(asset);
    return c;
}

TEST(AmpCacheCbor, RoundTripsAndRefusesWhatDoesNotFit)
{
    const auto bytes = serialize_amp_cache(sample());
    auto back = deserialize_amp_cache(bytes);
    // Fatal on failure, because back is dereferenced from here on.
    ASSERT_TRUE(back) << back.error().text();
    // Comparing the second serialization with the first covers the whole record, including fields
    // the checks below do not name.
    EXPECT_EQ(serialize_amp_cache(*back), bytes);
    ASSERT_EQ(back->txs.size(), 1U);
    EXPECT_EQ(back->txs[0].amounts.begin()->second, -70);
    EXPECT_FALSE(back->txs[0].inputs[1].unblinded);  // written as null, read as absent
    EXPECT_EQ(back->txs[0].outputs[0].unblinded->value, 30U);

    // The top-level layout: a map of "txs", "secrets", "assets" in that order.
    EXPECT_EQ(bytes[0], 0xa3);
    // 0x63 is the CBOR head of a three-byte text, so the first key takes four bytes after the map
    // head.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 5), "\x63txs");

    // Keys in another order and unknown keys read the same.
    base::Bytes reordered;
    // The count has to equal the number of pairs written after it: the three known keys and "zzz",
    // whose value the reader must step over to reach the next key.
    cbor::write_map(reordered, 4);
    cbor::write_text(reordered, "assets");
    cbor::write_array(reordered, 0);
    cbor::write_text(reordered, "zzz");
    cbor::write_uint(reordered, 1);
    cbor::write_text(reordered, "secrets");
    cbor::write_map(reordered, 0);
    cbor::write_text(reordered, "txs");
    cbor::write_array(reordered, 0);
    EXPECT_TRUE(deserialize_amp_cache(reordered));

    // A 32-bit field above its range, a negative unsigned field, a repeated key.
    auto out_of_range = [](std::uint64_t height) {
        base::Bytes b;
        cbor::write_map(b, 3);
        cbor::write_text(b, "txs");
        cbor::write_array(b, 1);
        // All eight transaction fields are written, so a missing field is not what makes the
        // reader refuse the record.
        cbor::write_map(b, 8);
        cbor::write_text(b, "txid");
        cbor::write_bytes(b, txid_of(1).span());
        cbor::write_text(b, "created_at");
        cbor::write_uint(b, 1);
        cbor::write_text(b, "block_height");
        cbor::write_uint(b, height);
        cbor::write_text(b, "amounts");
        cbor::write_map(b, 0);
        cbor::write_text(b, "network_fee");
        cbor::write_int(b, -1);
        cbor::write_text(b, "inputs");
        cbor::write_array(b, 0);
        cbor::write_text(b, "outputs");
        cbor::write_array(b, 0);
        cbor::write_text(b, "vsize");
        cbor::write_uint(b, 1);
        cbor::write_text(b, "secrets");
        cbor::write_map(b, 0);
        cbor::write_text(b, "assets");
        cbor::write_array(b, 0);
        return b;
    };
    EXPECT_FALSE(deserialize_amp_cache(out_of_range(4294967296ULL)));
    EXPECT_FALSE(deserialize_amp_cache(out_of_range(7)));  // network_fee -1
    // Both "txs" values are empty arrays and the map count of 4 is right, so the repeated key is
    // the only thing out of order.
    base::Bytes twice;
    cbor::write_map(twice, 4);
    for (int k = 0; k < 2; ++k) {
        cbor::write_text(twice, "txs");
        cbor::write_array(twice, 0);
    }
    cbor::write_text(twice, "secrets");
    cbor::write_map(twice, 0);
    cbor::write_text(twice, "assets");
    cbor::write_array(twice, 0);
    EXPECT_FALSE(deserialize_amp_cache(twice));
    // Each 0x81 opens an array of one element, which makes 300 nested arrays with no innermost
    // value. The reader has to return an error for such input.
    base::Bytes deep(300, 0x81);
    EXPECT_FALSE(deserialize_amp_cache(deep));
}

// The plaintext of an "amp_cache.bin" as written today: a new writer must keep it, and a
// new reader must read what older builds wrote.
TEST(AmpCacheCbor, FileBytesStayAsStored)
{
    // A round trip alone would still pass if writer and reader changed together. Fixed bytes also
    // catch a renamed key, another field order or another integer width, each of which would alter
    // the stored format.
    EXPECT_EQ(base::to_hex(serialize_amp_cache(sample())),
              "a36374787381a86474786964582001010101010101010101010101010101010101010101010101010101010101016a63"
              "7265617465645f61741b00060a24181e40006c626c6f636b5f6865696768740c67616d6f756e7473a158202525252525"
              "25252525252525252525252525252525252525252525252525252538456b6e6574776f726b5f66656518fa66696e7075"
              "747382a36870726576747869645820020202020202020202020202020202020202020202020202020202020202020267"
              "707265766964780169756e626c696e646564a46561737365745820252525252525252525252525252525252525252525"
              "25252525252525252525256861737365745f626658200303030303030303030303030303030303030303030303030303"
              "0303030303036576616c756518646876616c75655f626658200404040404040404040404040404040404040404040404"
              "040404040404040404a36870726576747869645820050505050505050505050505050505050505050505050505050505"
              "050505050567707265766964780069756e626c696e646564f6676f75747075747382a26670745f6964780069756e626c"
              "696e646564a4656173736574582025252525252525252525252525252525252525252525252525252525252525256861"
              "737365745f6266582006060606060606060606060606060606060606060606060606060606060606066576616c756518"
              "1e6876616c75655f626658200707070707070707070707070707070707070707070707070707070707070707a2667074"
              "5f6964780169756e626c696e646564f6657673697a651904b06773656372657473a1a264747869645820020202020202"
              "020202020202020202020202020202020202020202020202020264766f757401a4656173736574582025252525252525"
              "252525252525252525252525252525252525252525252525256861737365745f62665820030303030303030303030303"
              "03030303030303030303030303030303030303036576616c756518646876616c75655f62665820040404040404040404"
              "040404040404040404040404040404040404040404040466617373657473815820252525252525252525252525252525"
              "2525252525252525252525252525252525");

    // A non-shortest integer head reads as its value.
    const std::string empty_lists = "67736563726574 73a0 66617373657473 80";
    // The spaces only group the hex for reading and are removed first. The result of from_hex is
    // dereferenced unchecked, so the literals must be valid hex.
    const auto decode_hex = [](std::string hex) {
        std::erase(hex, ' ');
        return deserialize_amp_cache(*base::from_hex(hex));
    };
    // Ends right after the "vsize" key, so each use appends the value for that key. The height 7
    // is written in four bytes and the fee 250 in two, both longer than needed.
    const std::string tx_head = "a8 6474786964 5820" + std::string(64, '1') +
        " 6a637265617465645f6174 1b0000000000000001 6c626c6f636b5f686569676874 1a00000007"
        " 67616d6f756e7473 a0 6b6e6574776f726b5f666565 1900fa 66696e70757473 80"
        " 676f757470757473 80 6576 73697a65 ";
    // 1800 is a zero in two bytes where one would do, so the last field has a non-shortest head as
    // well.
    auto wide = decode_hex("a3 63747873 81 " + tx_head + "1800 " + empty_lists);
    ASSERT_TRUE(wide) << wide.error().text();
    EXPECT_EQ(wide->txs[0].block_height, 7U);
    EXPECT_EQ(wide->txs[0].network_fee, 250U);
    // A tag anywhere, and a count beyond the data, make the file unreadable.
    EXPECT_FALSE(decode_hex("a3 63747873 81 " + tx_head + "c100 " + empty_lists));
    // Here the tag stands before the "txs" array instead of before an integer inside a
    // transaction.
    EXPECT_FALSE(decode_hex("a3 63747873 d81e 80 " + empty_lists));
    // The array head announces 4294967296 transactions, but only the two remaining lists follow.
    EXPECT_FALSE(decode_hex("a3 63747873 9b0000000100000000 " + empty_lists));
}

// Runs one file through its life: a load with nothing on disk, a first save, a save without
// changes, a load with the same key and a load with another. The steps build on each other, since
// the later loads read what the first save wrote.
TEST(AmpCacheFile, WritesOnlyChangesAndOnlyItsOwnKeyReadsIt)
{
    // The process id keeps test processes running at the same time apart; the removal below clears
    // what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("amp-cache-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "amp_cache.bin";
    std::vector<std::string> warnings;
    auto warn = [&](const std::string& w) { warnings.push_back(w); };

    // A missing file is not an error for the caller: load still gives a usable object with an
    // empty record, and reports through the warn callback.
    auto file = AmpCacheFile::load(path, secret_of(9), warn);
    EXPECT_TRUE(file.value.txs.empty());
    EXPECT_EQ(warnings.size(), 1U);  // no file yet
    file.value = sample();
    auto first = file.save();
    ASSERT_TRUE(first);
    const auto written = fs::last_write_time(path);
    const auto blob = fs::file_size(path);
    // The file is 28 bytes longer than the size save() returns.
    EXPECT_EQ(blob, *first + 12 + 16);
    // The unchanged save still reports the same size as the first, so the returned size does not
    // tell whether the file was written; the modification time is compared for that.
    auto second = file.save();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(fs::last_write_time(path), written);

    // Drops the warning from the first load, so that the checks below count only what the later
    // loads report.
    warnings.clear();
    auto reread = AmpCacheFile::load(path, secret_of(9), warn);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(serialize_amp_cache(reread.value), serialize_amp_cache(sample()));
    // Loading remembers the hash: saving the same record writes nothing.
    ASSERT_TRUE(reread.save());
    EXPECT_EQ(fs::last_write_time(path), written);

    // With another key the load must not fail outright: it gives an empty record and one warning,
    // like a missing file.
    auto other = AmpCacheFile::load(path, secret_of(8), warn);
    EXPECT_TRUE(other.value.txs.empty());
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].starts_with("loading cache failed: ")) << warnings[0];
    fs::remove_all(dir);
}

}  // namespace
}  // namespace corvanta::amp
