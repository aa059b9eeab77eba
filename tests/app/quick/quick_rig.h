#pragma once
// The screen tests' rig: the program's C++ side under one QML test file, on the fake
// client library, and `Rig`, the QML singleton of `import Corvanta.TestRig` that the
// tst_*.qml files use:
//
//   Rig.launch(owner, {mobile, start, settings, listeners})  the program's window (Main.qml), sized
//       as the program sizes it, shown, its root view active and (unless start is
//       false) the client started on the next turn, as start-up does; `settings` are
//       stored settings by key ({"env": 5}); `listeners` adds start-up's root listeners
//       (the flows' next steps); `owner` outlives the window. Once per file.
//       With CORVANTA_WINDOW_SIZE=minimum a desktop window starts at the content floor.
//   Rig.toLog()          every request so far, as JS objects ({"login": {...}})
//   Rig.lastTo(variant)  the newest request of that variant, or undefined
//   Rig.clearToLog()
//   Rig.postFrom(event)  posts a `From` (object or JSON text) as the library would
//   Rig.loadScript(s)    a fake-library script (tests/app/fake_library/script.h);
//                        runs now when the client has started, else at its start
//   Rig.pendingSteps()   steps of the script not yet run
//   Rig.sendTo(request)  sends a `To` through the program's bridge, as a view would
//   Rig.clientStarts()   client starts the fake has seen
//   Rig.platformCalls()  the kit's platform calls so far, one text each, in order
//                        ("setClipboardText abc", "openUrl https://...")
//   Rig.clearPlatformCalls(), Rig.setClipboard(text)
//   Rig.setReleaseList(json)  the release list's answer from the next check on
//   Rig.setChosenPath(path)  what the platform's file dialogs answer ("" : cancelled)
//   Rig.setShareResult(r)  what the platform's shares answer: "saved", "cancelled", "failed"
//   Rig.endpointPayment(assetId, address, amount)  a local program's payment request as
//                        the endpoint hands it over (the request, then the send pop-up,
//                        through start-up's links to the desktop shell)
//   Rig.endpointClient(command)  a local program on the program's endpoint, which starts
//                        serving on loopback at the first call: one command of the Node
//                        client tests/app/endpoint_client.mjs and its answer ("open"
//                        without "url" opens the endpoint)
//   Rig.askEndpointKey(derBase64, clientId)  a local program's key (DER, base64) as the
//                        endpoint asks the user about it; Rig.endpointKeyAnswers() the
//                        answers so far, in order (true: allowed)
//   Connect (import Corvanta.Connect) runs over the program's state; its questions go
//                        through the wallet's consent (the PIN dialog), as at start-up
//   Rig.openPrompts()    the open questions of the Prompts family, oldest first, as
//                        {id, kind ("PinBlockade", "Confirm", ...), text}; a test that
//                        sets Prompts.hostReady answers them with Prompts.answer(id, ok)
//   Rig.advanceClock(ms)  moves the program's manual clock on (its timers fire)
//   Rig.setPageStatus(name)  the page status by name ("settingsPage"), as a flow sets it
//   Rig.setJadeId(id)    the wallet's stored Jade, as a Jade login stores it; "" makes
//                        the wallet a software one, as forgetting an unusable Jade does
//   Rig.shotDir()        where tests save pictures (CORVANTA_KIT_SHOTS); empty: none
//   Rig.pictureLanguage()  the language scripts/gallery takes a language's pictures in
//                        (CORVANTA_LANGUAGE); empty: none chosen
//   Rig.accessibleButtons(root)  the items under `root` that the accessibility tree
//                        offers as buttons (button, check box, radio button, link or
//                        page tab roles), shown and enabled, in tree order
//   Rig.untranslatedTexts(root, language)  the texts shown under `root` that are a
//                        program text in English (a source of app/i18n/corvanta_<language>.ts,
//                        alone or with numbers around it, its placeholders filled) which
//                        that language has not translated to the same words
//   Rig.accessiblePress(item)  the tree's Press action on `item`, as a screen reader
//                        sends it; false when the tree has no such action for it
// Malformed input throws a JS error that names the fault, so the test fails on it.

#include "app/core/corvanta_wallet.h"
#include "app/core/qml_types.h"
#include "app/core/root_listeners.h"
#include "app/connect/connect_hub.h"
#include "app/core/translations.h"
#include "app/kit/kit.h"
#include "app/desktop/shell_requests.h"
#include "app/notify/notification_helper.h"
#include "app/security/app_releases.h"
#include "tests/app/endpoint_node_client.h"
#include "tests/app/fake_control.h"
#include "tests/app/recording_platform.h"

#include <QJSValue>
#include <QObject>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QQmlEngine;

