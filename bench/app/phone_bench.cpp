// The phone layout's history with large wallets, in one process, rendered in software
// offscreen in the 400 x 800 window:
//   BM_PhoneHistory/N (1,000, 10,000 and 50,000 entries): the history list model built
//     from the library's one update (`model_ms`), and from the transactions status to the
//     first painted frame of the history page showing all N rows (`first_frame_ms`).
//   BM_PhoneMemoKeystroke: one keystroke in the memo page of an entry of a 10,000-entry
//     history: from the key to the next painted frame, the memo stored and sent.
#include "app/mobile/mobile_types.h"
#include "bench/app/quick_program.h"
#include "bench/app/wallet_history.h"
#include "tests/app/quick_items.h"

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QQuickItem>

#include <chrono>
#include <memory>
#include <string>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

using bench::history;
using bench::txidOf;
using bench::waitFor;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

using test::findItem;

// The program's objects in the phone flavour, once for the run, with the network's two
// assets known.
struct PhoneProgram {
    PhoneProgram()
    {
        FlavorConfig::clearForTests();
        (void)FlavorConfig::set(flavorFor(*parseStartOptions({QStringLiteral("App"), QStringLiteral("--mobileMode")})));
        program = std::make_unique<bench::QuickProgram>();
        mobile::registerMobileTypes();
        bench::addNetworkAssets(*program);
    }
    std::unique_ptr<bench::QuickProgram> program;
};

bench::QuickProgram& program()
{
    static PhoneProgram instance;
    return *instance.program;
}

/// The phone window on the wallet shell; null when it does not come.
struct Window : bench::QuickWindow {
    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }

    bool open()
    {
        program().state.pageStatus().set(Status::Registered);
        if (!load(program().state, QSize{400, 800})) {
            return false;
        }
        return waitFor([&] { return item(QStringLiteral("walletMain")) != nullptr && frames > 0; }, 10000);
    }
};

void BM_PhoneHistory(benchmark::State& state)
{
    bench::QuickProgram& p = program();
    const int count = static_cast<int>(state.range(0));
    const proto::From_UpdatedTxs all = history(count);
    double modelMs = 0;
    double frameMs = 0;
    for (auto _ : state) {
        p.state.transactions().reset();
        Window w;
        if (!w.open()) {
            state.SkipWithError("the window does not open");
            return;
        }
        const Clock::time_point built = Clock::now();
        p.state.transactions().update(all);
        modelMs += millisecondsSince(built);
        const Clock::time_point opened = Clock::now();
        p.state.pageStatus().set(Status::Transactions);
        QQuickItem* list = nullptr;
        const bool shown = waitFor([&] {
            list = w.item(QStringLiteral("txList"));
            return list != nullptr && list->property("count").toInt() == count;
        }, 60000);
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the history page does not show every entry");
            return;
        }
        const double ms = millisecondsSince(opened);
        frameMs += ms;
        state.SetIterationTime(ms / 1000.0);
        p.state.pageStatus().set(Status::Registered);
        w.close();
    }
    state.counters["model_ms"] = modelMs / static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = frameMs / static_cast<double>(state.iterations());
}

void BM_PhoneMemoKeystroke(benchmark::State& state)
{
    bench::QuickProgram& p = program();
    p.state.transactions().reset();
    p.state.transactions().update(history(10'000));
    Window w;
    if (!w.open()) {
        state.SkipWithError("the window does not open");
        return;
    }
    const QString id = QString::fromStdString(txidOf(5'000));
    p.state.transactions().setCurrentTxPopupItem(id);
    p.state.pageStatus().set(Status::TxEditMemo);
    QQuickItem* field = nullptr;
    if (!waitFor([&] {
            field = w.item(QStringLiteral("memoField"));
            return field != nullptr && field->hasActiveFocus();
        }, 10000) || !w.nextFrame()) {
        state.SkipWithError("the memo page does not take the keys");
        return;
    }
    int typed = 0;
    for (auto _ : state) {
        const QChar key = QLatin1Char(static_cast<char>('a' + typed % 26));
        const Clock::time_point start = Clock::now();
        QKeyEvent press{QEvent::KeyPress, Qt::Key_A + typed % 26, Qt::NoModifier, QString{key}};
        QKeyEvent release{QEvent::KeyRelease, Qt::Key_A + typed % 26, Qt::NoModifier, QString{key}};
        QCoreApplication::sendEvent(w.window, &press);
        QCoreApplication::sendEvent(w.window, &release);
        if (!w.nextFrame()) {
            state.SkipWithError("no frame after the key");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ++typed;
        // The memo field stays short: a long memo is not what is measured.
        if (typed % 40 == 0) {
            field->setProperty("text", QString{});
        }
    }
    const proto::TransItem* entry = p.state.transactions().store().find(id.toStdString());
    if (entry == nullptr || entry->tx().memo().empty()) {
        state.SkipWithError("the memo was not stored");
    }
    w.close();
}

BENCHMARK(BM_PhoneHistory)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_PhoneMemoKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
