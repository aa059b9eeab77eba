// The history store: identity by item id, peg claims, sorted rows and the row changes a
// list model replays, the per-asset lists, and when the history is reloaded.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "app/wallet/tx_item.h"
#include "app/wallet/tx_store.h"
#include "tests/app/wallet/wallet_fixtures.h"

namespace corvanta::app::wallet {
namespace {

using namespace testing;

// A third id besides LBTC and USDT, whose repeated digits are 1 and 2, so the three never name the
// same list.
const std::string ASSET_X = assetIdOf('a');

// Reads the list through rowCount() and at(), as a view would, so a comparison with it checks both
// order and length.
std::vector<std::string> historyIds(const TransactionStore& store)
{
    std::vector<std::string> ids;
    for (std::size_t row = 0; row < store.rowCount(); ++row) ids.push_back(store.at(row).id());
    return ids;
}

// The same for one asset's list. The random tests also call it for assets no entry has used yet,
// so assetRowCount() has to answer 0 for an unknown asset.
std::vector<std::string> assetIds(const TransactionStore& store, const std::string& assetId)
{
    std::vector<std::string> ids;
    for (std::size_t row = 0; row < store.assetRowCount(assetId); ++row) ids.push_back(store.assetAt(assetId, row).id());
    return ids;
}

// A list model's copy of one list: replays the row changes as a QAbstractListModel would
// (structure first), then re-reads only the rows it was told about. Any row it was not
// told about must already hold the right item.
struct Mirror {
    // The copied ids, top row first. "?" marks a row that must be read again, so no test item may
    // use "?" as its id.
    std::vector<std::string> ids;

    // Works in two passes: the changes are replayed in order, then the marked rows are read.
    // readRow sees the store after the whole call, so rows in the middle of the replay have no
    // counterpart there and must not be read early. A failing ASSERT leaves only this function,
    // not the test that called it.
    template <typename ReadRow>
    void apply(const std::vector<RowChange>& changes, ReadRow readRow)
    {
        std::vector<std::string*> dirty;
        for (const auto& change : changes) {
            switch (change.kind) {
            case RowChange::Kind::inserted:
                // A row equal to the size is allowed here, as it appends; the other kinds need a
                // row that exists.
                ASSERT_LE(change.row, ids.size());
                ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(change.row), "?");
                break;
            case RowChange::Kind::removed:
                ASSERT_LT(change.row, ids.size());
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(change.row));
                break;
            case RowChange::Kind::changed:
                ASSERT_LT(change.row, ids.size());
                ids[change.row] = "?";
                break;
            case RowChange::Kind::moved: {
                ASSERT_LT(change.row, ids.size());
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(change.row));
                // toRow counts in the list after the row has been taken out. Moving row 0 of a, b,
                // c to 2 first leaves b, c and then inserts at 2, the end, so toRow is also the
                // row's final place.
                ASSERT_LE(change.toRow, ids.size());
                ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(change.toRow), "?");
                break;
            }
            }
        }
        for (std::size_t row = 0; row < ids.size(); ++row) {
            // Unmarked rows keep their old id on purpose: if the store leaves out a change, the
            // copy stays stale and the comparison with the store fails.
            if (ids[row] == "?") ids[row] = readRow(row);
        }
    }
};

TEST(TransactionStore, PegsWithoutTransactionAreKeptUnderTheirOwnIds)
{
    TransactionStore store;
    // Neither "btc1" nor "lq2" names a transaction in the store, so these claims hide nothing and
    // the pegs are rows in their own right.
    const std::vector<proto::TransItem> pegs{makePeg("p1/0", 100, true, "btc1"), makePeg("p2/0", 200, false, "lq2")};
    store.upsert(pegs);
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"p2/0", "p1/0"}));

    // An item with neither a transaction nor a peg is kept under its id, too.
    proto::TransItem bare;
    bare.set_id("bare");
    // 150 lies between the pegs' 100 and 200, so the item has to land in the middle row.
    bare.set_created_at(150);
    store.upsert(std::vector{bare});
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"p2/0", "bare", "p1/0"}));
    EXPECT_EQ(store.size(), 3U);
}