namespace corvanta::app::test {

/// The release list as the test sets it (`Rig.setReleaseList`); not found until then.
class SetReleaseFetcher final : public security::ReleaseFetcher {
public:
    void get(const QUrl&, Done done) override { done(reply); }
    Reply reply{404, {}};
};

/// The program's objects for one test file: settings in a temporary folder, the state
/// owner, the bridge on the library found as App finds it (the fake sits next
/// to the test binary under the real library's name), the flavour, and the program's
/// own QML registration. Owner: the UI thread.
class AppUnderTest {
public:
    AppUnderTest();
    ~AppUnderTest();
    AppUnderTest(const AppUnderTest&) = delete;
    AppUnderTest& operator=(const AppUnderTest&) = delete;

    QTemporaryDir dir;
    /// The program's one platform: the kit's and the bridge's calls, the state's clock.
    RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations{TranslationHost::builtInTexts()};
    kit::Kit kit;
    ConnectHub connect;
    SetReleaseFetcher releases;
    std::unique_ptr<WarmupAppListener> warmup;
    std::unique_ptr<ServerLoginErrorListener> loginErrors;
    /// The root listeners of the desktop layout (launch option `listeners`).
    std::unique_ptr<RootListeners> listeners;
    /// Start-up's links from the layers below to the desktop shell (desktop launches),
    /// with notifications that show nowhere.
    std::unique_ptr<NotificationSink> notificationSink;
    std::unique_ptr<LocalNotificationService> notificationService;
    std::unique_ptr<NotificationHelper> notifications;
    std::unique_ptr<desktop::ShellRequests> shellRequests;
    /// The local program of `Rig.endpointClient`.
    std::unique_ptr<NodeClient> endpointClient;
    bool launched = false;
};

class Rig : public QObject {
    Q_OBJECT

public:
    /// One per engine (the engine owns it); `fake` and `app` outlive the engine.
    Rig(FakeControl& fake, AppUnderTest& app, QQmlEngine& engine) : m_fake{fake}, m_app{app}, m_engine{engine} {}

    Q_INVOKABLE QObject* launch(QObject* owner, const QVariantMap& options = {});
    Q_INVOKABLE [[nodiscard]] QVariantList toLog() const;
    Q_INVOKABLE [[nodiscard]] QVariant lastTo(const QString& variant) const;
    Q_INVOKABLE void clearToLog() const;
    Q_INVOKABLE void postFrom(const QJSValue& event);
    Q_INVOKABLE void loadScript(const QJSValue& script);
    Q_INVOKABLE [[nodiscard]] int pendingSteps() const;
    Q_INVOKABLE void sendTo(const QJSValue& request);
    Q_INVOKABLE [[nodiscard]] int clientStarts() const;
    Q_INVOKABLE [[nodiscard]] QVariantList openPrompts() const;
    Q_INVOKABLE [[nodiscard]] QStringList platformCalls() const;
    Q_INVOKABLE void clearPlatformCalls();
    Q_INVOKABLE void setClipboard(const QString& text);
    Q_INVOKABLE void setReleaseList(const QString& json);
    Q_INVOKABLE void setChosenPath(const QString& path);
    Q_INVOKABLE void setShareResult(const QString& result);
    Q_INVOKABLE void endpointPayment(const QString& assetId, const QString& address, const QString& amount);
    Q_INVOKABLE void askEndpointKey(const QString& derBase64, const QString& clientId);
    Q_INVOKABLE QVariantMap endpointClient(const QVariantMap& command);
    Q_INVOKABLE [[nodiscard]] QVariantList endpointKeyAnswers() const { return m_keyAnswers; }
    /// Moves the program's manual clock on, firing what falls due.
    Q_INVOKABLE void advanceClock(int ms);
    Q_INVOKABLE [[nodiscard]] QString shotDir() const;
    Q_INVOKABLE [[nodiscard]] QString pictureLanguage() const;
    /// Sets the page status by its name ("settingsPage"), as a flow of the program would.
    Q_INVOKABLE void setPageStatus(const QString& name);
    /// The wallet's stored Jade ("" : none, a software wallet).
    Q_INVOKABLE void setJadeId(const QString& id);
    Q_INVOKABLE [[nodiscard]] QVariantList accessibleButtons(QObject* root) const;
    Q_INVOKABLE [[nodiscard]] QStringList untranslatedTexts(QObject* root, const QString& language) const;
    Q_INVOKABLE bool accessiblePress(QObject* item);

private:
    // JSON text of a JS value given as an object or as text.
    [[nodiscard]] static QByteArray jsonOf(const QJSValue& value);
    void fail(const QString& text);

    FakeControl& m_fake;
    AppUnderTest& m_app;
    QQmlEngine& m_engine;
    QVariantList m_keyAnswers;
};

/// quick_test_main's set-up object: the test platform, the bundled fonts, the types,
/// and a fresh program (and a reset fake) for each test file's engine.
class QuickSetup : public QObject {
    Q_OBJECT

public:
    QuickSetup();
    ~QuickSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

private:
    QTemporaryDir m_runtimeDir;
    std::unique_ptr<FakeControl> m_fake;
    std::unique_ptr<AppUnderTest> m_app;
    int m_engines = 0;
};

}  // namespace corvanta::app::test
