// Resident memory of the UI program showing a synced 10,000-transaction wallet with its
// views loaded: the main window's QML (the desktop layout at 1088 x 880, the phone layout
// at 400 x 800) drawn offscreen in software, over the program's state, bridge and kit
// bound to the test's fake client library. The history arrives as the library sends it,
// from the library's thread through the receive port: after the sync an UpdatedTxs with
// the recent entries (the newest ten, unconfirmed), then, when the history page is first
// shown, the answer to its load (LoadTransactions with every entry).
//
// Each case runs in a fresh child process, so the peak is the program's own:
//   start_MB  the window on the wallet's home page, no history yet, settled;
//   steady_MB the history page showing every entry, settled (the resident set);
//   home_MB   back on the home page, the history kept in the program's store, settled;
//   peak_MB   getrusage's peak over the whole run;
//   per_tx_kB (steady - start) / entries, and heap_per_tx_B the same for malloc's bytes
//             in use (the state, the models, Qt's objects; not the QML engine's own
//             heap), which pages the allocator keeps do not blur.
// "Settled" is a second of the event loop after the last awaited frame. The library's
// own memory is wallet_kit_bench's; the fake has let go of its copy of the list by the
// time steady_MB is read. `--probe=desktop:N[:RECENT]` (or phone) runs one case in this
// process and shows its diagnostics; RECENT sets the entries of the sync's update.
#include "app/mobile/mobile_types.h"
#include "bench/app/quick_program.h"
#include "bench/app/wallet_history.h"
#include "bench/memory.h"
#include "tests/app/fake_control.h"
#include "tests/app/quick_items.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QQuickItem>
#include <QQuickStyle>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

using bench::waitFor;
using corvanta::bench::heap_in_use;
using corvanta::bench::peak_bytes;
using corvanta::bench::resident_bytes;
using test::findItem;

constexpr double MB = 1024.0 * 1024.0;

