// Onboarding end to end over the tree's real libcorvanta_client on the local network
// (code 4), through the program's own window, views and root listeners: a new wallet is
// created on the first-launch page, the terms accepted, a PIN set on the keypad (the
// PIN-server double keeps its key), the backup put off, and the main page shows; the
// program starts again on the same settings, asks for the PIN, and the keypad opens
// the same wallet; the same phrase imported in a fresh work directory gives the same
// first receive address. The Electrum double is the chain, the trading-server double the
// server.
#include "app/connect/connect_hub.h"
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/root_listeners.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "app/security/key_store.h"
#include "tests/app/log_capture.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>

namespace corvanta::test {
namespace {

using namespace corvanta::app;

constexpr int LOCAL_LIQUID = 4;

bool waitFor(const std::function<bool()>& done, int limitMs = 60'000)
{
    return app::test::runEventsUntil(done, std::chrono::milliseconds{limitMs}, std::chrono::milliseconds{5});
}

/// A key store that hands every call to one that outlives both runs.
class SharedKeys final : public security::KeyStore {
public:
    explicit SharedKeys(security::KeyStore& target) : m_target{target} {}
    void load(LoadDone done) override { m_target.load(std::move(done)); }
    void save(const security::MnemonicKey& key, SaveDone done) override { m_target.save(key, std::move(done)); }

private:
    security::KeyStore& m_target;
};

/// One run of the program as start-up builds it: settings in `settingsFile`, the real
/// library, the desktop's root listeners, the window with its root view.
struct ProgramRun {
    ProgramRun(const QString& settingsFile, const QString& workDir, security::KeyStore& keys)
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})},
          kit{platform, state, wallet, workDir},
          connect{state, wallet}
    {
        state.configuration().open(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        state.configuration().setEnv(LOCAL_LIQUID);
        wallet.setWorkDirectory(workDir);
        wallet.setKeyStore(std::make_unique<SharedKeys>(keys));
        wallet.setPlatform(platform);
        registerQmlTypes(state, wallet, flavor, &translations);
        kit.install();
        desktop::registerDesktopTypes();
        ConnectHub::registerQml(connect);
        listeners = std::make_unique<RootListeners>(wallet, true, TolvaneNotificationListener::Reject{});

        kit::Kit::addToEngine(engine);
        engine.addImageProvider(QStringLiteral("asset"), new AssetImageProvider{state.assets()});
        engine.load(QUrl::fromLocalFile(QStringLiteral(CORVANTA_SOURCE_DIR "/app/qml/Main.qml")));
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (window == nullptr) return;
        window->resize(1088, 880);
        window->show();
        window->requestActivate();
        window->findChild<QObject*>(QStringLiteral("rootLoader"))->setProperty("active", true);
        listeners->warmup().activate();
    }

    /// Items of the routes and of the overlay (the prompts) alike.
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        return app::test::findItem(window->contentItem(), name, true);
    }
    [[nodiscard]] QString topRoute() const
    {
        QQuickItem* navigator = item(QStringLiteral("desktopNavigator"));
        auto* current = navigator == nullptr ? nullptr : navigator->property("currentItem").value<QQuickItem*>();
        return current == nullptr ? QString{} : current->objectName();
    }
    bool waitRoute(const QString& route, int limitMs = 60'000) const
    {
        return waitFor([&] { return topRoute() == route; }, limitMs);
    }
    /// A press in the middle of the item once it shows and can be pressed.
    bool click(const QString& name) const
    {
        QQuickItem* target = nullptr;
        if (!waitFor([&] {
                target = item(name);
                return target != nullptr && target->isEnabled();
            },
                     20'000)) {
            return false;
        }
        const QPointF centre = target->mapToScene(QPointF{target->width() / 2, target->height() / 2});
        QTest::mouseClick(static_cast<QWindow*>(window), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
        return true;
    }
    /// The PIN on the keypad (keys 0-8 are 1-9, key 10 is 0), then its accept key.
    bool pad(const QString& pin) const
    {
        for (const QChar digit : pin) {
            const int key = digit == QLatin1Char('0') ? 10 : digit.digitValue() - 1;
            if (!click(QStringLiteral("pinKey") + QString::number(key))) return false;
        }
        return click(QStringLiteral("pinKey11"));
    }

    /// The regular account's address the receive dialog shows.
    [[nodiscard]] QString receiveAddress() const
    {
        if (!click(QStringLiteral("toolbarReceive")) || !click(QStringLiteral("generateButton"))) return {};
        QString address;
        (void)waitFor([&] {
            QQuickItem* qr = item(QStringLiteral("receiveQr"));
            address = qr == nullptr ? QString{} : qr->property("text").toString();
            return !address.isEmpty();
        });
        (void)click(QStringLiteral("popupClose"));
        return address;
    }

    app::test::RecordingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations;
    kit::Kit kit;
    ConnectHub connect;
    std::unique_ptr<RootListeners> listeners;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

TEST(OnboardingEndToEnd, CreateSetPinRestartUnlockAndImportTheSamePhraseElsewhere)
{
    QStringList captured;
    app::test::captureLog(captured);
    LocalPeer pinServer{"pin_server.mjs"};
    ASSERT_GT(pinServer.port(), 0);
    const std::string pinKey = pinServer.control({{"cmd", "pubkey"}}).get<std::string>();
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
    ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(pinServer.port())).c_str(), 1);
    ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pinKey.c_str(), 1);
    ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
    ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
    ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);

