// The desktop wallet screens with large histories, in one process, rendered in software
// offscreen:
//   BM_HistoryScroll: the transactions page over 10,000 entries, scrolled from top to
//     bottom in window-high steps; the time per painted step and the most rows alive at
//     once (`live_rows_max`, beside `window_rows`, what one window shows). The run fails
//     when more than twice the window's rows are alive: the list must keep its live
//     delegates bounded, whatever the history's length.
//   BM_LoginToHome: from the wallet-loaded status to the first painted frame of the home
//     page (assets and the unconfirmed tab) with 1,000 entries in the history.
#include "bench/app/quick_program.h"
#include "bench/app/wallet_history.h"
#include "tests/app/quick_items.h"

#include <benchmark/benchmark.h>

#include <QQuickItem>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

using namespace corvanta::app;
namespace proto = corvanta::proto;

namespace {

using bench::history;
using bench::waitFor;

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using test::findItem;

using Program = bench::QuickProgram;

// The program's objects, once for the run, with the network's two assets known.
Program& program()
{
    static Program instance;
    static const bool assets = [] {
        bench::addNetworkAssets(instance);
        return true;
    }();
    (void)assets;
    return instance;
}

/// The main window on the main page's home section; null when it does not come.
struct Window : bench::QuickWindow {
    QQuickItem* navigator = nullptr;

    bool open()
    {
        program().state.pageStatus().set(Status::WalletLoading);
        if (!load(program().state, QSize{1088, 880})) {
            return false;
        }
        return waitFor([&] {
            navigator = findItem(window->contentItem(), QStringLiteral("desktopNavigator"));
            return navigator != nullptr && frames > 0;
        }, 10000);
    }
};

struct LiveRows {
    int count = 0;
    double rowHeight = 0;
};

LiveRows liveRows(QQuickItem* list)
{
    auto* content = list->property("contentItem").value<QQuickItem*>();
    LiveRows live;
    for (QQuickItem* child : content->childItems()) {
        if (child->objectName() == QLatin1String("txEntry") && child->isVisible()) {
            ++live.count;
            live.rowHeight = std::max(live.rowHeight, child->height());
        }
    }
    return live;
}

void BM_HistoryScroll(benchmark::State& state)
{
    Program& p = program();
    p.state.transactions().reset();
    p.state.transactions().update(history(10'000));
    Window w;
    if (!w.open()) {
        state.SkipWithError("the window does not open");
        return;
    }
    p.state.pageStatus().set(Status::Registered);
    p.state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(3));
    QQuickItem* list = nullptr;
    if (!waitFor([&] {
            list = findItem(w.window->contentItem(), QStringLiteral("txList"));
            return list != nullptr && list->property("count").toInt() == 10'000;
        }, 20000) || !w.nextFrame()) {
        state.SkipWithError("the transactions page does not show 10,000 rows");
        return;
    }
    int liveMax = 0;
    double rowHeight = 0;
    double steps = 0;
    for (auto _ : state) {
        const double contentHeight = list->property("contentHeight").toDouble();
        const double page = list->height();
        const Clock::time_point start = Clock::now();
        int count = 0;
        for (double y = page; y < contentHeight - page; y += page) {
            list->setProperty("contentY", y);
            if (!w.nextFrame()) {
                state.SkipWithError("no frame while scrolling");
                return;
            }
            const LiveRows live = liveRows(list);
            liveMax = std::max(liveMax, live.count);
            rowHeight = std::max(rowHeight, live.rowHeight);
            ++count;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        steps += count;
        list->setProperty("contentY", 0);
        (void)w.nextFrame();
    }
    // A window shows its height in rows, plus one cut at each edge.
    const int windowRows = rowHeight > 0 ? static_cast<int>(std::ceil(list->height() / rowHeight)) + 1 : 0;
    state.counters["live_rows_max"] = liveMax;
    state.counters["window_rows"] = windowRows;
    state.counters["steps"] = steps / static_cast<double>(state.iterations());
    state.counters["s_per_step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    w.close();
    if (windowRows == 0) {
        state.SkipWithError("no rows while scrolling");
    } else if (liveMax > 2 * windowRows) {
        const std::string why = std::to_string(liveMax) + " rows alive at once, more than twice the " +
            std::to_string(windowRows) + " one window shows";
        state.SkipWithError(why.c_str());
    }
}

void BM_LoginToHome(benchmark::State& state)
{
    Program& p = program();
    double homeMs = 0;
    for (auto _ : state) {
        p.state.transactions().reset();
        p.state.uiStateArgs().set(UiStateArgs::fromIndexDesktop(0));
        Window w;
        if (!w.open()) {
            state.SkipWithError("the window does not open");
            return;
        }
        // The history as the login's updates bring it, the last one the unconfirmed ten.
        const proto::From_UpdatedTxs all = history(1'000);
        p.state.transactions().update(all);
        proto::From_UpdatedTxs latest;
        for (int i = 990; i < 1'000; ++i) *latest.add_items() = all.items(i);
        p.state.transactions().update(latest);
        const Clock::time_point loaded = Clock::now();
        p.state.pageStatus().set(Status::Registered);
        QQuickItem* unconfirmed = nullptr;
        const bool shown = waitFor([&] {
            unconfirmed = findItem(w.window->contentItem(), QStringLiteral("unconfirmedList"));
            return unconfirmed != nullptr && unconfirmed->property("count").toInt() == 10 &&
                   findItem(w.window->contentItem(), QStringLiteral("assetsList")) != nullptr;
        }, 20000);
        if (!shown || !w.nextFrame()) {
            state.SkipWithError("the home page does not show");
            return;
        }
        const Clock::time_point painted = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(painted - loaded).count());
        homeMs += millisecondsBetween(loaded, painted);
        w.close();
    }
    state.counters["home_ms"] = homeMs / static_cast<double>(state.iterations());
}

BENCHMARK(BM_HistoryScroll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_LoginToHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