TEST(TransactionStore, SortsNewestFirstWithIdsBreakingTies)
{
    TransactionStore store;
    // "b" is given before "a" with the same time 10, so arrival order cannot produce the expected
    // order; only the id comparison puts "a" first.
    store.upsert(std::vector{makeTx("b", 10, {{LBTC, 5}}), makeTx("a", 10, {{LBTC, 5}}), makeTx("c", 30, {{LBTC, 5}}),
                             makeTx("d", 5, {{LBTC, 5}})});
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(store.rowOf("b"), 2U);
    EXPECT_EQ(store.rowOf("zzz"), std::nullopt);
}

TEST(TransactionStore, RowChangesOfEachKindOfEvent)
{
    TransactionStore store;
    store.upsert(std::vector{makeTx("a", 30, {{LBTC, 5}}), makeTx("b", 20, {{LBTC, 5}}), makeTx("c", 10, {{LBTC, 5}})});

    struct Case {
        const char* what;
        std::vector<proto::TransItem> upsert;
        std::vector<std::string> remove;
        // The numbers in a RowChange are row and toRow; toRow is 0 for kinds that do not move.
        std::vector<RowChange> expected;
    };
    using K = RowChange::Kind;
    // The cases share one store and build on each other, so their order matters. From a, b, c the
    // list becomes a, n, b, c; b then changes in row 2; c goes from row 3 to 0, giving c, a, n, b;
    // and removing a takes out row 1. Repeating an identical entry or removing an unknown id must
    // report nothing.
    const std::vector<Case> cases{
        {"new entry in the middle", {makeTx("n", 25, {{LBTC, 5}})}, {}, {{K::inserted, 1, 0}}},
        {"same entry again", {makeTx("n", 25, {{LBTC, 5}})}, {}, {}},
        {"confirmation in place", {makeTx("b", 20, {{LBTC, 5}}, 0, std::pair{1U, 2U})}, {}, {{K::changed, 2, 0}}},
        {"time change moves the row", {makeTx("c", 40, {{LBTC, 5}})}, {}, {{K::moved, 3, 0}}},
        {"removal", {}, {"a"}, {{K::removed, 1, 0}}},
        {"unknown removal", {}, {"nope"}, {}},
    };
    for (const auto& c : cases) {
        // An empty upsert list marks a removal case, so a case can do one or the other but not
        // both.
        const StoreChanges changes = c.upsert.empty() ? store.remove(c.remove) : store.upsert(c.upsert);
        EXPECT_EQ(changes.history, c.expected) << c.what;
    }
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"c", "n", "b"}));
}

TEST(TransactionStore, APegShowsInsteadOfTheTransactionsItStandsFor)
{
    TransactionStore store;
    store.setLiquidAssetId(LBTC);
    store.upsert(std::vector{makeTx("send", 10, {{LBTC, -1000}}), makeTx("recv", 20, {{LBTC, 900}}),
                             makeTx("other", 30, {{LBTC, 5}})});

    // Starts from the rows already present instead of replaying the first upsert, so only the
    // peg's effects are replayed below.
    Mirror mirror{historyIds(store)};
    const auto readRow = [&](std::size_t row) { return store.at(row).id(); };

    // Waiting for its receiving transaction: only the sending one is hidden; an empty
    // receiving id hides nothing.
    mirror.apply(store.upsert(std::vector{makePeg("peg", 15, false, "send", std::string{})}).history, readRow);
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"other", "recv", "peg"}));
    EXPECT_EQ(mirror.ids, historyIds(store));

    // The same peg comes again with its receiving id filled in. Its own row stays between the
    // others by time, while "recv" has to leave the history, so one upsert changes more than the
    // row of the item it was given.
    mirror.apply(store.upsert(std::vector{makePeg("peg", 15, false, "send", std::string{"recv"})}).history, readRow);
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"other", "peg"}));
    EXPECT_EQ(mirror.ids, historyIds(store));

    // The hidden transactions stay in the store and in their asset's list.
    EXPECT_NE(store.find("recv"), nullptr);
    // Claims do not affect asset lists: the order is purely by time, 30, 20, 15, 10, with the peg
    // next to both transactions it hides in the history.
    EXPECT_EQ(assetIds(store, LBTC), (std::vector<std::string>{"other", "recv", "peg", "send"}));

    // Removing the peg gives up both claims, so "recv" and "send" return to their places by time.
    // The store must report these as insertions although neither transaction was touched by the
    // call.
    mirror.apply(store.remove(std::vector<std::string>{"peg"}).history, readRow);
    EXPECT_EQ(historyIds(store), (std::vector<std::string>{"other", "recv", "send"}));
    EXPECT_EQ(mirror.ids, historyIds(store));
}