    (void)FlavorConfig::set(FlavorValues{});
    // Kept for the process: the library's workers keep their folder until it ends.
    auto* folder = new QTemporaryDir;
    const QString settings = folder->filePath(QStringLiteral("Corvanta.conf"));
    const QString work = folder->filePath(QStringLiteral("work"));
    security::MemoryKeyStore keys;
    const QString pin = QStringLiteral("246810");
    QString phrase;
    QString firstAddress;
    {
        ProgramRun run{settings, work, keys};
        ASSERT_NE(run.window, nullptr);
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:noWallet"), 20'000))
            << run.topRoute().toStdString() << " status " << run.state.pageStatus().statusName().toStdString()
            << " navigator " << (run.item(QStringLiteral("desktopNavigator")) != nullptr) << " started "
            << run.wallet.clientStarted();
        ASSERT_TRUE(run.click(QStringLiteral("createWalletButton")));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:reviewLicense")));
        ASSERT_TRUE(run.click(QStringLiteral("agreeButton")));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:newWalletPinWelcome")));
        ASSERT_TRUE(run.click(QStringLiteral("pinWelcomeYes")));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:pinSetup")));
        ASSERT_TRUE(run.pad(pin));
        ASSERT_TRUE(run.pad(pin));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:newWalletBackupPrompt"))) << run.topRoute().toStdString();
        EXPECT_TRUE(run.state.configuration().pinProtection());
        EXPECT_FALSE(run.state.configuration().hasMnemonicEncrypted()) << "only the PIN data holds the phrase";
        phrase = QString::fromUtf8(run.wallet.mnemonic().view().data(),
                                   static_cast<qsizetype>(run.wallet.mnemonic().view().size()));
        ASSERT_EQ(phrase.split(QLatin1Char(' ')).size(), 12);
        ASSERT_TRUE(run.click(QStringLiteral("backupNotNow")));
        if (run.waitRoute(QStringLiteral("route:newWalletBackupSkipPrompt"), 3'000)) {
            ASSERT_TRUE(run.click(QStringLiteral("skipForNow")));
        }
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:registered"))) << run.topRoute().toStdString();
        ASSERT_TRUE(waitFor([&] { return run.state.login().serverLogin() == Login::ServerLogin::Login; }));
        run.window->hide();
    }
    {
        // The next start asks for the PIN; the keypad opens the same wallet.
        ProgramRun run{settings, work, keys};
        ASSERT_NE(run.window, nullptr);
        ASSERT_TRUE(waitFor([&] { return run.item(QStringLiteral("pinProtection")) != nullptr; }))
            << "no PIN dialog at the start";
        EXPECT_EQ(run.item(QStringLiteral("unlockBack")), nullptr) << "the start-up unlock has no Back";
        EXPECT_TRUE(run.wallet.mnemonic().empty());
        ASSERT_TRUE(run.pad(QStringLiteral("111111")));
        ASSERT_TRUE(waitFor([&] {
            return run.state.pin().protectionMessage() == QStringLiteral("Wrong PIN code. Two attempts left.");
        })) << "a wrong PIN is refused";
        ASSERT_TRUE(run.pad(pin));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:registered"))) << run.topRoute().toStdString();
        EXPECT_EQ(run.item(QStringLiteral("pinProtection")), nullptr);
        EXPECT_EQ(QString::fromUtf8(run.wallet.mnemonic().view().data(),
                                    static_cast<qsizetype>(run.wallet.mnemonic().view().size())),
                  phrase);
        ASSERT_TRUE(waitFor([&] { return run.state.login().serverLogin() == Login::ServerLogin::Login; }));
        firstAddress = run.receiveAddress();
        ASSERT_FALSE(firstAddress.isEmpty()) << "no receive address";
        run.window->hide();
    }
    {
        // The same phrase imported in a fresh work directory gives the same first address.
        auto* fresh = new QTemporaryDir;
        security::MemoryKeyStore freshKeys;
        ProgramRun run{fresh->filePath(QStringLiteral("Corvanta.conf")), fresh->filePath(QStringLiteral("work")),
                       freshKeys};
        ASSERT_NE(run.window, nullptr);
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:noWallet"), 20'000)) << run.topRoute().toStdString();
        ASSERT_TRUE(run.click(QStringLiteral("importWalletButton")));
        if (run.waitRoute(QStringLiteral("route:reviewLicense"), 3'000)) {
            ASSERT_TRUE(run.click(QStringLiteral("agreeButton")));
        }
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:importWallet"))) << run.topRoute().toStdString();
        run.platform.clipboard = phrase;
        ASSERT_TRUE(run.click(QStringLiteral("pasteButton")));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:newWalletPinWelcome"))) << run.topRoute().toStdString();
        ASSERT_TRUE(run.click(QStringLiteral("pinWelcomeNotNow")));
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:registered"))) << run.topRoute().toStdString();
        ASSERT_TRUE(waitFor([&] { return run.state.login().serverLogin() == Login::ServerLogin::Login; }));
        EXPECT_TRUE(run.platform.clipboard.isEmpty()) << "the phrase stays on the clipboard";
        EXPECT_EQ(run.receiveAddress(), firstAddress);
        run.window->hide();
    }
    // Neither the PIN nor the phrase reached the log.
    const QString logs = captured.join(QLatin1Char('\n'));
    EXPECT_FALSE(logs.contains(pin));
    EXPECT_FALSE(logs.contains(phrase));
}

}  // namespace
}  // namespace corvanta::test
