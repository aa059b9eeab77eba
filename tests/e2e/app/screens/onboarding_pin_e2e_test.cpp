// Onboarding end to end over the tree's real libcorvanta_client on the local network
// (code 4), through the program's own window, views and root listeners: a new wallet is
// created on the first-launch page, the terms accepted, a PIN set on the keypad (the
// PIN-server double keeps its key), the backup put off, and the main page shows; the
// program starts again on the same settings, asks for the PIN, and the keypad opens
// the same wallet; the same phrase imported in a fresh work directory gives the same
// first receive address. The Electrum double is the chain, the trading-server double the
// server. The library's log, saved through the logs page as the user saves it, holds
// neither the phrase nor the PIN, and neither does the log in the work directory.
#include "app/connect/connect_hub.h"
#include "app/core/asset_images.h"
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/qml_types.h"
#include "app/core/root_listeners.h"
#include "app/core/translations.h"
#include "app/desktop/desktop_types.h"
#include "app/kit/kit.h"
#include "app/kit/platform/desktop_platform.h"
#include "app/security/key_store.h"
#include "tests/app/log_capture.h"
#include "tests/app/quick_items.h"
#include "tests/app/recording_platform.h"
#include "tests/e2e/app/screens/case_folders.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QSet>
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

/// The recording platform whose file shares save a copy the Linux desktop's way, the
/// save dialog answered by the test (`chosenPath`).
class SavingPlatform final : public app::test::RecordingPlatform {
public:
    ShareResult shareFile(const QString& path, const QString& mimeType) override
    {
        (void)RecordingPlatform::shareFile(path, mimeType);
        return kit::shareFileBySaving(*this, path, mimeType);
    }
};

QString readText(const QString& path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString{};
}