TEST(TransactionStore, AssetListsHoldEveryAssetOfATransactionAndPegsUnderLbtc)
{
    TransactionStore store;
    // One transaction with two balances is filed in two lists. The 250 is its network fee and adds
    // no list.
    StoreChanges changes = store.upsert(std::vector{makeTx("swap", 10, {{LBTC, -1250}, {ASSET_X, 100}}, 250),
                                                    makePeg("peg", 20, true, "btc")});
    EXPECT_TRUE(changes.assetKeysChanged);
    // Before the network's settings the peg has no L-BTC list to go to.
    EXPECT_EQ(store.assetIds(), (std::vector<std::string>{LBTC, ASSET_X}));
    EXPECT_EQ(assetIds(store, LBTC), (std::vector<std::string>{"swap"}));

    // Setting the id files pegs that are already stored, so the settings may arrive after the
    // history. The peg's time 20 puts it above the swap's 10 and pushes the swap to row 1.
    store.setLiquidAssetId(LBTC);
    EXPECT_EQ(assetIds(store, LBTC), (std::vector<std::string>{"peg", "swap"}));
    EXPECT_EQ(assetIds(store, ASSET_X), (std::vector<std::string>{"swap"}));
    EXPECT_EQ(store.assetRowOf(LBTC, "swap"), 1U);
    EXPECT_EQ(store.assetRowOf(ASSET_X, "swap"), 0U);
    // No row is reported in three different situations: a known item that is not in this list, an
    // asset without a list, and an id the store does not hold.
    EXPECT_EQ(store.assetRowOf(ASSET_X, "peg"), std::nullopt);
    EXPECT_EQ(store.assetRowOf(USDT, "swap"), std::nullopt);
    EXPECT_EQ(store.assetRowOf(LBTC, "unknown"), std::nullopt);

    // The replacement has lost its ASSET_X balance. That list held nothing else, so it disappears
    // from assetIds() too, and this is what sets assetKeysChanged.
    changes = store.upsert(std::vector{makeTx("swap", 10, {{LBTC, -1250}}, 250)});
    EXPECT_TRUE(changes.assetKeysChanged);
    EXPECT_EQ(store.assetIds(), (std::vector<std::string>{LBTC}));
    ASSERT_EQ(changes.assets.size(), 2U);
    // The list the item leaves is reported before the one it stays in. In L-BTC the swap is in row
    // 1, below the peg, and counts as changed because its contents differ.
    EXPECT_EQ(changes.assets[0], (StoreChanges::AssetChange{ASSET_X, {RowChange::Kind::removed, 0, 0}}));
    EXPECT_EQ(changes.assets[1], (StoreChanges::AssetChange{LBTC, {RowChange::Kind::changed, 1, 0}}));
}

TEST(TransactionStore, PendingFollowsWalletTransactionsWithConfirmationsToCome)
{
    TransactionStore store;
    // makeTx() leaves the confirmations record out unless it is given a pair, and a transaction
    // without one is not pending.
    store.upsert(std::vector{makeTx("a", 1, {{LBTC, 5}})});
    EXPECT_FALSE(store.hasPending());
    proto::TransItem peg = makePeg("peg", 2, true, "btc");
    peg.mutable_confs()->set_count(1);
    peg.mutable_confs()->set_total(102);
    store.upsert(std::vector{peg});
    EXPECT_FALSE(store.hasPending()) << "a peg's Bitcoin confirmations do not wait for Liquid blocks";
    // An upsert replaces the whole entry under the same id. With 0 of 2 confirmations the
    // transaction becomes pending, and the next replacement, which has no record, must clear that
    // again.
    store.upsert(std::vector{makeTx("a", 1, {{LBTC, 5}}, 0, std::pair{0U, 2U})});
    EXPECT_TRUE(store.hasPending());
    store.upsert(std::vector{makeTx("a", 1, {{LBTC, 5}})});
    EXPECT_FALSE(store.hasPending());
}

// The rows a from-scratch computation gives for the current entries.
struct Reference {
    // Keyed by item id, so assigning to an existing key models an upsert that replaces an entry.
    std::map<std::string, proto::TransItem> entries;

