// Entry point of the UI program: options, settings store, window size and placement,
// then (two seconds later) the root view of the chosen layout.
#include "app/connect/connect_hub.h"
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/launch_plan.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/rates_loop.h"
#include "app/core/root_listeners.h"
#include "app/core/translations.h"
#include "app/core/window_attention.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "app/kit/platform/desktop_platform.h"
#include "app/logger/logger.h"
#include "app/mobile/mobile_types.h"
#include "app/notify/notification_helper.h"
#include "app/security/http_release_fetcher.h"
#include "app/shell_requests_wiring.h"
#include "app/window_adapter.h"

#include <google/protobuf/stubs/logging.h>

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

using namespace corvanta::app;

namespace {

bool wantsTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a{argv[i]};
        if (a == "-h" || a == "--help" || a == "-help" || a == "-v" || a == "--version" || a == "-version") {
            return true;
        }
    }
    return false;
}

int printTextOnly(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    auto options = parseStartOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "%s\n", options.error().text().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", startOptionsHelp().toLocal8Bit().constData());
    } else {
        std::printf("Corvanta %s\n", APP_VERSION_TEXT);
    }
    return 0;
}

void applyPlan(QQuickWindow& window, const LaunchPlan& plan)
{
    window.setMinimumSize(plan.minimum.toSize());
    window.resize(plan.size.toSize());
    if (plan.restored) {
        window.setFramePosition(plan.restored->bounds.topLeft().toPoint());
    } else if (plan.placeByHost) {
        if (!placeLaunchWindow(window, plan.size)) {
            logger().w(QStringLiteral("The placement channel did not place the window; centring it instead"));
            centreWindow(window);
        }
    } else {
        centreWindow(window);
    }
    if (plan.restored && plan.restored->maximized) {
        window.showMaximized();
    } else {
        window.show();
    }
    if (plan.restored) {
        // The stored bounds are the frame's; the frame margins are known only once a
        // window manager has framed the window. Without one they stay zero.
        const QSize frame = plan.restored->bounds.size().toSize();
        QTimer::singleShot(300, &window, [&window, frame] {
            const QMargins m = window.frameMargins();
            if (!m.isNull() && !(window.windowStates() & Qt::WindowMaximized)) {
                window.resize(frame - QSize{m.left() + m.right(), m.top() + m.bottom()});
            }
        });
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version need no display.
    if (wantsTextOnly(argc, argv)) {
        return printTextOnly(argc, argv);
    }
    // Charts run on the widgets application object.
    QApplication application{argc, argv};
    QApplication::setOrganizationName(QStringLiteral("Corvanta"));
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    QApplication::setApplicationVersion(shownAppVersion());
    logger().d(QStringLiteral("Starting app"));
    // The protocol runtime reports (in debug builds) through the program's logger.
    google::protobuf::SetLogHandler(
        [](google::protobuf::LogLevel, const char*, int, const std::string& message) {
            logger().w(QStringLiteral("protobuf: ") + QString::fromStdString(message));
        });

    auto options = parseStartOptions(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "%s\n%s", options.error().text().c_str(), startOptionsHelp().toLocal8Bit().constData());
        return 2;
    }
    (void)FlavorConfig::set(flavorFor(*options));
    const bool desktop = FlavorConfig::isDesktop();
    // One program per user: a link given to a second start goes to the first, which
    // handles it; this start then ends.
    SingleInstance instance;
    if (desktop) {
        if (options->link && SingleInstance::forward(SingleInstance::serverName(), *options->link)) {
            return 0;
        }
        if (!instance.listen(SingleInstance::serverName())) {
            logger().w(QStringLiteral("Another Corvanta runs; links go to it"));
        }
    }

    // Every platform call of the program (clipboard, links, dialogs, exit, the clock)
    // goes to the Linux desktop.
    kit::DesktopPlatform platform;
    AppState state;
    state.configuration().open(std::make_unique<QSettings>());
    CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(ClientLibrary::defaultCandidates())};
    wallet.setPlatform(platform);
    security::HttpReleaseFetcher releaseFetcher;
    state.releases().setFetcher(&releaseFetcher);
    FlavorView flavor;
    TranslationHost translations{TranslationHost::builtInTexts()};
    registerQmlTypes(state, wallet, flavor, &translations);
    ConnectHub connectHub{state, wallet};
    // Accepting a request and granting auto-sign ask through the PIN dialog (or the
    // confirmation and the stored phrase), as every other sensitive action does.
    connectHub.askThroughWallet();
    ConnectHub::registerQml(connectHub);
    FreedesktopNotifications notificationSink;
    LocalNotificationService notificationService{notificationSink};
    NotificationHelper notificationHelper{state, wallet, notificationService, desktop};
    // Swap links, clicked notifications and endpoint payments move the shell (desktop)
    // or the main page's tabs (phone).
    desktop::ShellRequests shellRequests{state};
    if (desktop) {
        followShellRequests(shellRequests, connectHub, notificationHelper, state);
    } else {
        followPhoneRequests(connectHub, state);
    }
    // Links handed over by later starts; one that comes before the login waits for it.
    QObject::connect(&instance, &SingleInstance::linkReceived, &connectHub,
                     [&connectHub](const QString& link) { connectHub.incomingLinks().handleIncomingLink(link); });
    // The library keeps its log files in its work directory, the application-support
    // folder.
    kit::Kit kitModule{platform, state, wallet, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    kitModule.install();
    desktop::registerDesktopTypes();
    mobile::registerMobileTypes();

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    kit::Kit::addToEngine(engine);
    // Asset icons as "image://asset/<id>" (the engine owns the provider).
    engine.addImageProvider(QStringLiteral("asset"), new AssetImageProvider{state.assets()});
    translations.addEngine(&engine);
    // The texts before the first view: the root is shown two seconds after they are in.
    // The state follows the language through the link registerQmlTypes made.
    translations.load(QLocale::system());
    engine.load(QUrl{QStringLiteral("qrc:/qt/qml/Corvanta/App/qml/Main.qml")});
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr) {
        return 1;
    }

    LaunchPlan plan;
    if (desktop) {
        LaunchInputs inputs = readLaunchInputs();
        inputs.storedGeometry = state.configuration().desktopWindowGeometryText();
        plan = planDesktopLaunch(inputs);
    } else {
        plan = planPhoneLaunch();
    }
    applyPlan(*window, plan);

    QuickWindowAccess access{*window};
    std::unique_ptr<DesktopWindowMinimumListener> minimum;
    std::unique_ptr<DesktopWindowGeometryRecorder> recorder;
    // The attention channel of the desktop window, for requests that wait for the user.
    QWindowAttention attention{*window};
    QWindowAttentionWindow attentionWindow{*window};
    if (desktop) {
        connectHub.attachWindow(attention, attentionWindow);
        notificationHelper.setBringToFront([&attentionWindow] {
            attentionWindow.restore();
            attentionWindow.show();
            attentionWindow.focus();
        });
    }
    std::unique_ptr<RootListeners> listeners;
    std::unique_ptr<RatesLoop> rates;

    QTimer::singleShot(2000, window, [&] {
        // The root view and its listeners.
        if (auto* loader = window->findChild<QObject*>(QStringLiteral("rootLoader"))) {
            loader->setProperty("active", true);
        }
        listeners = std::make_unique<RootListeners>(
            wallet, desktop, [&connectHub](int id, const QString& reqId) { connectHub.reject(id, reqId); });
        listeners->warmup().activate();
        // Fiat values of both layouts: prices and rates while a client runs.
        rates = std::make_unique<RatesLoop>(wallet, platform);
        if (!desktop) {
            return;
        }
        connectHub.incomingLinks().handleInitialUri(options->link);
        if (FlavorConfig::enableLocalEndpoint()) {
            connectHub.endpoint().followSettings();
        }
        minimum = std::make_unique<DesktopWindowMinimumListener>(access, plan.workArea);
        minimum->start();
        Configuration& config = state.configuration();
        recorder = std::make_unique<DesktopWindowGeometryRecorder>(
            access,
            [&config]() -> std::optional<DesktopWindowGeometry> {
                const auto text = config.desktopWindowGeometryText();
                if (!text) {
                    return std::nullopt;
                }
                QString error;
                auto geometry = DesktopWindowGeometry::fromJson(*text, &error);
                if (!geometry) {
                    logger().w(QStringLiteral("Cannot read the stored window geometry: ") + error);
                }
                return geometry;
            },
            [&config](const DesktopWindowGeometry& geometry) { config.setDesktopWindowGeometryText(geometry.toJson()); });
        const auto schedule = [&] { recorder->schedule(); };
        QObject::connect(window, &QWindow::xChanged, recorder.get(), schedule);
        QObject::connect(window, &QWindow::yChanged, recorder.get(), schedule);
        QObject::connect(window, &QWindow::widthChanged, recorder.get(), schedule);
        QObject::connect(window, &QWindow::heightChanged, recorder.get(), schedule);
        QObject::connect(window, &QWindow::windowStateChanged, recorder.get(), schedule);
        QObject::connect(&application, &QCoreApplication::aboutToQuit, recorder.get(), [&] { recorder->flush(); });
        recorder->schedule();
    });

    const int code = QApplication::exec();
    if (recorder) {
        recorder->dispose();
    }
    return code;
}
