// The wallet state families at large-wallet sizes: one history event through the
// Transactions family and its list model (the row emitted a view would get included),
// and an address page's answers of 5,000 addresses and 20,000 outputs through Payments
// (join, filters and the row list); a wallet's assets arriving one by one with the AMP
// ID check following their securities, and arriving after a large history.
#include "app/core/rozi_client.h"
#include "app/state/app_state.h"

#include <benchmark/benchmark.h>


#include <string>
#include <vector>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

const std::string LBTC(64, '1');
const std::string ASSET_X(64, 'a');

std::string hexId(std::size_t n)
{
    std::string id = std::to_string(n);
    id.insert(0, 64 - id.size(), 'c');
    return id;
}

proto::TransItem walletTx(std::size_t n, std::int64_t createdAt)
{
    proto::TransItem item;
    item.set_id(hexId(n));
    item.set_created_at(createdAt);
    item.mutable_tx()->set_txid(hexId(n));
    item.mutable_tx()->set_network_fee(250);
    auto* lbtc = item.mutable_tx()->add_balances();
    lbtc->set_asset_id(LBTC);
    lbtc->set_amount(-1250);
    auto* other = item.mutable_tx()->add_balances();
    other->set_asset_id(n % 2 == 0 ? ASSET_X : LBTC);
    other->set_amount(static_cast<std::int64_t>(n) + 1);
    return item;
}

struct RowSignals {
    explicit RowSignals(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++rows; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++rows; });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, [this] { ++rows; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    std::int64_t rows = 0;
    std::int64_t changed = 0;
    std::int64_t resets = 0;
};