    // Newest first, then the smaller id. Ids are unique among the entries, so no two compare equal
    // and std::sort, which is not stable, can give only one order.
    static bool newer(const proto::TransItem* a, const proto::TransItem* b)
    {
        if (a->created_at() != b->created_at()) return a->created_at() > b->created_at();
        return a->id() < b->id();
    }

    // Collects the claims of all pegs before choosing the rows, so the result does not depend on
    // which entry comes first. A transaction claimed by two pegs stays hidden until neither claims
    // it, which a store that updates step by step has to match.
    std::vector<std::string> history() const
    {
        std::set<std::string> claimed;
        for (const auto& [id, item] : entries) {
            if (!item.has_peg()) continue;
            if (!item.peg().txid_send().empty()) claimed.insert(item.peg().txid_send());
            if (item.peg().has_txid_recv() && !item.peg().txid_recv().empty()) claimed.insert(item.peg().txid_recv());
        }
        std::vector<const proto::TransItem*> shown;
        for (const auto& [id, item] : entries) {
            // An item with neither record reads an empty txid from the default transaction. Empty
            // ids are kept out of the claims above, so such an item is shown.
            if (item.has_peg() || !claimed.contains(item.tx().txid())) shown.push_back(&item);
        }
        std::sort(shown.begin(), shown.end(), newer);
        std::vector<std::string> ids;
        for (const auto* item : shown) ids.push_back(item->id());
        return ids;
    }

    // Ignores claims, since hidden transactions stay in their asset lists. Pegs always count as
    // L-BTC, so this matches only a store whose liquid asset id has been set to LBTC.
    std::vector<std::string> asset(const std::string& assetId) const
    {
        std::vector<const proto::TransItem*> rows;
        for (const auto& [id, item] : entries) {
            bool in = item.has_peg() && assetId == LBTC;
            if (item.has_tx()) {
                // The results are combined with "or", so a transaction with several balances in
                // one asset is still listed once.
                for (const auto& balance : item.tx().balances()) in = in || balance.asset_id() == assetId;
            }
            if (in) rows.push_back(&item);
        }
        std::sort(rows.begin(), rows.end(), newer);
        std::vector<std::string> ids;
        for (const auto* item : rows) ids.push_back(item->id());
        return ids;
    }
};