/// What of the phrase and the PIN `text` gives away: the phrase, two of its words in a
/// row (whatever stands between them: blanks, quotes, commas), or the PIN as a number of
/// its own. A single word proves nothing: the word list is ordinary English ("address",
/// "amount") that logs use anyway.
QStringList secretsIn(const QString& text, const QString& phrase, const QString& pin)
{
    QStringList found;
    if (text.contains(phrase)) {
        found.append(QStringLiteral("the phrase"));
    }
    const QStringList words = phrase.split(QLatin1Char(' '));
    QSet<QString> pairs;
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        pairs.insert(words[i] + QLatin1Char(' ') + words[i + 1]);
    }
    static const QRegularExpression letters{QStringLiteral("[a-z]+")};
    QString previous;
    for (auto match = letters.globalMatch(text.toLower()); match.hasNext();) {
        const QString word = match.next().captured();
        if (pairs.contains(previous + QLatin1Char(' ') + word)) {
            found.append(QStringLiteral("the words \"") + previous + QLatin1Char(' ') + word + QLatin1Char('"'));
        }
        previous = word;
    }
    const QRegularExpression alone{QStringLiteral("(?<![0-9A-Za-z])") + pin + QStringLiteral("(?![0-9A-Za-z])")};
    if (alone.match(text).hasMatch()) {
        found.append(QStringLiteral("the PIN"));
    }
    return found;
}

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
    /// The PIN on the keypad, then its accept key.
    bool pad(const QString& pin) const
    {
        for (const QString& key : app::test::pinPadKeys(pin)) {
            if (!click(key)) return false;
        }
        return true;
    }

    /// The library's current log saved as `target` from the settings' logs page, as the
    /// user saves it; back on the main page after. False when a step did not come.
    bool exportLog(const QString& target)
    {
        if (!click(QStringLiteral("toolbarSettings")) || !waitRoute(QStringLiteral("route:settingsPage"), 20'000) ||
            !click(QStringLiteral("settingsLogs")) || !waitRoute(QStringLiteral("route:settingsLogs"), 20'000)) {
            return false;
        }
        platform.chosenPath = target;
        // "Export", then the menu's "Export log" once the menu is open.
        const bool saved = click(QStringLiteral("exportLogs")) && waitFor([&] {
                               QQuickItem* entry = item(QStringLiteral("exportLog"));
                               QObject* menu = entry == nullptr ? nullptr : entry->property("menu").value<QObject*>();
                               return menu != nullptr && menu->property("opened").toBool();
                           }) &&
            click(QStringLiteral("exportLog")) && waitFor([&] { return QFileInfo::exists(target); });
        platform.chosenPath.reset();
        wallet.goBack();
        wallet.goBack();
        return saved && waitRoute(QStringLiteral("route:registered"), 20'000);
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

    SavingPlatform platform;
    AppState state;
    CorvantaWallet wallet;
    FlavorView flavor;
    TranslationHost translations{TranslationHost::builtInTexts()};
    kit::Kit kit;
    ConnectHub connect;
    std::unique_ptr<RootListeners> listeners;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

/// On the first-launch page: a new wallet, the terms agreed, `pin` set on the keypad, up
/// to the backup prompt.
void createUpToTheBackup(ProgramRun& run, const QString& pin)
{
    ASSERT_TRUE(run.click(QStringLiteral("createWalletButton")));
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:reviewLicense")));
    ASSERT_TRUE(run.click(QStringLiteral("agreeButton")));
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:newWalletPinWelcome")));
    ASSERT_TRUE(run.click(QStringLiteral("pinWelcomeYes")));
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:pinSetup")));
    ASSERT_TRUE(run.pad(pin));
    ASSERT_TRUE(run.pad(pin));
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:newWalletBackupPrompt"))) << run.topRoute().toStdString();
}

/// The PIN-server, trading-server and Electrum doubles, as the library's peers.
struct Doubles {
    void use()
    {
        ASSERT_GT(pinServer.port(), 0);
        const std::string pinKey = pinServer.control({{"cmd", "pubkey"}}).get<std::string>();
        ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(pinServer.port())).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", pinKey.c_str(), 1);
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
    }
    LocalPeer pinServer{"pin_server.mjs"};
    LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
    LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
};

TEST(OnboardingEndToEnd, CreateSetPinRestartUnlockAndImportTheSamePhraseElsewhere)
{
    QStringList captured;
    const app::test::LogCapture capture{captured};
    Doubles doubles;
    ASSERT_NO_FATAL_FAILURE(doubles.use());

    (void)FlavorConfig::set(FlavorValues{});
    // The case's: it goes when the case ends, after the library's worker has stopped.
    const CaseFolder folder;
    const QString settings = folder.filePath(QStringLiteral("Corvanta.conf"));
    const QString work = folder.filePath(QStringLiteral("work"));
    security::MemoryKeyStore keys;
    const QString pin = QStringLiteral("246810");
    // Where the user saves the log: after the PIN is set, and after the unlock.
    const QStringList exported{folder.filePath(QStringLiteral("saved/after-setup.txt")),
                               folder.filePath(QStringLiteral("saved/after-unlock.txt"))};
    ASSERT_TRUE(QDir{}.mkpath(folder.filePath(QStringLiteral("saved"))));
    QString phrase;
    QString firstAddress;
    {
        ProgramRun run{settings, work, keys};
        ASSERT_NE(run.window, nullptr);
        ASSERT_TRUE(run.waitRoute(QStringLiteral("route:noWallet"), 20'000))
            << run.topRoute().toStdString() << " status " << run.state.pageStatus().statusName().toStdString()
            << " navigator " << (run.item(QStringLiteral("desktopNavigator")) != nullptr) << " started "
            << run.wallet.clientStarted();
        ASSERT_NO_FATAL_FAILURE(createUpToTheBackup(run, pin));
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
        ASSERT_TRUE(run.exportLog(exported[0])) << run.topRoute().toStdString();
        EXPECT_TRUE(
            run.platform.calls.contains(QStringLiteral("saveFileName %1 corvanta.txt").arg(run.platform.documents)));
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
        ASSERT_TRUE(run.exportLog(exported[1])) << run.topRoute().toStdString();
        run.window->hide();
    }
    {
        // The same phrase imported in a fresh work directory gives the same first address.
        const CaseFolder fresh;
        security::MemoryKeyStore freshKeys;
        ProgramRun run{fresh.filePath(QStringLiteral("Corvanta.conf")), fresh.filePath(QStringLiteral("work")),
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
    // The look-out finds them however a log line would write them.
    const QStringList words = phrase.split(QLatin1Char(' '));
    ASSERT_EQ(secretsIn(QStringLiteral("words: [\"%1\",\"%2\"]").arg(words[3], words[4]), phrase, pin).size(), 1);
    ASSERT_EQ(secretsIn(QStringLiteral("pin=") + pin, phrase, pin).size(), 1);

    // Neither the PIN nor the phrase reached the log.
    const QString logs = captured.join(QLatin1Char('\n'));
    EXPECT_FALSE(logs.contains(pin));
    EXPECT_FALSE(logs.contains(phrase));
    const QStringList inLines = secretsIn(logs, phrase, pin);
    EXPECT_TRUE(inLines.isEmpty()) << "the program's lines: " << inLines.join(QStringLiteral(", ")).toStdString();
    // Nor the library's log, as saved and where it is written (the library keeps one log
    // per process, in the work directory of its first start: the import's lines too).
    for (const QString& path : exported) {
        const QString saved = readText(path);
        EXPECT_TRUE(saved.contains(QStringLiteral("started: "))) << path.toStdString() << ": not the library's log";
        const QStringList inSaved = secretsIn(saved, phrase, pin);
        EXPECT_TRUE(inSaved.isEmpty()) << path.toStdString() << ": "
                                       << inSaved.join(QStringLiteral(", ")).toStdString();
    }
    const QString written = readText(QDir{work}.filePath(QStringLiteral("corvanta.log")));
    EXPECT_TRUE(written.contains(QStringLiteral("started: ")));
    EXPECT_GE(written.size(), readText(exported[1]).size()) << "the log only grows";
    const QStringList inWritten = secretsIn(written, phrase, pin);
    EXPECT_TRUE(inWritten.isEmpty()) << "corvanta.log: " << inWritten.join(QStringLiteral(", ")).toStdString();
}

/// A new wallet made on the first-launch page and protected with `pin`, up to the main page.
void createWithPin(ProgramRun& run, const QString& pin)
{
    ASSERT_NE(run.window, nullptr);
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:noWallet"), 20'000)) << run.topRoute().toStdString();
    ASSERT_NO_FATAL_FAILURE(createUpToTheBackup(run, pin));
    ASSERT_TRUE(run.click(QStringLiteral("backupNotNow")));
    if (run.waitRoute(QStringLiteral("route:newWalletBackupSkipPrompt"), 3'000)) {
        ASSERT_TRUE(run.click(QStringLiteral("skipForNow")));
    }
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:registered"))) << run.topRoute().toStdString();
}

/// The unlock dialog's message, once it shows one.
QString shownUnlockMessage(const ProgramRun& run)
{
    QString shown;
    (void)waitFor([&] {
        QQuickItem* message = run.item(QStringLiteral("unlockMessage"));
        shown = message == nullptr ? QString{} : message->property("text").toString();
        return !shown.isEmpty();
    });
    return shown;
}

// Wrong PINs count across a restart, as the PIN server counts them: two wrong PINs, the
// program quits, and the next start's unlock dialog warns that the next wrong PIN deletes
// the wallet before any key is pressed; that PIN is the server's third and the wallet goes.
TEST(OnboardingEndToEnd, TwoWrongPinsThenARestartWarnBeforeTheLastAttempt)
{
    Doubles doubles;
    ASSERT_NO_FATAL_FAILURE(doubles.use());

    (void)FlavorConfig::set(FlavorValues{});
    const CaseFolder folder;
    const QString settings = folder.filePath(QStringLiteral("Corvanta.conf"));
    const QString work = folder.filePath(QStringLiteral("work"));
    security::MemoryKeyStore keys;
    const QString pin = QStringLiteral("135790");
    const QString lastAttempt = QStringLiteral(
        "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be "
        "recovered using the recovery phrase.");
    {
        ProgramRun run{settings, work, keys};
        ASSERT_NO_FATAL_FAILURE(createWithPin(run, pin));
        run.window->hide();
    }
    {
        ProgramRun run{settings, work, keys};
        ASSERT_TRUE(waitFor([&] { return run.item(QStringLiteral("pinProtection")) != nullptr; }));
        ASSERT_TRUE(run.pad(QStringLiteral("111111")));
        EXPECT_EQ(shownUnlockMessage(run), QStringLiteral("Wrong PIN code. Two attempts left."));
        ASSERT_TRUE(run.pad(QStringLiteral("222222")));
        ASSERT_TRUE(waitFor([&] { return run.state.pin().wrongAttempts() == 2; }));
        EXPECT_EQ(shownUnlockMessage(run), lastAttempt);
        run.window->hide();
    }
    ProgramRun run{settings, work, keys};
    ASSERT_TRUE(waitFor([&] { return run.item(QStringLiteral("pinProtection")) != nullptr; }))
        << "no PIN dialog at the start";
    EXPECT_EQ(shownUnlockMessage(run), lastAttempt) << "the dialog does not warn before the last attempt";
    ASSERT_TRUE(run.pad(QStringLiteral("333333")));
    ASSERT_TRUE(run.waitRoute(QStringLiteral("route:noWallet"))) << run.topRoute().toStdString();
    EXPECT_FALSE(run.state.configuration().pinProtection());
    EXPECT_FALSE(run.state.configuration().pinData().has_value());
    // The PIN server counted the same three and forgot the PIN's entry with the last.
    EXPECT_EQ(doubles.pinServer.control({{"cmd", "stats"}})["entries"], 0);
    run.window->hide();
}

}  // namespace
}  // namespace corvanta::test