// One event on a history of range(0) entries: 0 a confirmation in place, 1 a new
// transaction at the top, 2 a corrected time that moves a row from the top to the bottom.
void BM_HistoryModelEvent(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    AppState app;
    app.assets().setSpecialAssetIds(QString::fromStdString(LBTC), {}, {});
    Transactions& transactions = app.transactions();
    transactions.assetTransactions(QString::fromStdString(LBTC));  // a shown asset page too
    proto::From_LoadTransactions load;
    for (std::size_t n = 0; n < count; ++n) *load.add_txs() = walletTx(n, static_cast<std::int64_t>(n) * 60'000);
    transactions.loadAnswered(load);
    RowSignals emitted{*transactions.history()};

    std::size_t n = 0;
    std::size_t fresh = count;
    std::vector<char> pending(count, 0);  // each confirmation event really changes its entry
    for (auto _ : state) {
        proto::From_UpdatedTxs update;
        const std::size_t which = (n++ * 7919) % count;
        switch (kind) {
        case 0: {
            proto::TransItem item = walletTx(which, static_cast<std::int64_t>(which) * 60'000);
            pending[which] = static_cast<char>(!pending[which]);
            if (pending[which] != 0) {
                item.mutable_confs()->set_count(1);
                item.mutable_confs()->set_total(2);
            }
            *update.add_items() = item;
            break;
        }
        case 1:
            *update.add_items() = walletTx(fresh, static_cast<std::int64_t>(fresh) * 60'000);
            ++fresh;
            break;
        default: {
            proto::TransItem item = walletTx(count - 1, 0);
            if (n % 2 == 0) item.set_created_at(static_cast<std::int64_t>(count - 1) * 60'000);
            *update.add_items() = item;
            break;
        }
        }
        transactions.update(update);
    }
    if (emitted.resets != 0) state.SkipWithError("the model was reset");
    state.counters["row_signals"] = benchmark::Counter(static_cast<double>(emitted.rows), benchmark::Counter::kAvgIterations);
    state.counters["data_changed"] =
        benchmark::Counter(static_cast<double>(emitted.changed), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HistoryModelEvent)
    ->ArgsProduct({{10'000, 50'000}, {0, 1, 2}})
    ->ArgNames({"txs", "event"})
    ->Unit(benchmark::kMicrosecond);

// Both answers of the regular account for an open addresses page.
void BM_AddressPageAnswers(benchmark::State& state)
{
    const auto addressCount = static_cast<std::size_t>(state.range(0));
    const auto utxoCount = static_cast<std::size_t>(state.range(1));
    proto::From_LoadAddresses addresses;
    addresses.set_account(proto::REG);
    for (std::size_t i = 0; i < addressCount; ++i) {
        auto* address = addresses.add_addresses();
        address->set_address("lq1qq" + hexId(i * 2654435761U % 1000003));
        address->set_unconfidential_address("ex1q" + hexId(i));
        address->set_index(static_cast<std::uint32_t>(i));
        address->set_is_internal(i % 2 == 1);
    }
    proto::From_LoadUtxos utxos;
    utxos.set_account(proto::REG);
    for (std::size_t i = 0; i < utxoCount; ++i) {
        auto* utxo = utxos.add_utxos();
        utxo->set_txid(hexId(i));
        utxo->set_vout(static_cast<std::uint32_t>(i % 3));
        utxo->set_asset_id(i % 5 == 0 ? ASSET_X : LBTC);
        utxo->set_amount(1000 + i);
        utxo->set_address(addresses.addresses(static_cast<int>((i * 31) % addressCount)).address());
        utxo->set_is_confidential(true);
    }
    AppState app;
    Payments& payments = app.payments();
    for (auto _ : state) {
        (void)payments.addressesViewOpened();
        payments.setAddresses(addresses);
        payments.setUtxos(utxos);
        benchmark::DoNotOptimize(payments.addressList()->count());
        payments.addressesViewClosed();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(addressCount + utxoCount));
}
BENCHMARK(BM_AddressPageAnswers)->Args({5'000, 20'000})->Unit(benchmark::kMillisecond);

// The assets of a wallet arriving one by one at start-up (every tenth a security of a
// registration service), with the AMP ID check following their securities as the
// program does from its start.
void BM_AssetArrivals(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<proto::Asset> assets(count);
    for (std::size_t i = 0; i < count; ++i) {
        assets[i].set_asset_id(hexId(i * 2654435761U % 1000003));
        assets[i].set_ticker("T" + std::to_string(i));
        assets[i].set_name("Asset " + std::to_string(i));
        assets[i].set_precision(8);
        if (i % 10 == 0) {
            assets[i].set_domain_agent(i % 20 == 0 ? "issuer.stokr.io" : "rozi.io");
        }
    }
    AmpServices services = AmpServices::configured();
    services.stokrDomain = QStringLiteral("stokr.io");
    services.roziDomain = QStringLiteral("rozi.io");
    for (auto _ : state) {
        AppState app;
        AmpStatusCheck check{app, services};
        for (const proto::Asset& asset : assets) {
            app.assets().insertAsset(asset);
        }
        benchmark::DoNotOptimize(app.amp().stokrSecurities().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.SetComplexityN(static_cast<std::int64_t>(count));
}
BENCHMARK(BM_AssetArrivals)->RangeMultiplier(2)->Range(1'000, 8'000)->Complexity()->Unit(benchmark::kMillisecond);

// A wallet's history of range(0) entries loaded before its range(1) assets arrive one by
// one (L-BTC first), with a view that reads each row it is told changed.
void BM_AssetArrivalsAfterHistory(benchmark::State& state)
{
    const auto txCount = static_cast<std::size_t>(state.range(0));
    const auto assetCount = static_cast<std::size_t>(state.range(1));
    const auto assetIdOf = [](std::size_t n) { return "d" + hexId(n).substr(1); };
    proto::From_LoadTransactions load;
    for (std::size_t n = 0; n < txCount; ++n) {
        proto::TransItem item = walletTx(n, static_cast<std::int64_t>(n) * 60'000);
        item.mutable_tx()->mutable_balances(1)->set_asset_id(assetIdOf(n % assetCount));
        *load.add_txs() = std::move(item);
    }
    std::vector<proto::Asset> assets(assetCount + 1);
    assets[0].set_asset_id(LBTC);
    assets[0].set_ticker("L-BTC");
    assets[0].set_precision(8);
    for (std::size_t i = 0; i < assetCount; ++i) {
        assets[i + 1].set_asset_id(assetIdOf(i));
        assets[i + 1].set_ticker("T" + std::to_string(i));
        assets[i + 1].set_precision(2);
    }
    std::int64_t read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<AppState>();
        app->assets().setSpecialAssetIds(QString::fromStdString(LBTC), {}, {});
        Transactions& transactions = app->transactions();
        transactions.loadAnswered(load);
        TransactionList& history = *transactions.history();
        QObject::connect(&history, &QAbstractItemModel::dataChanged,
                         [&history, &read](const QModelIndex& from, const QModelIndex& to) {
            for (int row = from.row(); row <= to.row(); ++row) {
                benchmark::DoNotOptimize(history.data(history.index(row), TransactionList::IdRole));
                ++read;
            }
        });
        state.ResumeTiming();
        for (const proto::Asset& asset : assets) app->assets().insertAsset(asset);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["rows_read"] = benchmark::Counter(static_cast<double>(read), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(assetCount + 1));
}
BENCHMARK(BM_AssetArrivalsAfterHistory)
    ->Args({10'000, 1'000})
    ->ArgNames({"txs", "assets"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
