#pragma once
// The program's objects for the Qt Quick benchmarks: the state, the bridge on a library
// that is not there (the benchmarks post the library's events themselves), the kit on the
// recording platform, the connect hub the desktop root's menus call and the desktop
// views' registration. Make one per process: QML
// types register once.

#include "app/connect/connect_hub.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "tests/app/recording_platform.h"

#include <QTemporaryDir>

#include <memory>

namespace corvanta::app::bench {

struct QuickProgram {
    QuickProgram()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral("/nonexistent/lib.so")})},
          kit{platform, state, wallet, dir.path()},
          connect{state, wallet}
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
    TranslationHost translations;
    test::RecordingPlatform platform;
    kit::Kit kit;
    ConnectHub connect;
};

}  // namespace corvanta::app::bench
