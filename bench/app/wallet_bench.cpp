// The wallet rules at the sizes a large wallet reaches: one history event against 10,000
// and 50,000 transactions, the address/output join at 5,000 x 20,000, and the CSV export
// of 10,000 transactions over 50 assets.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/wallet/addresses.h"
#include "app/wallet/csv_export.h"
#include "app/wallet/tx_store.h"

namespace {

using namespace corvanta;
using namespace corvanta::app::wallet;

// Pads the decimal digits of `n` with leading zeros to 64 characters, so 42 becomes 62 zeros and
// then 42. Different numbers give different ids, and their text order is their numeric order.
std::string hexId(std::size_t n)
{
    std::string id = std::to_string(n);
    return std::string(64 - id.size(), '0') + id;
}

// The item depends on the arguments alone, so the same arguments give an equal item again;
// BM_StoreUpdate relies on this when it rebuilds an entry it has already loaded. `assets` must not
// be empty, since its size is a divisor here.
proto::TransItem walletTx(std::size_t n, std::int64_t createdAt, const std::vector<std::string>& assets)
{
    proto::TransItem item;
    item.set_id(hexId(n));
    item.set_created_at(createdAt);
    auto* tx = item.mutable_tx();
    tx->set_txid(item.id());
    tx->set_network_fee(250);
    tx->set_vsize(200);
    // Every seventh memo holds a comma, which a CSV field can carry only inside quotes, so the
    // exported rows include that case.
    tx->set_memo(n % 7 == 0 ? "rent, march" : "");
    auto* fee = tx->add_balances();
    fee->set_asset_id(assets[0]);
    // The network fee of 250 is part of the amount: n = 57 gives -(1000 + 7) - 250 = -1257.
    fee->set_amount(-(1000 + static_cast<std::int64_t>(n % 50)) - 250);
    auto* other = tx->add_balances();
    // When `n` is a multiple of `assets.size()` the index is 0, and both balances name the same
    // asset.
    other->set_asset_id(assets[n % assets.size()]);
    other->set_amount(static_cast<std::int64_t>(n) * 1000 + 1);
    return item;
}

std::vector<std::string> assetIds(std::size_t count)
{
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(std::string(63, 'a') + static_cast<char>('0' + i % 10) + std::to_string(i));
    for (auto& id : ids) id.resize(64, 'f');
    return ids;
}

// One event after a full load: a pending transaction gets its confirmation (same row), or
// a transaction's time is corrected (its row moves), on a history of `range(0)` entries.
void BM_StoreUpdate(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool moves = state.range(1) != 0;
    const auto assets = assetIds(50);
    TransactionStore store;
    store.setLiquidAssetId(assets[0]);
    std::vector<proto::TransItem> load;
    load.reserve(count);
    for (std::size_t n = 0; n < count; ++n) load.push_back(walletTx(n, static_cast<std::int64_t>(n) * 60'000, assets));
    store.upsert(load);

    std::size_t n = 0;
    std::int64_t flip = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 10,000 or 50,000, so the walk reaches every entry once before
        // it repeats, in scattered order: 0, 7919, 5838 and so on for 10,000.
        const std::size_t which = (n++ * 7919) % count;
        proto::TransItem item = walletTx(which, static_cast<std::int64_t>(which) * 60'000, assets);
        if (moves) {
            // The loaded times run from 0 to (count - 1) * 60'000, so the two targets are the
            // oldest time and one minute past the newest.
            item.set_created_at((flip++ % 2 == 0) ? 0 : static_cast<std::int64_t>(count) * 60'000);
        } else if (flip++ % 2 == 0) {
            item.mutable_confs()->set_count(1);
            item.mutable_confs()->set_total(2);
        }
        // Building the item and this one-element list happens inside the timed loop, so the result
        // includes that cost as well as the update.
        const std::vector<proto::TransItem> one{item};
        benchmark::DoNotOptimize(store.upsert(one));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreUpdate)->ArgsProduct({{10'000, 50'000}, {0, 1}})->ArgNames({"txs", "moves"});

// The whole history loaded again with nothing new: each item is compared, nothing moves.
void BM_StoreReload(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto assets = assetIds(50);
    TransactionStore store;
    std::vector<proto::TransItem> load;
    for (std::size_t n = 0; n < count; ++n) load.push_back(walletTx(n, static_cast<std::int64_t>(n) * 60'000, assets));
    store.upsert(load);
    // The untimed `upsert` above has already stored this same list, so no timed pass is a first
    // load.
    for (auto _ : state) benchmark::DoNotOptimize(store.upsert(load));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_StoreReload)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

void BM_AddressJoin(benchmark::State& state)
{
    const auto addressCount = static_cast<std::size_t>(state.range(0));
    const auto utxoCount = static_cast<std::size_t>(state.range(1));
    proto::From_LoadAddresses addresses;
    addresses.set_account(proto::REG);
    for (std::size_t i = 0; i < addressCount; ++i) {
        auto* address = addresses.add_addresses();
        // Taking the product modulo the prime 1000003 scatters the address text against the index
        // without duplicates: i = 0, 1, 2, 3 give 0, 427799, 855598, 283394.
        address->set_address("lq1qq" + hexId(i * 2654435761U % 1000003));
        address->set_unconfidential_address("ex1q" + hexId(i));
        address->set_index(static_cast<std::uint32_t>(i));
        address->set_is_internal(i % 2 == 1);
        address->set_script_type(proto::P2WPKH);
    }
    proto::From_LoadUtxos utxos;
    utxos.set_account(proto::REG);
    for (std::size_t i = 0; i < utxoCount; ++i) {
        auto* utxo = utxos.add_utxos();
        utxo->set_txid(hexId(i));
        utxo->set_vout(static_cast<std::uint32_t>(i % 3));
        utxo->set_asset_id(hexId(i % 5));
        utxo->set_amount(1000 + i);
        // 31 shares no factor with 5,000, so 20,000 outputs give each address exactly four;
        // address 0 gets outputs 0, 5,000, 10,000 and 15,000.
        utxo->set_address(addresses.addresses(static_cast<int>((i * 31) % addressCount)).address());
        utxo->set_is_internal(false);
        utxo->set_is_confidential(true);
    }
    for (auto _ : state) benchmark::DoNotOptimize(joinAddresses(proto::REG, addresses, utxos));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(addressCount + utxoCount));
}
BENCHMARK(BM_AddressJoin)->Args({5'000, 20'000})->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    const auto assets = assetIds(static_cast<std::size_t>(state.range(1)));
    AssetMap map;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        proto::Asset asset;
        asset.set_asset_id(assets[i]);
        asset.set_name("Asset " + std::to_string(i));
        asset.set_ticker("A" + std::to_string(i));
        asset.set_precision(static_cast<std::uint32_t>(i % 9));
        map.addAsset(assets[i], asset);
    }
    TransactionStore store;
    store.setLiquidAssetId(assets[0]);
    std::vector<proto::TransItem> load;
    for (std::size_t n = 0; n < rows; ++n) load.push_back(walletTx(n, 1'700'000'000'000 + static_cast<std::int64_t>(n) * 60'000, assets));
    store.upsert(load);
    // A fixed locale keeps the export independent of the machine's regional settings.
    const QLocale locale{QLocale::English, QLocale::UnitedStates};
    for (auto _ : state) {
        // Building the table and turning it into text are timed together; the store and the asset
        // map are filled once, before the loop.
        const std::string text = csvText(csvTable(store, map, assets[0], untranslated(), locale));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows));
}
BENCHMARK(BM_CsvExport)->Args({10'000, 50})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
