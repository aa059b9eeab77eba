#pragma once
// The program's objects for the Qt Quick benchmarks: the state, the bridge on a library
// that is not there (the benchmarks post the library's events themselves) or on the one
// given, the kit on the recording platform, the connect hub the desktop root's menus call and the desktop
// views' registration. Make one per process: QML
// types register once.

#include "app/connect/connect_hub.h"
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace corvanta::app::bench {

struct QuickProgram {
    explicit QuickProgram(const QString& library = QStringLiteral("/nonexistent/lib.so"))
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{library})},
          kit{platform, state, wallet, dir.path()}, connect{state, wallet}
    {
        registerQmlTypes(state, wallet, flavor, &translations);
        kit.install();
        desktop::registerDesktopTypes();
        ConnectHub::registerQml(connect);
    }
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations{TranslationHost::builtInTexts()};
    test::RecordingPlatform platform;
    kit::Kit kit;
    ConnectHub connect;
};

/// Runs the UI thread's events until `done` or `ms` pass.
inline bool waitFor(const std::function<bool()>& done, int ms)
{
    return test::runEventsUntil(done, std::chrono::milliseconds{ms});
}

/// The program's main window drawn offscreen, counting its painted frames.
struct QuickWindow {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    int frames = 0;

    /// Loads the main window over `state` and shows it at `size`; false when it does not
    /// load.
    bool load(AppState& state, QSize size)
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        kit::Kit::addToEngine(*engine);
        engine->addImageProvider(QStringLiteral("asset"), new AssetImageProvider{state.assets()});
        engine->load(QUrl::fromLocalFile(QStringLiteral(CORVANTA_SOURCE_DIR "/app/qml/Main.qml")));
        window = engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (window == nullptr) {
            return false;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++frames; });
        window->resize(size);
        window->show();
        window->findChild<QObject*>(QStringLiteral("rootLoader"))->setProperty("active", true);
        return true;
    }
    bool nextFrame()
    {
        const int since = frames;
        return waitFor([&] { return frames > since; }, 10000);
    }
    void close()
    {
        window->close();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace corvanta::app::bench