/// A second of events, timers and deferred deletions included, between two readings.
void settle()
{
    (void)test::runEventsUntil([] { return false; }, std::chrono::milliseconds{1000}, std::chrono::milliseconds{10});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Reading {
    std::size_t resident = 0;
    std::size_t heap = 0;
};

Reading settled()
{
    settle();
    return {resident_bytes(), heap_in_use()};
}

int fail(const char* why)
{
    std::fprintf(stderr, "memory probe: %s\n", why);
    return 1;
}

/// The child's side: one layout from its empty home page to the history page showing
/// `count` entries; prints its figures ("name value" lines).
int probe(bool phone, int count, int recent)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (phone) {
        (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
    } else {
        (void)FlavorConfig::set(FlavorValues{});
    }
    test::FakeControl fake;
    fake.reset();
    bench::QuickProgram program{QStringLiteral(CORVANTA_FAKE_CLIENT)};
    if (phone) {
        mobile::registerMobileTypes();
    }
    program.wallet.setWorkDirectory(program.dir.path());
    if (!program.wallet.startClient()) return fail("the client does not start");
    // After the start, which begins the wallet's state afresh.
    bench::addNetworkAssets(program);
    AppState& state = program.state;
    // The variants of the library's events the bridge handled, in order.
    QStringList handled;
    QObject::connect(&program.wallet, &CorvantaWallet::eventHandled,
                     [&](const QString& variant, bool ok) { handled.append(ok ? variant : QStringLiteral("failed")); });

    // The home page of the loaded wallet, as the login leaves it.
    bench::QuickWindow w;
    state.pageStatus().set(phone ? Status::Registered : Status::WalletLoading);
    if (!w.load(state, phone ? QSize{400, 800} : QSize{1088, 880})) return fail("the window does not load");
    const auto item = [&](const char* name) { return findItem(w.window->contentItem(), QString::fromLatin1(name)); };
    // A frame drawn after this point, whether or not the scene changed.
    const auto painted = [&] {
        w.window->update();
        return w.nextFrame();
    };
    if (!phone) {
        if (!waitFor([&] { return item("desktopNavigator") != nullptr && w.frames > 0; }, 20000)) {
            return fail("the desktop shell does not show");
        }
        state.pageStatus().set(Status::Registered);
    }
    if (!waitFor([&] { return item(phone ? "walletMain" : "assetsList") != nullptr; }, 20000) || !painted()) {
        return fail("the home page does not show");
    }
    const Reading start = settled();

    // The sync: the wallet's balances, then the update with the recent entries (the
    // newest, unconfirmed), as the library's transaction job selects them; the whole
    // history comes with the history page's load.
    proto::From_UpdatedTxs all = bench::history(count);
    {
        proto::From balances;
        balances.mutable_balance_update()->set_account(proto::REG);
        for (const auto& [asset, amount] : {std::pair{bench::LBTC, std::int64_t{123'456'789}},
                                            std::pair{bench::USDT, std::int64_t{70'000'000'000}}}) {
            auto* balance = balances.mutable_balance_update()->add_balances();
            balance->set_asset_id(asset);
            balance->set_amount(amount);
        }
        fake.postFromThread(encodeMessage(balances), 1);
        fake.join();
        proto::From update;
        const int first = std::max(0, count - recent);
        for (int i = first; i < count; ++i) *update.mutable_updated_txs()->add_items() = all.items(i);
        fake.postFromThread(encodeMessage(update), 1);
        fake.join();
    }
    const bool updated = waitFor(
        [&] {
        if (state.transactions().historyCount() != std::min(count, recent)) return false;
        if (phone) return true;
        QQuickItem* unconfirmed = item("unconfirmedList");
        return unconfirmed != nullptr && unconfirmed->property("count").toInt() == std::min(count, recent);
        },
        60000);
    if (!updated) return fail("the home page does not take the sync's update");

    // The history page; its first showing loads the whole list from the library.
    QString answered;
    {
        proto::From answer;
        answer.mutable_load_transactions()->mutable_txs()->Swap(all.mutable_items());
        answered = whichMsg(answer);
        fake.scriptReply(proto::To::kLoadTransactionsFieldNumber, encodeMessage(answer));
    }
    if (phone) {
        state.pageStatus().set(Status::Transactions);
    } else {
        state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(3));
    }
    const bool listed = waitFor(
        [&] {
        QQuickItem* list = item("txList");
        return list != nullptr && list->property("count").toInt() == count && handled.contains(answered);
        },
        60000);
    if (!listed || !painted()) return fail("the history page does not show every entry");
    if (handled.contains(QStringLiteral("failed"))) return fail("an event was not handled");
    // The answer was posted; the fake lets go of its copy.
    fake.scriptReply(proto::To::kLoadTransactionsFieldNumber, std::string{});
    const Reading steady = settled();

    // Back on the home page: the history stays in the program's store.
    if (phone) {
        state.pageStatus().set(Status::Registered);
    } else {
        state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(0));
    }
    (void)waitFor([&] { return item("txList") == nullptr; }, 5000);
    if (!painted()) return fail("no frame on the home page");
    const Reading home = settled();
    const std::size_t peak = peak_bytes();

    const auto perEntry = [count](std::size_t after, std::size_t before) {
        return (static_cast<double>(after) - static_cast<double>(before)) / count;
    };
    std::printf("start_MB %.3f\nsteady_MB %.3f\nhome_MB %.3f\npeak_MB %.3f\nper_tx_kB %.4f\nheap_per_tx_B %.1f\n",
                static_cast<double>(start.resident) / MB, static_cast<double>(steady.resident) / MB,
                static_cast<double>(home.resident) / MB, static_cast<double>(peak) / MB,
                perEntry(steady.resident, start.resident) / 1024.0, perEntry(steady.heap, start.heap));
    std::fflush(stdout);
    w.close();
    return 0;
}

void BM_AppViewsShowTransactions(benchmark::State& state, const char* layout)
{
    corvanta::bench::Figures figures;
    for (auto _ : state) {
        figures =
            corvanta::bench::probe_figures(std::string{"--probe="} + layout + ":" + std::to_string(state.range(0)));
    }
    if (figures.empty()) {
        state.SkipWithError("the probe did not report (run it with --probe=LAYOUT:N to see why)");
        return;
    }
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

BENCHMARK_CAPTURE(BM_AppViewsShowTransactions, desktop, "desktop")
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_AppViewsShowTransactions, phone, "phone")
    ->Arg(10'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--probe=", 8) == 0) {
            // As the program starts: offscreen here, drawn in software.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QUICK_BACKEND", "software");
            QApplication application{argc, argv};
            // LAYOUT:ENTRIES[:RECENT], RECENT the entries of the sync's update (10).
            int count = 0;
            int recent = 10;
            char layout[16] = {};
            if (std::sscanf(argv[i] + 8, "%15[a-z]:%d:%d", layout, &count, &recent) < 2 || count <= 0 || recent < 0) {
                return fail("--probe=desktop:N or --probe=phone:N, optionally :RECENT");
            }
            return probe(std::strcmp(layout, "phone") == 0, count, recent);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
