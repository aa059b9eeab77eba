// The desktop program's start as the user sees it, in one process: from a fresh QML
// engine loading the main window to its first frame, to the first frame of the root
// view (the named-route navigator on the pre-launch page, the banner, the outer
// navigator), and from the wallet-loaded page status to the first frame of the main
// page ("/registered" with its bar). Rendering is in software, offscreen. Start-up's
// own two-second pause before the root view is not part of the figures.
#include "bench/app/quick_program.h"
#include "tests/app/quick_items.h"

#include <benchmark/benchmark.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>

using namespace corvanta::app;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using test::findItem;

bool waitFor(const std::function<bool()>& done, int ms)
{
    return test::runEventsUntil(done, std::chrono::milliseconds{ms});
}

// The program's objects, once for the run.
using Program = bench::QuickProgram;

// Waits for the window's next frame after `since` frames had been drawn.
bool nextFrame(const int& frames, int since)
{
    return waitFor([&] { return frames > since; }, 10000);
}

void BM_DesktopStart(benchmark::State& state)
{
    static Program program;
    double firstFrame = 0;
    double rootPage = 0;
    double mainPage = 0;
    for (auto _ : state) {
        program.state.pageStatus().set(Status::WalletLoading);
        const Clock::time_point start = Clock::now();
        auto engine = std::make_unique<QQmlApplicationEngine>();
        kit::Kit::addToEngine(*engine);
        engine->load(QUrl::fromLocalFile(QStringLiteral(CORVANTA_SOURCE_DIR "/app/qml/Main.qml")));
        auto* window = engine->rootObjects().isEmpty() ? nullptr
                                                       : qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (window == nullptr) {
            state.SkipWithError("the main window does not load");
            return;
        }
        int frames = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
        window->resize(1088, 880);
        window->show();
        if (!nextFrame(frames, 0)) {
            state.SkipWithError("no first frame");
            return;
        }
        const Clock::time_point shown = Clock::now();

        int drawn = frames;
        window->findChild<QObject*>(QStringLiteral("rootLoader"))->setProperty("active", true);
        QQuickItem* navigator = nullptr;
        const bool rooted = waitFor([&] {
            navigator = findItem(window->contentItem(), QStringLiteral("desktopNavigator"));
            return navigator != nullptr && frames > drawn;
        }, 10000);
        if (!rooted) {
            state.SkipWithError("the root view does not show");
            return;
        }
        const Clock::time_point root = Clock::now();

        const Clock::time_point loaded = Clock::now();
        program.state.pageStatus().set(Status::Registered);
        const bool onMain = waitFor([&] {
            auto* current = navigator->property("currentItem").value<QQuickItem*>();
            return current != nullptr && current->objectName() == QLatin1String("route:registered") &&
                   findItem(current, QStringLiteral("desktopMainBottomNavigationBar")) != nullptr;
        }, 10000);
        drawn = frames;
        if (!onMain || !nextFrame(frames, drawn)) {
            state.SkipWithError("the main page does not show");
            return;
        }
        const Clock::time_point main = Clock::now();

        firstFrame += millisecondsBetween(start, shown);
        rootPage += millisecondsBetween(shown, root);
        mainPage += millisecondsBetween(loaded, main);
        state.SetIterationTime(std::chrono::duration<double>(main - start).count() -
                               std::chrono::duration<double>(loaded - root).count());
        window->close();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / runs;
    state.counters["root_page_ms"] = rootPage / runs;
    state.counters["main_page_ms"] = mainPage / runs;
}

BENCHMARK(BM_DesktopStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
