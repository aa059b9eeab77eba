// The trading families at the sizes a busy market reaches: a 5,000-order book taking a
// 200-event burst into its rows, one new order in a 2,000-order book to its updated
// rows, 500 own orders ticking once a second with their countdowns read, and 10,000
// history entries merged in pages of 20.


#include <benchmark/benchmark.h>

#include <QAbstractItemModel>

#include "bench/app/subscribed_market.h"

namespace {

using namespace corvanta;
using namespace corvanta::app;

using app::bench::Market;
using app::bench::pair;

proto::PublicOrder order(std::uint64_t id, double price)
{
    proto::PublicOrder o;
    o.mutable_order_id()->set_id(id);
    *o.mutable_asset_pair() = pair();
    o.set_trade_dir(id % 2 == 0 ? proto::BUY : proto::SELL);
    o.set_price(price);
    o.set_amount(1000 + id % 977);
    return o;
}

void BookBurst(benchmark::State& run)
{
    Market market;
    Orders& orders = market.state.orders();
    proto::From_PublicOrders book;
    *book.mutable_asset_pair() = pair();
    for (std::uint64_t id = 0; id < 5000; ++id) {
        *book.add_list() = order(id, 30'000.0 + static_cast<double>(id % 1000) * 0.5);
    }
    orders.setPublicOrders(book);
    orders.refreshBook();
    std::uint64_t next = 5000;
    for (auto _ : run) {
        // 200 events: new orders, changed prices of known ones, and removals.
        for (int i = 0; i < 200; ++i) {
            switch (i % 3) {
            case 0:
                orders.publicOrderCreated(order(next++, 30'000.0 + static_cast<double>(i) * 0.25));
                break;
            case 1:
                orders.publicOrderCreated(order(static_cast<std::uint64_t>(i * 7), 29'000.0 + i));
                break;
            default: {
                proto::OrderId id;
                id.set_id(next - 1);
                orders.removePublicOrder(id);
            }
            }
        }
        orders.refreshBook();
        benchmark::DoNotOptimize(orders.bidList()->rowCount());
    }
    run.counters["rows"] = static_cast<double>(orders.bids().size() + orders.asks().size());
}
BENCHMARK(BookBurst)->Unit(benchmark::kMillisecond);

void BookInsert(benchmark::State& run)
{
    Market market;
    Orders& orders = market.state.orders();
    proto::From_PublicOrders book;
    *book.mutable_asset_pair() = pair();
    for (std::uint64_t id = 0; id < 2000; ++id) {
        *book.add_list() = order(id, 30'000.0 + static_cast<double>(id % 1000) * 0.5);
    }
    orders.setPublicOrders(book);
    orders.refreshBook();
    // What the rows' views hear: the inserted and changed rows of both sides.
    std::int64_t inserted = 0;
    std::int64_t changed = 0;
    for (KeyedList* side : {orders.bidList(), orders.askList()}) {
        QObject::connect(side, &QAbstractItemModel::rowsInserted,
                         [&inserted](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
        QObject::connect(side, &QAbstractItemModel::dataChanged,
                         [&changed](const QModelIndex& from, const QModelIndex& to) { changed += to.row() - from.row() + 1; });
    }
    std::uint64_t next = 2000;
    for (auto _ : run) {
        // A new order at a price of its own, between the levels the book has.
        orders.publicOrderCreated(order(next, 30'000.25 + static_cast<double>(next % 1000) * 0.5));
        orders.refreshBook();
        run.PauseTiming();
        proto::OrderId id;
        id.set_id(next++);
        orders.removePublicOrder(id);
        orders.refreshBook();
        run.ResumeTiming();
    }
    run.counters["rows"] = static_cast<double>(orders.bids().size() + orders.asks().size());
    // Per insert and its removal together: 1 each way when only the new row moves.
    run.counters["inserted_rows"] = benchmark::Counter(static_cast<double>(inserted), benchmark::Counter::kAvgIterations);
    run.counters["changed_rows"] = benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BookInsert)->Unit(benchmark::kMicrosecond);

void OwnOrdersTick(benchmark::State& run)
{
    Market market;
    Orders& orders = market.state.orders();
    proto::From_OwnOrders list;
    for (std::uint64_t id = 1; id <= 500; ++id) {
        auto* o = list.add_list();
        o->mutable_order_id()->set_id(id);
        *o->mutable_asset_pair() = pair();
        o->set_trade_dir(proto::SELL);
        o->set_orig_amount(100'000'000);
        o->set_active_amount(100'000'000);
        o->set_price(30'000.5);
        o->set_ttl_seconds(86'400 + id);
    }
    orders.setOwnOrders(list);
    KeyedList* rows = orders.ownOrderList();
    const int expire = rows->roleNames().key("expireDescription");
    for (auto _ : run) {
        market.clock.advance(std::chrono::seconds{1});
        // What the views do on each tick: read every row's countdown again.
        for (int row = 0; row < rows->rowCount(); ++row) {
            benchmark::DoNotOptimize(rows->data(rows->index(row), expire));
        }
    }
}
BENCHMARK(OwnOrdersTick)->Unit(benchmark::kMicrosecond);

void HistoryPages(benchmark::State& run)
{
    std::vector<proto::From_LoadHistory> pages(500);
    for (std::uint64_t n = 0; n < 10'000; ++n) {
        auto* entry = pages[n / 20].add_list();
        entry->set_id(1'700'000'000'000 + n);
        entry->mutable_order_id()->set_id(n);
        *entry->mutable_asset_pair() = pair();
        entry->set_trade_dir(proto::BUY);
        entry->set_base_amount(1000 + n);
        entry->set_quote_amount(30'000'000 + n);
        entry->set_status(proto::CONFIRMED);
    }
    for (auto& page : pages) {
        page.set_total(10'000);
    }
    for (auto _ : run) {
        run.PauseTiming();
        auto market = std::make_unique<Market>();
        market->state.scopes().open(Scope::History);
        run.ResumeTiming();
        for (const auto& page : pages) {
            market->state.orders().setHistoryTotal(page.total());
            market->state.orders().loadHistory(page);
        }
        benchmark::DoNotOptimize(market->state.orders().historyList()->rowCount());
        run.PauseTiming();
        market.reset();
        run.ResumeTiming();
    }
}
BENCHMARK(HistoryPages)->Unit(benchmark::kMillisecond);

}  // namespace