TEST(TransactionStore, RandomEventsKeepEveryListEqualToAFreshComputation)
{
    // A new seed in each run, unless the environment variable fixes it; the seed is printed and
    // also attached to failures so that a failing run can be repeated.
    unsigned seed = std::random_device{}();
    if (const char* fixed = std::getenv("CORVANTA_TEST_SEED")) seed = static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    std::printf("seed %u (set CORVANTA_TEST_SEED to repeat)\n", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    // Gives 0 to n - 1, so n must be above zero. The standard fixes the numbers std::mt19937
    // produces for a seed, and the plain remainder adds nothing that depends on the library.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    TransactionStore store;
    store.setLiquidAssetId(LBTC);
    Reference reference;
    Mirror history;
    std::map<std::string, Mirror> assets;
    const std::vector<std::string> assetPool{LBTC, ASSET_X, USDT};

    for (int step = 0; step < 3000; ++step) {
        StoreChanges changes;
        // Of the ten values, 0 to 5 upsert a transaction, 6 and 7 a peg, and 8 and 9 remove an id.
        const int kind = pick(10);
        if (kind < 6) {
            // Only 40 ids and 20 times over 3000 steps, so replacements, moved rows and equal
            // times come up again and again.
            const std::string txid = "t" + std::to_string(pick(40));
            const std::int64_t at = pick(20);
            proto::TransItem item = pick(2) == 0 ? makeTx(txid, at, {{assetPool[static_cast<std::size_t>(pick(3))], 5}})
                                                 : makeTx(txid, at, {{LBTC, -7}, {ASSET_X, 3}});
            if (pick(3) == 0) item.mutable_confs()->set_total(2);
            reference.entries[item.id()] = item;
            changes = store.upsert(std::vector{item});
        } else if (kind < 8) {
            const std::string id = "p" + std::to_string(pick(6));
            std::optional<std::string> recv;
            // Half of the pegs have no receiving id. The ids drawn may be absent from the store,
            // equal to the sending id or claimed by another peg as well.
            if (pick(2) == 0) recv = "t" + std::to_string(pick(40));
            const proto::TransItem peg = makePeg(id, pick(20), pick(2) == 0, "t" + std::to_string(pick(40)), recv);
            reference.entries[id] = peg;
            changes = store.upsert(std::vector{peg});
        } else {
            // The id is often not stored; erase() then does nothing, and the store has to report
            // no changes.
            const std::string id = pick(2) == 0 ? "t" + std::to_string(pick(40)) : "p" + std::to_string(pick(6));
            reference.entries.erase(id);
            changes = store.remove(std::vector{id});
        }
        history.apply(changes.history, [&](std::size_t row) { return store.at(row).id(); });
        for (const auto& change : changes.assets) {
            // Each change is replayed and read back on its own, which is right while one item
            // changes an asset list at most once. With several changes to a list, rows would be
            // read before the replay was complete, so the batch test groups them first.
            assets[change.assetId].apply({change.change},
                                         [&](std::size_t row) { return store.assetAt(change.assetId, row).id(); });
        }
        // ASSERT stops at the first bad step, since later steps would start from lists that
        // already differ.
        ASSERT_EQ(historyIds(store), reference.history()) << "step " << step;
        ASSERT_EQ(history.ids, historyIds(store)) << "step " << step;
        for (const auto& assetId : assetPool) {
            ASSERT_EQ(assetIds(store, assetId), reference.asset(assetId)) << "step " << step;
            ASSERT_EQ(assets[assetId].ids, assetIds(store, assetId)) << "step " << step;
            // Each entry's row in the list is found from its id alone; others have none.
            const std::vector<std::string> listed = assetIds(store, assetId);
            // Looks up every stored entry, not just the listed ones, so entries outside this list
            // must give no row.
            for (const auto& [id, item] : reference.entries) {
                const auto at = std::find(listed.begin(), listed.end(), id);
                const std::optional<std::size_t> row =
                    at == listed.end() ? std::nullopt : std::optional{static_cast<std::size_t>(at - listed.begin())};
                ASSERT_EQ(store.assetRowOf(assetId, id), row) << "step " << step << " " << id << " in " << assetId;
            }
        }
    }
}

// A batch's new entries are filed together at the end of the call; the lists, their
// first-use order and the replayed row changes must come out as if each item had come
// alone. Batches mix new ids, ids repeated within the batch, replacements and pegs that
// claim transactions of the same batch.
TEST(TransactionStore, RandomBatchesEndAsTheSameItemsOneByOne)
{
    unsigned seed = std::random_device{}();
    if (const char* fixed = std::getenv("CORVANTA_TEST_SEED"))
        seed = static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    std::printf("seed %u (set CORVANTA_TEST_SEED to repeat)\n", seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<std::string> assetPool{LBTC, ASSET_X, USDT};

    TransactionStore batched;
    // Receives the same items one at a time. It supplies what Reference does not model: the order
    // of assetIds() and the pending flag.
    TransactionStore single;
    batched.setLiquidAssetId(LBTC);
    single.setLiquidAssetId(LBTC);
    Reference reference;
    Mirror history;
    std::map<std::string, Mirror> assets;

    for (int step = 0; step < 300; ++step) {
        StoreChanges changes;
        if (pick(6) == 0) {
            std::vector<std::string> ids;
            // Draws 0 to 7 ids, so the removal may be empty, name an id twice or name one that is
            // not stored.
            for (int i = pick(8); i > 0; --i)
                ids.push_back(pick(2) == 0 ? "t" + std::to_string(pick(60)) : "p" + std::to_string(pick(8)));
            // Now and then everything goes, so the next batch starts with empty lists.
            if (pick(3) == 0) {
                // Added to the ids drawn before, so a stored id may occur twice in the call; the
                // second occurrence must have no effect.
                for (const auto& [id, item] : reference.entries) ids.push_back(id);
            }
            for (const auto& id : ids) reference.entries.erase(id);
            changes = batched.remove(ids);
            single.remove(ids);
        } else {
            std::vector<proto::TransItem> batch;
            // Up to 39 items from 60 transaction and 8 peg ids. Batches can be empty, and larger
            // ones often repeat an id, in which case the last item with it must win.
            for (int i = pick(40); i > 0; --i) {
                if (pick(5) == 0) {
                    std::optional<std::string> recv;
                    if (pick(2) == 0) recv = "t" + std::to_string(pick(60));
                    batch.push_back(makePeg("p" + std::to_string(pick(8)), pick(30), pick(2) == 0,
                                            "t" + std::to_string(pick(60)), recv));
                } else {
                    proto::TransItem item = pick(3) == 0
                        ? makeTx("t" + std::to_string(pick(60)), pick(30), {{LBTC, -7}, {ASSET_X, 3}})
                        : makeTx("t" + std::to_string(pick(60)), pick(30),
                                 {{assetPool[static_cast<std::size_t>(pick(3))], 5}});
                    if (pick(3) == 0) item.mutable_confs()->set_total(2);
                    batch.push_back(item);
                }
            }
            // Follows the batch order, so for a repeated id both the reference and the single
            // store end with its last item.
            for (const auto& item : batch) {
                reference.entries[item.id()] = item;
                single.upsert(std::vector{item});
            }
            changes = batched.upsert(batch);
        }
        history.apply(changes.history, [&](std::size_t row) { return batched.at(row).id(); });
        // Grouping keeps the order of changes within each asset. It lets a list's changes be
        // replayed completely before its rows are read from the finished store.
        std::map<std::string, std::vector<RowChange>> perAsset;
        for (const auto& change : changes.assets) perAsset[change.assetId].push_back(change.change);
        for (const auto& [assetId, list] : perAsset) {
            assets[assetId].apply(list, [&](std::size_t row) { return batched.assetAt(assetId, row).id(); });
        }
        ASSERT_EQ(historyIds(batched), reference.history()) << "step " << step;
        ASSERT_EQ(history.ids, historyIds(batched)) << "step " << step;
        ASSERT_EQ(batched.assetIds(), single.assetIds()) << "step " << step;
        ASSERT_EQ(batched.hasPending(), single.hasPending()) << "step " << step;
        for (const auto& assetId : assetPool) {
            ASSERT_EQ(assetIds(batched, assetId), reference.asset(assetId)) << "step " << step;
            ASSERT_EQ(assets[assetId].ids, assetIds(batched, assetId)) << "step " << step;
        }
    }
}

// A whole history into an empty store: one block of insertions, rows 0 to n - 1.
TEST(TransactionStore, AHistoryLoadedIntoAnEmptyStoreIsInsertedTopToBottom)
{
    TransactionStore store;
    store.setLiquidAssetId(LBTC);
    std::vector<proto::TransItem> items;
    // 7919 shares no factor with 500, so the products modulo 500 give each number from 0 to 499
    // once, out of order: t0, t419, t338 and so on. The 37 different times leave 13 or 14 items
    // for each, so ids decide many places.
    for (int i = 0; i < 500; ++i) items.push_back(makeTx("t" + std::to_string((i * 7919) % 500), i % 37, {{LBTC, 5}}));
    const StoreChanges changes = store.upsert(items);
    ASSERT_EQ(changes.history.size(), 500U);
    // The rows must ascend although the items arrive unsorted: replayed in this order, each
    // insertion appends to the list.
    for (std::size_t row = 0; row < changes.history.size(); ++row) {
        EXPECT_EQ(changes.history[row], (RowChange{RowChange::Kind::inserted, row, 0})) << row;
    }
    ASSERT_EQ(changes.assets.size(), 500U);
    // Each item has a single L-BTC balance, so the asset list gets 500 insertions as well, the
    // last one in row 499.
    EXPECT_EQ(changes.assets.back(), (StoreChanges::AssetChange{LBTC, {RowChange::Kind::inserted, 499, 0}}));
    std::vector<std::string> sorted = historyIds(store);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
        return Reference::newer(store.find(a), store.find(b));
    }));
}

