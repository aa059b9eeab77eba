// Row plans, the public book, own orders and the history: the list rules behind the
// trading models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "app/trading/history.h"
#include "app/trading/order_book.h"
#include "app/trading/own_orders.h"
#include "app/trading/row_plan.h"
#include "tests/app/trading/trading_fixtures.h"

namespace corvanta::app::trading::test {
namespace {

/// Applies the steps to `rows` the way a list model does.
std::vector<int> applied(std::vector<int> rows, const std::vector<int>& target, const std::vector<RowStep>& steps)
{
    // The steps run strictly in order, and each index refers to the list as the earlier steps left
    // it, not to the original list.
    for (const RowStep& step : steps) {
        switch (step.kind) {
        case RowStep::Kind::remove:
            // `last` is inclusive while erase wants an end past the range, hence the + 1. Removing
            // 1 to 2 from {1, 2, 3, 4} leaves {1, 4}.
            rows.erase(rows.begin() + step.first, rows.begin() + step.last + 1);
            break;
        case RowStep::Kind::insert:
            // `first` and `last` are positions in the list after the insert, and `source` is where
            // the run starts in the target. For {1, 4} and the step {insert, 1, 2, 1}, target[1]
            // and target[2] go in before the 4.
            rows.insert(rows.begin() + step.first, target.begin() + step.source,
                        target.begin() + step.source + (step.last - step.first) + 1);
            break;
        case RowStep::Kind::move: {
            // The value is read before the erase, and `last` counts positions after it. For {move,
            // 2, 0, 0} on {1, 2, 3}, the 3 is taken out, {1, 2} remains, and the 3 goes to the
            // front.
            const int moved = rows[static_cast<std::size_t>(step.first)];
            rows.erase(rows.begin() + step.first);
            rows.insert(rows.begin() + step.last, moved);
            break;
        }
        }
    }
    return rows;
}

// Checks the exact steps and also their effect, so a changed plan that still reaches the target
// fails the first expectation alone.
TEST(RowPlan, StepsOfTypicalChanges)
{
    using K = RowStep::Kind;
    struct Case {
        const char* name;
        std::vector<int> current;
        std::vector<int> target;
        std::vector<RowStep> steps;
    };
    // Runs are removed from the back to the front, so the indexes of the runs still to go stay
    // valid: {1, 2, 3, 4, 5} to {2, 4} removes rows 4, 2 and 0. `source` stays 0 in steps that do
    // not insert.
    const Case cases[] = {
        {"same rows", {1, 2, 3}, {1, 2, 3}, {}},
        {"one removed", {1, 2, 3}, {1, 3}, {{K::remove, 1, 1, 0}}},
        {"a run removed", {1, 2, 3, 4}, {1, 4}, {{K::remove, 1, 2, 0}}},
        {"two runs removed from the end", {1, 2, 3, 4, 5}, {2, 4}, {{K::remove, 4, 4, 0}, {K::remove, 2, 2, 0}, {K::remove, 0, 0, 0}}},
        {"a run inserted", {1, 4}, {1, 2, 3, 4}, {{K::insert, 1, 2, 1}}},
        {"appended", {1}, {1, 2}, {{K::insert, 1, 1, 1}}},
        {"moved up", {1, 2, 3}, {3, 1, 2}, {{K::move, 2, 0, 0}}},
        {"everything new", {1, 2}, {3, 4}, {{K::remove, 0, 1, 0}, {K::insert, 0, 1, 0}}},
    };
    for (const Case& c : cases) {
        const auto steps = planRows<int>(c.current, c.target);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(applied(c.current, c.target, steps), c.target) << c.name;
    }
}

TEST(RowPlan, AnyChangeEndsInTheTarget)
{
    // Setting the variable to the seed printed by a failure repeats the same lists. Text that is
    // not a number parses as seed 0.
    const char* env = std::getenv("CORVANTA_TEST_SEED");
    const std::uint64_t seed = env != nullptr ? std::strtoull(env, nullptr, 10) : std::random_device{}();
    std::mt19937_64 random{seed};
    for (int round = 0; round < 500; ++round) {
        // Both lists are prefixes of one shuffled pool of 30 distinct numbers. They hold 0 to 19
        // rows, may be empty, may overlap and never contain a value twice, so repeated rows are
        // not exercised here.
        std::vector<int> pool(30);
        std::iota(pool.begin(), pool.end(), 0);
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> current(pool.begin(), pool.begin() + static_cast<long>(random() % 20));
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<int> target(pool.begin(), pool.begin() + static_cast<long>(random() % 20));
        // ASSERT stops at the first failing round and prints the seed that led to it.
        ASSERT_EQ(applied(current, target, planRows<int>(current, target)), target) << "seed " << seed;
    }
    // Two lists in one sort order never need a move.
    std::vector<int> sortedCurrent{1, 3, 5, 7, 9};
    std::vector<int> sortedTarget{2, 3, 4, 7, 8, 9, 10};
    // The shared rows 3, 7 and 9 stand in the same order in both lists, so removes and inserts are
    // enough.
    for (const RowStep& step : planRows<int>(sortedCurrent, sortedTarget)) {
        EXPECT_NE(step.kind, RowStep::Kind::move);
    }
}

// The base asset is always L-BTC; only the quote varies, which is what puts an order into another
// market.
proto::PublicOrder order(std::uint64_t id, proto::TradeDir dir, double price, std::uint64_t amount,
                         const char* quote = USDT)
{
    proto::PublicOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = makePair(LBTC, quote);
    o.set_trade_dir(dir);
    o.set_price(price);
    o.set_amount(amount);
    return o;
}

TEST(OrderBook, SidesSortByPriceAndOwnRowsAreMarked)
{
    // The prices are out of order on both sides, so the expected order must come from buildBook:
    // highest bid first and lowest ask first.
    std::vector<proto::PublicOrder> list{order(1, proto::BUY, 2.0, 100), order(2, proto::BUY, 1.0, 100),
                                         order(3, proto::BUY, 3.0, 100), order(4, proto::SELL, 2.0, 50),
                                         order(5, proto::SELL, 1.0, 25), order(6, proto::SELL, 3.0, 25)};
    // The second argument holds the ids of the user's own orders. Id 3 is the best bid and id 6
    // the highest ask, which is why bids[0] and asks[2] are marked below.
    const BookSides sides = buildBook(&list, {3, 6});
    std::vector<double> bids;
    std::vector<double> asks;
    for (const auto& row : sides.bids) bids.push_back(row.price);
    for (const auto& row : sides.asks) asks.push_back(row.price);
    EXPECT_EQ(bids, (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_EQ(asks, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_TRUE(sides.bids[0].own);
    EXPECT_TRUE(sides.asks[2].own);
    EXPECT_FALSE(sides.bids[1].own);
    // Bids total 300, asks 100: the larger side is the measure.
    EXPECT_EQ(sides.maxOrderAmount, money::Decimal{300});
    // The share is cut to six decimals, not rounded: 50 / 300 gives 0.166666, where rounding would
    // give 0.166667.
    EXPECT_DOUBLE_EQ(sides.bids[0].amountPercent, 0.333333);
    EXPECT_DOUBLE_EQ(sides.asks[1].amountPercent, 0.166666);
    EXPECT_DOUBLE_EQ(sides.asks[0].amountPercent, 0.083333);

    // A null list is accepted as a market without orders and gives empty sides with a measure of
    // zero.
    const BookSides empty = buildBook(nullptr, {});
    EXPECT_TRUE(empty.bids.empty());
    EXPECT_TRUE(empty.maxOrderAmount.isZero());
}

TEST(OrderBook, DepthIsExactWhenItTerminates)
{
    struct Case {
        std::uint64_t amount;
        std::int64_t max;
        double fraction;
    };
    // Shares that end within six decimals come out exact, such as 1 / 64 = 0.015625, and 100 / 300
    // is cut. A maximum of zero yields 0.0 instead of a division by zero.
    const Case cases[] = {{100, 300, 0.333333}, {300, 300, 1.0}, {1, 8, 0.125}, {1, 64, 0.015625}, {0, 5, 0.0},
                          {7, 0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(depthFraction(c.amount, money::Decimal{c.max}), c.fraction) << c.amount << "/" << c.max;
    }
}

TEST(OrderBook, StoreKeepsEveryMarketAndRemovesIdsEverywhere)
{
    PublicOrderStore store;
    google::protobuf::RepeatedPtrField<proto::PublicOrder> usdt;
    *usdt.Add() = order(1, proto::BUY, 1.0, 10);
    *usdt.Add() = order(2, proto::BUY, 2.0, 10);
    // Fills one market from a full list. The order created next has another quote asset and opens
    // a second market beside it, leaving this one as it is.
    store.setOrders(makePair(LBTC, USDT), usdt);
    store.orderCreated(order(3, proto::SELL, 5.0, 10, EUR2));
    // A known id is replaced in its place; a new one goes to the end.
    store.orderCreated(order(1, proto::BUY, 1.5, 20));
    store.orderCreated(order(4, proto::BUY, 0.5, 10));
    // The L-BTC / USDt list now holds ids 1, 2 and 4: id 1 kept its first place with the new price
    // 1.5, and id 3 went to the other market.
    const auto* list = store.ordersOf(pairKey(makePair(LBTC, USDT)));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3U);
    EXPECT_EQ((*list)[0].price(), 1.5);
    EXPECT_EQ((*list)[2].order_id().id(), 4U);
    // Removal takes an order id without a pair, so the store has to look through its markets. The
    // lambda is called on the spot to build the message inside the expression.
    EXPECT_TRUE(store.removeOrder([] { proto::OrderId id; id.set_id(3); return id; }()));
    // Removing the last order leaves an empty list, not a null one, so this dereference holds. An
    // id found in no market returns false.
    EXPECT_TRUE(store.ordersOf(pairKey(makePair(LBTC, EUR2)))->empty());
    EXPECT_FALSE(store.removeOrder([] { proto::OrderId id; id.set_id(99); return id; }()));
}

TEST(OrderBook, PriceTextsByLayout)
{
    const AssetTable assets = standardAssets();
    // With the last argument true the price is rounded to two decimals and padded, so 1.5 reads
    // 1.50. With false it is cut after four, as 95123.4567 shows, and trailing zeros go except for
    // one decimal, as in 5.0.
    EXPECT_EQ(bookPriceText(95123.456789, USDT, assets.lookup(), true), "95123.46");
    EXPECT_EQ(bookPriceText(95123.456789, USDT, assets.lookup(), false), "95123.4567");
    EXPECT_EQ(bookPriceText(1.5, EUR2, assets.lookup(), true), "1.50");
    EXPECT_EQ(bookPriceText(5.0, EUR2, assets.lookup(), false), "5.0");
    EXPECT_EQ(bookAmountText(150'000'000, LBTC, assets.lookup()), "1.5");
}

// Without a ttl the field stays unset, which is not the same message as a ttl of 0, though both
// read as endless below. The original and active amounts start equal, as in an untouched order of
// 1.5 L-BTC.
proto::OwnOrder own(std::uint64_t id, std::optional<std::uint64_t> ttl, const char* quote = USDT)
{
    proto::OwnOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = makePair(LBTC, quote);
    o.set_trade_dir(proto::BUY);
    o.set_orig_amount(150'000'000);
    o.set_active_amount(150'000'000);
    o.set_price(30000.5);
    if (ttl) o.set_ttl_seconds(*ttl);
    return o;
}

TEST(OwnOrders, TimeLeftReads)
{
    // Time is passed in as plain values, so the cases do not depend on a clock.
    const TimeMs seen{1'000'000};
    struct Case {
        std::optional<std::uint64_t> ttl;
        std::int64_t elapsedMs;
        const char* text;
        std::optional<std::int64_t> left;
    };
    // At most the two largest units are shown: 90,000 s is 1d 1h. Past the end the text counts on
    // in plain seconds, so 90 s with 180 s elapsed reads -90s. ttlLeft is empty once less than a
    // whole second remains, as at 89.5 s, and also for an endless order.
    const Case cases[] = {
        {90, 0, "1m 30s", 90},        {59, 0, "59s", 59},          {25 * 3600, 0, "1d 1h", 90'000},
        {2 * 3600 + 300, 0, "2h 5m", 7500}, {90, 95'000, "-5s", std::nullopt}, {90, 180'000, "-90s", std::nullopt},
        {90, 89'500, "0s", std::nullopt}, {0, 0, "\u221E", std::nullopt}, {std::nullopt, 5'000, "\u221E", std::nullopt},
    };
    for (const Case& c : cases) {
        const proto::OwnOrder o = own(1, c.ttl);
        const TimeMs now = seen + std::chrono::milliseconds{c.elapsedMs};
        EXPECT_EQ(expireDescription(o, seen, now), c.text) << c.elapsedMs;
        EXPECT_EQ(ttlLeft(o, seen, now), c.left) << c.elapsedMs;
    }
}

TEST(OwnOrders, AnOrderKeepsTheMomentItWasFirstSeen)
{
    OwnOrderStore store;
    google::protobuf::RepeatedPtrField<proto::OwnOrder> list;
    *list.Add() = own(1, 60);
    *list.Add() = own(2, 60);
    store.setState(list, TimeMs{100});
    store.orderCreated(own(3, 60), TimeMs{200});
    // An order with a known id takes the new data, here a ttl of 30, but keeps time 100, so
    // resending an order does not by itself restart its countdown.
    store.orderCreated(own(1, 30), TimeMs{300});  // replaced in place, time kept
    EXPECT_EQ(store.orders()[0].ttl_seconds(), 30U);
    // The second argument is what firstSeen returns for an id it does not know. Zero differs from
    // the recorded times, so a forgotten order would show up here.
    EXPECT_EQ(store.firstSeen(1, TimeMs{0}), TimeMs{100});
    EXPECT_EQ(store.firstSeen(3, TimeMs{0}), TimeMs{200});
    // A new list keeps the times of the orders it still holds, and forgets the others.
    list.RemoveLast();
    *list.Add() = own(4, 60);
    // The list now holds ids 1 and 4. Order 3 was added through orderCreated and is not in the new
    // list, so its time is dropped and the lookup below returns the fallback of -1.
    store.setState(list, TimeMs{400});
    EXPECT_EQ(store.firstSeen(1, TimeMs{0}), TimeMs{100});
    EXPECT_EQ(store.firstSeen(4, TimeMs{0}), TimeMs{400});
    EXPECT_EQ(store.firstSeen(3, TimeMs{-1}), TimeMs{-1});
    proto::OrderId id;
    id.set_id(1);
    EXPECT_TRUE(store.removeOrder(id));
    EXPECT_EQ(store.find(1), nullptr);
}

TEST(OwnOrders, RowTexts)
{
    const AssetTable assets = standardAssets();
    proto::OwnOrder o = own(0x7000000000000001ULL, 60);
    // Half the order is still active, yet the amount and total texts below use the original 1.5.
    // questionMark is set in this state; with nothing active, as in `filled`, exclamationMark is
    // set instead.
    o.set_active_amount(75'000'000);
    o.set_price_tracking(1.025);
    o.set_private_id("a b&c");
    const OwnOrderTexts t = ownOrderTexts(o, assets.lookup());
    EXPECT_EQ(t.productName, "L-BTC / USDt");
    EXPECT_EQ(t.amountString, "1.50");
    EXPECT_EQ(t.amountMobileString, "1.5");
    EXPECT_EQ(t.amountTextInputString, "1.5");
    EXPECT_EQ(t.priceString, "30000.50");
    EXPECT_EQ(t.priceMobileString, "30000.5");
    // 1.5 × 30000.5 = 45000.75, padded here to eight decimals; the mobile form drops the trailing
    // zeros.
    EXPECT_EQ(t.total, "45000.75000000");
    EXPECT_EQ(t.totalMobileString, "45000.75");
    EXPECT_TRUE(t.isPrivate);
    EXPECT_TRUE(t.questionMark);
    EXPECT_FALSE(t.exclamationMark);
    EXPECT_TRUE(t.isPriceTracking);
    // The tracking factor 1.025 becomes (1.025 - 1) × 100 = 2.5. The comparison is between
    // decimals, so the rounding error of a double subtraction would fail it.
    EXPECT_EQ(t.priceTrackingPercent, money::Decimal{money::Decimal::parse("2.5").value()});
    EXPECT_EQ(t.marketType, proto::STABLECOIN);
    // The id is written as full decimal digits. The private id is percent-encoded, because a bare
    // & would start a new query parameter. Without a private id the parameter is left out.
    EXPECT_EQ(orderShareLink(o), "https://corvanta.app/swap/?order_id=8070450532247928833&private_id=a%20b%26c");
    EXPECT_EQ(orderShareLink(own(5, 60)), "https://corvanta.app/swap/?order_id=5");

    // An order whose quote asset is unknown.
    const OwnOrderTexts unknown = ownOrderTexts(own(2, 60, "ff"), assets.lookup());
    // With no quote asset to look up, the name is empty, the totals read 0.0 and the market type
    // falls back to STABLECOIN, where assetMarketType gives TOKEN for a null asset.
    EXPECT_EQ(unknown.productName, "");
    EXPECT_EQ(unknown.total, "0.0");
    EXPECT_EQ(unknown.totalMobileString, "0.0");
    EXPECT_FALSE(unknown.isAmp);
    EXPECT_EQ(unknown.marketType, proto::STABLECOIN);
    proto::OwnOrder filled = own(3, 60);
    filled.set_active_amount(0);
    EXPECT_TRUE(ownOrderTexts(filled, assets.lookup()).exclamationMark);
    EXPECT_FALSE(ownOrderTexts(filled, assets.lookup()).questionMark);
}

TEST(OwnOrders, TotalInTheDefaultCurrency)
{
    const AssetTable assets = standardAssets();
    // 1.5 L-BTC at 30000.5 USDt: the total the card converts is the total it shows.
    EXPECT_EQ(ownOrderTexts(own(1, 60), assets.lookup()).totalDecimal,
              money::Decimal{money::Decimal::parse("45000.75").value()});
    EXPECT_TRUE(ownOrderTexts(own(2, 60, "ff"), assets.lookup()).totalDecimal.isZero());

    // Parses the table's texts into exact decimals, so the expected products carry no binary
    // rounding.
    const auto dec = [](const char* text) { return money::Decimal::parse(text).value(); };
    struct Case {
        const char* total;
        std::optional<double> priceUsd;
        std::optional<money::Decimal> rate;
        const char* text;
    } const cases[] = {
        {"45000.75", 1.0, dec("1"), "45000.75"},
        // Exact products: a double price of 0.1 is one tenth, not 0.1000000000000000055.
        {"3", 0.1, dec("0.92"), "0.28"},
        {"0.125", 1.0, dec("1"), "0.13"},
        // A value that rounds to nothing still has a price: it reads "0.0".
        {"0.004", 1.0, dec("1"), "0.0"},
        {"0", 1.0, dec("1"), ""},
        // Without a price or a rate the value is unknown, not zero.
        {"10", std::nullopt, dec("1"), ""},
        {"10", 1.0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // The text is total × price × rate, rounded half up to two decimals: 3 × 0.1 × 0.92 =
        // 0.276 reads 0.28, and 0.125 reads 0.13. An empty text means a zero total or a missing
        // price or rate, whereas 0.0 means a real value too small to show.
        EXPECT_EQ(ownOrderTotalInDefaultCurrency(dec(c.total), c.priceUsd, c.rate), c.text) << c.total;
    }
}

// The base amount is 1.5 L-BTC and the quote amount 4500 is 45.00 of an asset with two decimals;
// the text test below relies on both.
proto::HistoryOrder entry(std::uint64_t id, proto::HistStatus status)
{
    proto::HistoryOrder h;
    h.set_id(id);
    *h.mutable_asset_pair() = makePair(LBTC, EUR2);
    h.set_trade_dir(proto::BUY);
    h.set_base_amount(150'000'000);
    h.set_quote_amount(4500);
    h.set_status(status);
    return h;
}

TEST(History, PagesMergeByEntryId)
{
    HistoryStore store;
    google::protobuf::RepeatedPtrField<proto::HistoryOrder> page;
    *page.Add() = entry(1, proto::MEMPOOL);
    *page.Add() = entry(2, proto::MEMPOOL);
    // The result tells a list model what changed: positions of replaced rows, and the first
    // position and number of appended ones.
    auto merge = store.merge(page);
    EXPECT_EQ(merge.appended, 2U);
    EXPECT_TRUE(merge.replaced.empty());
    page.Clear();
    *page.Add() = entry(2, proto::CONFIRMED);
    *page.Add() = entry(3, proto::ELAPSED);
    *page.Add() = entry(3, proto::CANCELLED);  // twice in one page: one row, the later data
    merge = store.merge(page);
    // These are row positions, not entry ids: id 2 sits at row 1. The second entry for id 3 is not
    // reported as replaced, because that row did not exist before this merge; it counts once under
    // appended.
    EXPECT_EQ(merge.replaced, std::vector<std::size_t>{1});
    EXPECT_EQ(merge.appendedFirst, 2U);
    EXPECT_EQ(merge.appended, 1U);
    ASSERT_EQ(store.size(), 3U);
    EXPECT_EQ(store.entries()[1].status(), proto::CONFIRMED);
    EXPECT_EQ(store.entries()[2].status(), proto::CANCELLED);
    // An update of a new id goes to the end, whatever it says about being new.
    merge = store.merge(entry(0, proto::REPLACED));
    // Id 0 is treated like any other id and gets its own row, so zero must not be used to mean "no
    // id" here.
    EXPECT_EQ(store.entries().back().id(), 0U);
}

TEST(History, Texts)
{
    const AssetTable assets = standardAssets();
    const proto::HistoryOrder h = entry(1, proto::TX_CONFLICT);
    // For a BUY entry the sent amount is the base side and the received amount the quote side,
    // each padded to its own asset's precision.
    EXPECT_EQ(historySentAmount(h, assets.lookup()), "1.50000000");
    EXPECT_EQ(historyReceivedAmount(h, assets.lookup()), "45.00");
    EXPECT_STREQ(historyStatusText(proto::TX_CONFLICT), "Tx conflict");
    EXPECT_STREQ(historyStatusDescription(proto::UTXO_INVALIDATED), "Offline order UTXO spent by some other tx");
    // A status number outside the known values gives an empty text instead of failing.
    EXPECT_STREQ(historyStatusText(42), "");
    EXPECT_STREQ(tradeDirText(proto::SELL), "Sell");
    EXPECT_STREQ(tradeDirText(proto::BUY), "Buy");
    // Unknown assets format with 8 decimals.
    proto::HistoryOrder odd = h;
    *odd.mutable_asset_pair() = makePair("aa", "bb");
    EXPECT_EQ(historyReceivedAmount(odd, assets.lookup()), "0.00004500");
    // Pages of 20, the rest at the end, never an empty page.
    EXPECT_EQ(historyPageCount(0, 45), 20);
    // The first argument is the number of rows already shown and the second the total. The result
    // is the smaller of 20 and what is left, and 0 when more rows are shown than exist, as with 50
    // of 45.
    EXPECT_EQ(historyPageCount(20, 45), 20);
    EXPECT_EQ(historyPageCount(40, 45), 5);
    EXPECT_EQ(historyPageCount(44, 45), 1);
    EXPECT_EQ(historyPageCount(45, 45), 0);
    EXPECT_EQ(historyPageCount(50, 45), 0);
    EXPECT_EQ(historyPageCount(0, 0), 0);
}

}  // namespace
}  // namespace corvanta::app::trading::test
