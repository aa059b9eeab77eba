// Resident memory of the UI program's core showing a 10,000-transaction wallet: the
// whole history as the library answers the history page's load (one LoadTransactions
// event with an item per transaction, as the worker builds it) delivered through the library's event
// path (receive port, decoding, dispatcher, holders) of a CorvantaWallet bound to the
// test's fake client library. The library's own memory is wallet_kit_bench's
// BM_MemoryAfterSync; the QML views are app_views_memory_bench's.
//
// Each case runs in a fresh child process: peak_MB is getrusage's peak, steady_MB the
// resident set once the event is handled, before_MB the resident set of the started
// program before the event.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "bench/memory.h"
#include "tests/app/fake_control.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

using corvanta::bench::peak_bytes;
using corvanta::bench::resident_bytes;

std::string hex_id(std::size_t i, char salt)
{
    std::string id(64, salt);
    const std::string digits = std::to_string(i);
    id.replace(64 - digits.size(), digits.size(), digits);
    return id;
}

/// The list a synced wallet of `count` one-output transactions gets.
std::string transactions_event(std::size_t count)
{
    proto::From from;
    auto* list = from.mutable_load_transactions();
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = list->add_txs();
        item->set_id(hex_id(i, 'a'));
        item->set_created_at(1700000000000 + static_cast<std::int64_t>(i) * 60000);
        item->mutable_confs()->set_count(2);
        item->mutable_confs()->set_total(2);
        auto* tx = item->mutable_tx();
        tx->set_txid(hex_id(i, 'a'));
        tx->set_network_fee(500);
        tx->set_vsize(2600);
        tx->set_memo("");
        for (auto* balances : {tx->add_balances(), tx->add_balances_all()}) {
            balances->set_asset_id(std::string(64, 'b'));
            balances->set_amount(1000 + static_cast<std::int64_t>(i));
        }
    }
    return encodeMessage(from);
}

/// The child's side: starts the program's core, delivers the list, prints one JSON line.
int probe(std::size_t count, int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application{argc, argv};
    (void)FlavorConfig::set(FlavorValues{});
    test::FakeControl fake;
    fake.reset();
    QTemporaryDir dir;
    AppState container;
    CorvantaWallet wallet{container, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})};
    wallet.setWorkDirectory(dir.path());
    if (!wallet.startClient()) return 1;
    bool handled = false;
    QObject::connect(&wallet, &CorvantaWallet::eventHandled, [&](const QString&, bool) { handled = true; });
    const std::size_t before = resident_bytes();
    {
        const std::string event = transactions_event(count);
        fake.postFromThread(event, 1);
        test::waitFor([&] { return handled; }, 120000);
        fake.join();
    }
    QCoreApplication::processEvents();
    if (!handled) return 1;
    constexpr double MB = 1024.0 * 1024.0;
    std::printf("before_MB %.3f\nsteady_MB %.3f\npeak_MB %.3f\n", static_cast<double>(before) / MB,
                static_cast<double>(resident_bytes()) / MB, static_cast<double>(peak_bytes()) / MB);
    return 0;
}

void BM_AppShowsTransactions(benchmark::State& state)
{
    corvanta::bench::Figures figures;
    for (auto _ : state) {
        figures = corvanta::bench::probe_figures("--probe=" + std::to_string(state.range(0)));
    }
    if (figures.empty()) {
        state.SkipWithError("the probe did not handle the event");
        return;
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

BENCHMARK(BM_AppShowsTransactions)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--probe=", 8) == 0) return probe(std::stoul(argv[i] + 8), argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