// A true result tells the caller to send a load request, and the object then counts as loading
// until answered() is called.
TEST(TransactionLoads, AskWhenShownAndOnNewsButNeverTwiceAtOnce)
{
    TransactionLoads loads;
    EXPECT_FALSE(loads.newTx()) << "history never shown";
    // Even with something waiting for a block, nothing is loaded before the history has been
    // shown.
    EXPECT_FALSE(loads.newBlock(true));
    EXPECT_TRUE(loads.historyShown());
    EXPECT_FALSE(loads.newTx()) << "a load is under way";
    proto::From_LoadTransactions ok;
    loads.answered(ok);
    // A successful answer leads back to the empty state, from which the next cause may ask again;
    // the state does not tell whether there are any transactions.
    EXPECT_EQ(loads.state(), TransactionLoads::State::empty);
    EXPECT_FALSE(loads.newBlock(false)) << "nothing waits for a block";
    EXPECT_TRUE(loads.newBlock(true));
}

TEST(TransactionLoads, AFailedLoadShowsItsTextAndTheNextCauseTriesAgain)
{
    TransactionLoads loads;
    ASSERT_TRUE(loads.historyShown());
    proto::From_LoadTransactions failed;
    // The error text is what makes an answer a failure; the answer in the test above has none.
    failed.set_error_msg("electrum unreachable");
    loads.answered(failed);
    EXPECT_EQ(loads.state(), TransactionLoads::State::error);
    EXPECT_EQ(toText(loads.state(), loads.errorMsg()), "LoadTransactionsState.error(errorMsg: electrum unreachable)");
    EXPECT_TRUE(loads.newTx());
    EXPECT_EQ(loads.state(), TransactionLoads::State::loading);
    // Called while a load is still under way. It also forgets that the history was shown.
    loads.reset();
    EXPECT_FALSE(loads.historyVisible());
}

