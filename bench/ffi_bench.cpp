// Events per second from the worker to the UI: UiSender::send (debug JSON line when the
// log admits debug records), encode into an EventBuffer, post its id, then the UI side's
// msg_ptr / msg_len / msg_free. The event is a typical wallet update (three history
// items); building it is part of each iteration, as it is in the worker.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "client/ffi/ffi_core.h"
#include "client/worker/ui_sender.h"
#include "common/log/log.h"

namespace {

using namespace corvanta::client;

std::vector<std::uint64_t> g_ids;

std::uint8_t collect(std::int64_t, PostedValue* value)
{
    g_ids.push_back(static_cast<std::uint64_t>(value->value));
    return 1;
}

protocol::From wallet_update()
{
    protocol::From::UpdatedTxs txs;
    for (int i = 0; i < 3; ++i) {
        protocol::TransItem item;
        item.id = std::string(64, static_cast<char>('a' + i));
        item.created_at = 1'700'000'000'000 + i;
        item.confs = protocol::Confs{.count = 1, .total = 2};
        protocol::Tx tx;
        tx.txid = item.id;
        tx.network_fee = 250;
        tx.vsize = 1200;
        tx.memo = "rent";
        tx.balances = {{.asset_id = std::string(64, '6'), .amount = -100'000}, {.asset_id = std::string(64, 'c'), .amount = 5'000'000}};
        tx.balances_all = tx.balances;
        item.item = protocol::TransItem::Item::Tx{.value = std::move(tx)};
        txs.items.push_back(std::move(item));
    }
    protocol::From from;
    from.msg = protocol::From::Msg::UpdatedTxs{.value = std::move(txs)};
    return from;
}

void BM_EventThroughTheBoundary(benchmark::State& state)
{
    const bool debug_log = state.range(0) != 0;
    const auto dir = std::filesystem::temp_directory_path() / "corvanta_ffi_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (debug_log) {
        corvanta::common::log::open_log_files(dir, "corvanta");  // the real file, as in the library
    } else {
        struct Null final : corvanta::common::log::Sink {
            void write_line(std::string_view) override {}
        };
        corvanta::common::log::install(std::make_shared<Null>(),
                                       corvanta::common::log::Filter{corvanta::common::log::Level::info, {}});
    }
    ffi::store_post_function(&collect);
    const worker::UiSender ui{[](protocol::From&& from) { return ffi::post_from_message(1, std::move(from)); }};
    g_ids.reserve(1);
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        ui.send(wallet_update());
        for (const auto id : g_ids) {
            benchmark::DoNotOptimize(ffi::msg_ptr(id));
            bytes += ffi::msg_len(id);
            ffi::msg_free(id);
        }
        g_ids.clear();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetLabel(debug_log ? "debug log on" : "debug log off");
    ffi::store_post_function(nullptr);
    corvanta::common::log::install(nullptr, {});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EventThroughTheBoundary)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
