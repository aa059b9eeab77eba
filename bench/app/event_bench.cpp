// Events per second from the library's thread through the receive port, decoding,
// the exactly-once free and the dispatcher to the holders' change handled.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "tests/app/fake_control.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

// Three balances in one message: ids of 64 times a, b and c, with amounts 100000, 200000 and
// 300000.
std::string balanceEvent()
{
    proto::From from;
    auto* update = from.mutable_balance_update();
    update->set_account(proto::REG);
    for (int i = 0; i < 3; ++i) {
        auto* balance = update->add_balances();
        balance->set_asset_id(std::string(64, static_cast<char>('a' + i)));
        balance->set_amount(100000 * (i + 1));
    }
    return encodeMessage(from);
}

std::string serverStatusEvent()
{
    proto::From from;
    auto* status = from.mutable_server_status();
    status->set_min_peg_in_amount(1000);
    status->set_server_fee_percent_peg_in(0.1);
    status->add_bitcoin_fee_rates()->set_value(2.5);
    return encodeMessage(from);
}

// Starts a wallet on the fake client library, then posts the same encoded event in batches and
// waits until each batch is handled. `container` is declared before `wallet`, which is built on
// it, and so is destroyed after it.
void run(benchmark::State& state, const std::string& event)
{
    test::FakeControl fake;
    fake.reset();
    QTemporaryDir dir;
    AppState container;
    CorvantaWallet wallet{container, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})};
    wallet.setWorkDirectory(dir.path());
    if (!wallet.startClient()) {
        state.SkipWithError("client start failed");
        return;
    }
    std::int64_t handled = 0;
    QObject::connect(&wallet, &CorvantaWallet::eventHandled, [&](const QString&, bool) { ++handled; });
    constexpr int batch = 2000;
    std::int64_t total = 0;
    for (auto _ : state) {
        // Counted from what is handled so far, so events from before the batch do not shorten the
        // wait.
        const std::int64_t target = handled + batch;
        fake.postFromThread(event, batch);
        test::waitFor([&] { return handled >= target; }, 60000);
        // The posting thread is finished before the next round starts another.
        fake.join();
        total += batch;
    }
    // kIsRate divides the total by the elapsed time.
    state.counters["events/s"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    // Checked once all batches are through: a buffer still live or wrongly freed turns the result
    // into an error, however fast the run was.
    if (fake.liveBuffers() != 0 || fake.badFrees() != 0) {
        state.SkipWithError("event buffers not freed exactly once");
    }
}

void BM_BalanceUpdateEvents(benchmark::State& state)
{
    run(state, balanceEvent());
}

void BM_ServerStatusEvents(benchmark::State& state)
{
    run(state, serverStatusEvent());
}

// Wall time is used because the events are posted from another thread and the main thread may be
// idle while it waits.
BENCHMARK(BM_BalanceUpdateEvents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerStatusEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is built, which is when Qt picks its platform;
    // no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application{argc, argv};
    (void)FlavorConfig::set(FlavorValues{});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