TEST(TransactionLists, UpdatedListLosesRemovedItemsAndPendingListMergesWaitingPegs)
{
    const std::vector<proto::TransItem> updated{makeTx("u1", 50, {{LBTC, 1}}), makeTx("u2", 10, {{LBTC, 1}})};
    EXPECT_EQ(removeFromUpdated(updated, std::vector<std::string>{}).size(), 2U);
    // "x" matches no item and is ignored; the order of the remaining items is kept.
    const auto left = removeFromUpdated(updated, std::vector<std::string>{"u1", "x"});
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].id(), "u2");

    TransactionStore store;
    // The three pegs differ in what they still wait for: "confirming" has a confirmations record,
    // "done" a receiving id, and "waiting" neither.
    proto::TransItem confirming = makePeg("confirming", 40, true, "btc3");
    confirming.mutable_confs()->set_total(2);
    store.upsert(std::vector{makePeg("waiting", 30, true, "btc1"), makePeg("done", 20, true, "btc2", std::string{"lq"}),
                             confirming});
    std::vector<std::string> ids;
    for (const auto& item : unconfirmedTxs(updated, store)) ids.push_back(item.id());
    // Only "waiting" is added, at its place by time: 50, 30, 10. Appending it to the updated list
    // would put it after "u2".
    EXPECT_EQ(ids, (std::vector<std::string>{"u1", "waiting", "u2"}));
    EXPECT_TRUE(unconfirmedTxs({}, TransactionStore{}).empty());
}

TEST(TransactionLists, DayHeadingsAtTheFirstRowAndWhereTheDayChanges)
{
    constexpr std::int64_t DAY = 86'400'000;
    // The third time is one millisecond before day 3 begins, so it belongs to day 2 although it is
    // only 11 milliseconds older than the second. The headings must therefore follow calendar
    // days, not the time between rows.
    const std::vector<std::int64_t> times{3 * DAY + 5000, 3 * DAY + 10, 2 * DAY + DAY - 1, 1 * DAY};
    // times is read without a range check, so showDateAt() must not ask for a row before the
    // first.
    const auto itemAt = [&](std::size_t row) { return makeTx("t", times[row], {}); };
    EXPECT_TRUE(showDateAt(0, itemAt));
    EXPECT_FALSE(showDateAt(1, itemAt));
    EXPECT_TRUE(showDateAt(2, itemAt));
    EXPECT_TRUE(showDateAt(3, itemAt));
}

TEST(ExportReadiness, FollowsTheHistoryLoad)
{
    using E = ExportCsvState;
    using L = TransactionLoads::State;
    struct Case {
        E current;
        L load;
        E expected;
    };
    // A finished load is reported as empty, and its effect depends on the current state: loading
    // becomes loaded, loaded and empty stay as they are, and an earlier error is cleared.
    const Case cases[] = {{E::empty, L::loading, E::loading}, {E::loading, L::empty, E::loaded},
                          {E::loaded, L::empty, E::loaded},   {E::empty, L::empty, E::empty},
                          {E::loading, L::error, E::error},   {E::error, L::empty, E::empty}};
    for (const auto& c : cases) EXPECT_EQ(exportStateAfter(c.current, c.load), c.expected);
}

}  // namespace
}  // namespace corvanta::app::wallet
