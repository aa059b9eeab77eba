// The settings record over the store, the network and environment choices, the proxy
// the client is told, the environment switch's exit, the release notice on a fake
// clock and the page tables.
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "tests/app/flow_rig.h"
#include "tests/app/log_capture.h"

#include <QJsonArray>
#include <QSvgRenderer>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Shared by the log hook and the tests: initTestCase() hands it over once and init() empties it
// before each test, so a test that counts lines sees its own only.
QStringList captured;

// The always-written keys and what an empty store gives for them.
const QVariantMap kDefaults{
    {"jade_id", QString{}},
    {"license_accepted", false},
    {"enable_endpoint", true},
    {"biometric_protection", false},
    {"env", 0},
    {"phoneKey", QString{}},
    {"phoneNumber", QString{}},
    {"pinProtectionField", false},
    {"settingsNetworkTypeFieldNew", QStringLiteral("corvanta")},
    {"settingsHostFieldNew", QString{}},
    {"settingsPortFieldNew", 0},
    {"settingsUseTLSFieldNew", false},
    {"known_new_release", 0},
    {"show_amp_onboarding", false},
    {"hide_tx_chaining_prompt", false},
    {"useProxy", false},
};

/// A release list answered at once, one reply per fetch.
class ScriptedFetcher final : public security::ReleaseFetcher {
public:
    // Calls done before returning, so a test can check the outcome straight after watch() or a
    // clock step without waiting for the event loop. With no reply queued the fetch gets a 404 and
    // an empty body.
    void get(const QUrl& url, Done done) override
    {
        urls.append(url);
        done(replies.isEmpty() ? Reply{404, {}} : replies.takeFirst());
    }
    // Consumed from the front. A test queues the reply before the call or clock step that triggers
    // the fetch, since the answer is taken during that fetch.
    QList<Reply> replies;
    QList<QUrl> urls;
};

// The build text is pasted in unquoted, so it reaches the parser as a JSON number: "5033" as an
// integer, "5040.0" with a fraction part.
security::ReleaseFetcher::Reply releaseReply(const QByteArray& build)
{
    return {200, QByteArray{"{\"desktop\":{\"version\":\"1.9.3\",\"build\":"} + build + "}}"};
}

}  // namespace

// Qt Test calls initTestCase() once, then init() before each of the other slots. The fake client
// control is shared by all of them, which is why init() has to reset it; settings stores and
// program state are built inside each test.
class SettingsStateTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        captureLog(captured);
    }

    void init()
    {
        // Requests left over from an earlier test would break checks such as the request count of
        // 0 in proxyChangesReachTheClient().
        fake.reset();
        captured.clear();
    }

    void defaultsAndTheFirstSavePass()
    {
        AppState state;
        auto owned = std::make_unique<security::MemorySettingsStore>();
        // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
        // reference still reaches the store while the configuration holds it.
        security::MemorySettingsStore& store = *owned;
        state.configuration().open(std::move(owned));
        // One pass, right after reading: every always-written key with its default.
        QCOMPARE(store.passes(), 1);
        // Presence is checked first because a missing key yields an invalid variant whose text is
        // empty, the same as an empty string default. Values are compared as text, so false must
        // read "false" and 0 must read "0".
        for (auto it = kDefaults.begin(); it != kDefaults.end(); ++it) {
            QVERIFY2(store.values().contains(it.key()), qPrintable(it.key()));
            QCOMPARE(store.values().value(it.key()).toString(), it.value().toString());
        }
        // The network choice is kept as one JSON text under a single key, so it has to be parsed
        // before its fields can be checked.
        const QJsonObject model =
            QJsonDocument::fromJson(store.values().value(QStringLiteral("network_settings_model")).toString().toUtf8())
                .object();
        QCOMPARE(model.value(QStringLiteral("runtimeType")).toString(), QStringLiteral("empty"));
        QCOMPARE(model.value(QStringLiteral("settingsNetworkType")).toString(), QStringLiteral("corvanta"));
        QCOMPARE(model.value(QStringLiteral("env")).toInt(), 0);
        // Optional values get no key at all until they are set, unlike the always-written ones,
        // which are stored even when empty.
        for (const char* absent : {"mnemonic_encrypted", "pinSalt", "pinEncryptedData", "pinIdentifierField", "pinHmac",
                                   "proxyHost", "proxyPort", "defaultCurrency", "autosign_domains",
                                   "desktop_window_geometry"}) {
            QVERIFY2(!store.values().contains(QLatin1String(absent)), absent);
        }
        QCOMPARE(store.values().value(QStringLiteral("stokrSettings")).toString(), QStringLiteral("{\"firstRun\":true}"));
        const Configuration& config = state.configuration();
        QVERIFY(config.settings().mnemonicEncrypted.isEmpty());
        QVERIFY(!config.pinProtection() && !config.biometricProtection() && !config.licenseAccepted());
        QCOMPARE(config.env(), 0);
        QVERIFY(config.stokrFirstRun());
        QVERIFY(config.proxyHost().isEmpty() && config.proxyPortText().isEmpty());
        // An assignment of the same value still writes the record again.
        state.configuration().setEnv(0);
        // One pass from open() and one from setEnv(0), although env was 0 already.
        QCOMPARE(store.passes(), 2);
        // A later start reads what was written.
        AppState next;
        // The second state gets its own store filled with the first one's values, so equal records
        // mean that reading back restores what was written.
        next.configuration().open(std::make_unique<security::MemorySettingsStore>(store.values()));
        QCOMPARE(next.configuration().settings(), config.settings());
    }

    // A save covers the whole record or nothing: one refused key fails the round, and the store
    // keeps its earlier values while the record in memory moves on.
    void refusedWriteLeavesTheOldSettingsWhole()
    {
        AppState state;
        auto owned = std::make_unique<security::MemorySettingsStore>();
        security::MemorySettingsStore& store = *owned;
        state.configuration().open(std::move(owned));
        // Gives the store a non-default value, so that the snapshot differs from a freshly opened
        // store.
        state.configuration().setEnv(5);
        const QVariantMap before = store.values();
        QSignalSpy failed{&state.configuration(), &Configuration::saveFailed};
        // Only useProxy is refused, yet setProxySettings() fails as well, because every pass
        // writes the full record and not just the changed field.
        store.refuse(QStringLiteral("useProxy"));
        state.configuration().setProxySettings(ProxySettings{QStringLiteral("127.0.0.1"), 9050});
        state.configuration().setUseProxy(true);
        // Two setters, two failed rounds, and likewise two log lines below.
        QCOMPARE(failed.count(), 2);
        QVERIFY(!state.configuration().lastSaveOk());
        QCOMPARE(store.values(), before);
        QVERIFY(captured.filter(QStringLiteral("The settings round failed")).size() == 2);
        // The record keeps the change; the next pass the store takes writes it all.
        QVERIFY(state.configuration().useProxy());
        store.accept(QStringLiteral("useProxy"));
        // An unrelated setter is enough to store the earlier changes: this pass carries the
        // currency together with the proxy port and switch that were refused before.
        state.configuration().setDefaultCurrency(QStringLiteral("EUR"));
        QVERIFY(state.configuration().lastSaveOk());
        QCOMPARE(store.values().value(QStringLiteral("useProxy")).toBool(), true);
        QCOMPARE(store.values().value(QStringLiteral("proxyPort")).toInt(), 9050);
        QCOMPARE(store.values().value(QStringLiteral("defaultCurrency")).toString(), QStringLiteral("EUR"));
    }

    // Fills the record with non-default values first, so that a key which is back at its default
    // or gone was really reset by deleteConfig().
    void deleteConfigKeepsTheNetworkAndTheWindow()
    {
        AppState state;
        auto owned = std::make_unique<security::MemorySettingsStore>();
        security::MemorySettingsStore& store = *owned;
        state.configuration().open(std::move(owned));
        Configuration& config = state.configuration();
        config.setEnv(5);
        config.setDesktopWindowGeometryText(
            QStringLiteral("{\"left\":10,\"top\":20,\"width\":1088,\"height\":880,\"maximized\":true,\"displayId\":\"d\"}"));
        config.setMnemonicEncrypted(QByteArray{"sealed"});
        config.setJadeId(QStringLiteral("jade"));
        config.setLicenseAccepted();
        config.setEnableEndpoint(false);
        config.setProxyFields(QStringLiteral("127.0.0.1"), QStringLiteral("9050"));
        config.setUseProxy(true);
        config.setDefaultCurrency(QStringLiteral("EUR"));
        config.setStokrSettingsModel();
        config.setAutosignForDomain(QStringLiteral("a.example"), true);
        config.setNetwork(NetworkType::personal, QStringLiteral("h"), 50001, true);
        config.setKnownNewReleaseBuild(5040);
        // Taken from the store and not from the literal above, so the check is that deletion
        // leaves the stored text as it was, however the setter formatted it.
        const QString geometry = store.values().value(QStringLiteral("desktop_window_geometry")).toString();
        const int passes = store.passes();
        bool done = false;
        config.deleteConfig(this, [&](bool ok) { done = ok; });
        // Both passes have happened by the time deleteConfig() returns. The callback is waited for
        // separately, and since done takes its ok argument, a failed deletion would end in a
        // timeout here.
        QCOMPARE(store.passes(), passes + 2);
        QVERIFY(waitFor([&] { return done; }));
        QCOMPARE(store.values().value(QStringLiteral("env")).toInt(), 5);
        QCOMPARE(store.values().value(QStringLiteral("desktop_window_geometry")).toString(), geometry);
        // env is left out because it keeps 5 while its default is 0. The network type does return
        // to its default, even though a personal server was set above.
        for (auto it = kDefaults.begin(); it != kDefaults.end(); ++it) {
            if (it.key() != QLatin1String("env")) {
                QCOMPARE(store.values().value(it.key()).toString(), it.value().toString());
            }
        }
        // The network model and the stokr settings are written by the first pass after open(), but
        // after a deletion they are absent until a later save.
        for (const char* absent : {"mnemonic_encrypted", "pinSalt", "network_settings_model", "proxyHost", "proxyPort",
                                   "defaultCurrency", "stokrSettings", "autosign_domains"}) {
            QVERIFY2(!store.values().contains(QLatin1String(absent)), absent);
        }
    }

    void proxyChangesReachTheClient()
    {
        QTemporaryDir dir;
        security::MemoryKeyStore keys;
        ProgramRun run{dir.filePath(QStringLiteral("c.conf")), keys};
        // Carries proxy changes from the configuration to the client. Declared after the run whose
        // wallet it uses, so it is destroyed first.
        ProxySettingsListener listener{run.wallet};
        Configuration& config = run.state.configuration();
        // Before the client runs nothing is sent: the login carries the proxy.
        config.setUseProxy(true);
        QCOMPARE(fake.requestCount(), 0);
        QVERIFY(run.wallet.startClient());
        // Drops whatever the start of the client sent, so the count of proxySettings requests
        // checked below begins at zero.
        fake.clearRequests();
        // Returns the newest request as a copy, since the list it comes from is a temporary. At
        // least one request must have been sent before it is called.
        const auto last = [&] { return requestsOf(fake, QStringLiteral("proxySettings")).last(); };
        const auto proxied = [&](const QString& host, int port) {
            const QJsonObject proxy = last().value(QStringLiteral("proxy")).toObject();
            return proxy.value(QStringLiteral("host")).toString() == host && proxy.value(QStringLiteral("port")).toInt() == port;
        };
        // The switch is already on from the call made before the client started, so this change
        // goes out with a proxy. 65535 is the highest port that counts as valid.
        config.setProxySettings(ProxySettings{QStringLiteral("127.0.0.1"), 65535});
        QVERIFY(proxied(QStringLiteral("127.0.0.1"), 65535));
        // A port of 0 (an old store may hold it) and one above the range: no proxy.
        config.setProxySettings(ProxySettings{QStringLiteral("127.0.0.1"), 0});
        QVERIFY(!last().contains(QStringLiteral("proxy")));
        config.setProxySettings(ProxySettings{QStringLiteral("127.0.0.1"), 65536});
        QVERIFY(!last().contains(QStringLiteral("proxy")));
        config.setProxyFields(QStringLiteral("10.0.0.1"), QStringLiteral("1080"));
        QVERIFY(proxied(QStringLiteral("10.0.0.1"), 1080));
        // Switched off, the stored proxy stays and comes back with the switch.
        config.setUseProxy(false);
        QVERIFY(!last().contains(QStringLiteral("proxy")));
        QCOMPARE(config.proxyHost(), QStringLiteral("10.0.0.1"));
        config.setUseProxy(true);
        QVERIFY(proxied(QStringLiteral("10.0.0.1"), 1080));
        // A host without a port is stored as no proxy at all.
        config.setProxyFields(QStringLiteral("10.0.0.1"), QString{});
        QVERIFY(!last().contains(QStringLiteral("proxy")));
        // One request per change since the clear: ports 65535, 0 and 65536, the fields with 1080,
        // switch off, switch on, and the host without a port.
        QCOMPARE(requestsOf(fake, QStringLiteral("proxySettings")).size(), 7);
        // Other changes send nothing.
        config.setDefaultCurrency(QStringLiteral("EUR"));
        QCOMPARE(requestsOf(fake, QStringLiteral("proxySettings")).size(), 7);
        // The text check has the same limits as the sending side: 1 to 65535 passes, 0 and 65536
        // do not.
        QVERIFY(!NetworkSettings::proxyPortValid(QStringLiteral("0")));
        QVERIFY(NetworkSettings::proxyPortValid(QStringLiteral("65535")));
        QVERIFY(!NetworkSettings::proxyPortValid(QStringLiteral("65536")));
    }

    void environmentSwitchExitsAfterTheSave()
    {
        QTemporaryDir dir;
        security::MemoryKeyStore keys;
        ProgramRun run{dir.filePath(QStringLiteral("c.conf")), keys};
        NetworkSettings& network = run.state.networkSettings();
        // Seven taps leave the dialog closed; the eighth opens it and sets the counter back to 0,
        // so opening it again takes a full new series.
        for (int tap = 1; tap <= 7; ++tap) {
            network.setTap();
        }
        QVERIFY(!network.selectEnvDialog());
        network.setTap();
        QVERIFY(network.selectEnvDialog());
        QCOMPARE(network.tapCount(), 0);
        network.clearSelectEnvDialog();
        QCOMPARE(network.selectedEnv(), 0);
        network.setSelectedEnv(5);
        run.wallet.confirmSelectedEnv();
        // Not before the settings are stored.
        QVERIFY(run.platform.calls.filter(QStringLiteral("exit")).isEmpty());
        QVERIFY(waitFor([&] { return !run.platform.calls.filter(QStringLiteral("exit")).isEmpty(); }));
        // Comparing the whole filtered list also proves that exit was called once, not just that
        // it happened.
        QCOMPARE(run.platform.calls.filter(QStringLiteral("exit")), QStringList{QStringLiteral("exit 0")});
        // A separate QSettings on the same path shows what reached the file, independent of the
        // record in memory.
        QSettings file{dir.filePath(QStringLiteral("c.conf")), QSettings::IniFormat};
        QCOMPARE(file.value(QStringLiteral("env")).toInt(), 5);

        // A store that refuses the pass: no exit, the user is told.
        ProgramRun refused{dir.filePath(QStringLiteral("d.conf")), keys};
        auto owned = std::make_unique<security::MemorySettingsStore>();
        // Refused before open(), so the pass that follows reading fails too; env cannot reach this
        // store at any point.
        owned->refuse(QStringLiteral("env"));
        refused.state.configuration().open(std::move(owned));
        refused.state.networkSettings().setSelectedEnv(5);
        refused.wallet.confirmSelectedEnv();
        // Waiting for the dialog first gives the save time to fail, so the missing exit below is a
        // result and not merely an early look.
        QVERIFY(waitFor([&] { return refused.state.dialogs().lastErrorDialog().has_value(); }));
        QVERIFY(refused.platform.calls.filter(QStringLiteral("exit")).isEmpty());
    }

    void networkChoices()
    {
        QTemporaryDir dir;
        security::MemoryKeyStore keys;
        // Held by pointer so that the run can be ended in the middle of the test and a second one
        // started on the same settings file. The two references below are valid only until
        // run.reset().
        auto run = std::make_unique<ProgramRun>(dir.filePath(QStringLiteral("c.conf")), keys);
        NetworkSettings& network = run->state.networkSettings();
        Configuration& config = run->state.configuration();
        // The preset in effect: nothing to save.
        network.choosePreset(QStringLiteral("corvanta"), 0);
        QCOMPARE(network.modelKind(), NetworkSettings::ModelKind::Empty);
        QVERIFY(!network.needSave());
        // Another server set on the same network: saved and applied at once.
        network.choosePreset(QStringLiteral("blockstream"), 0);
        QVERIFY(network.needSave());
        QVERIFY(!network.needRestart());
        // Choosing already stores the choice, marked as waiting to be applied; networkType()
        // changes only with applySettings(), which also empties the pending model.
        QVERIFY(config.settings().networkSettingsModel->kind == NetworkSettingsModel::Kind::apply);
        network.applySettings();
        QCOMPARE(config.networkType(), NetworkType::blockstream);
        QCOMPARE(network.modelKind(), NetworkSettings::ModelKind::Empty);
        QVERIFY(run->wallet.startClient());
        // Removes the requests made while starting, so the last networkSettings request is the one
        // sent by the next call.
        fake.clearRequests();
        QVERIFY(run->wallet.sendNetworkSettings());
        QVERIFY(requestsOf(fake, QStringLiteral("networkSettings")).last().contains(QStringLiteral("blockstream")));
        // A Testnet preset needs a restart; the warm-up of the next start applies it.
        network.choosePreset(QStringLiteral("corvanta"), 5);
        QVERIFY(network.needSave());
        QVERIFY(network.needRestart());
        // Port 0 is refused and the pending preset survives: the next start still applies corvanta
        // on environment 5.
        QVERIFY(!network.choosePersonal(QStringLiteral("h"), QStringLiteral("0"), true));
        // The first run ends before the second opens the same file, as a restart would have it.
        run.reset();
        fake.reset();
        ProgramRun next{dir.filePath(QStringLiteral("c.conf")), keys};
        // The choice so far exists only in the stored model. The effective environment stays 0
        // until the warm-up applies it, after which the client is started with 5.
        QCOMPARE(next.state.configuration().env(), 0);
        WarmupAppListener warmup{next.wallet};
        warmup.activate();
        QVERIFY(waitFor([&] { return warmup.started(); }));
        QCOMPARE(fake.lastEnv(), 5);
        QCOMPARE(next.state.configuration().networkType(), NetworkType::corvanta);
        QVERIFY(next.state.shell().warmedUp());
        QCOMPARE(next.state.networkSettings().modelKind(), NetworkSettings::ModelKind::Empty);
    }

    // The phone's first-launch page in Chinese takes the regional servers on Liquid as
    // the stored choice; another language leaves the choice alone.
    void chineseOnTheFirstLaunchPageStoresTheRegionalServers()
    {
        QTemporaryDir dir;
        security::MemoryKeyStore keys;
        ProgramRun run{dir.filePath(QStringLiteral("c.conf")), keys};
        NetworkSettings& network = run.state.networkSettings();
        const Configuration& config = run.state.configuration();
        network.firstLaunchLanguage(QStringLiteral("en"));
        QCOMPARE(network.modelKind(), NetworkSettings::ModelKind::Empty);
        // No model and an empty model both mean that nothing is pending, so either is accepted.
        QVERIFY(!config.settings().networkSettingsModel ||
                config.settings().networkSettingsModel->kind == NetworkSettingsModel::Kind::empty);
        network.firstLaunchLanguage(QStringLiteral("zh"));
        QCOMPARE(network.modelKind(), NetworkSettings::ModelKind::Apply);
        QVERIFY(config.settings().networkSettingsModel.has_value());
        // Refers into the optional held by the configuration, so it is read only before
        // applySettings(), which changes the pending choice.
        const NetworkSettingsModel& stored = *config.settings().networkSettingsModel;
        QVERIFY(stored.kind == NetworkSettingsModel::Kind::apply);
        QVERIFY(stored.type == NetworkType::corvantaChina);
        // Compared as an optional, so an unset environment would not pass for 0.
        QCOMPARE(stored.env, std::optional<int>{0});
        // The next start's warm-up makes it effective.
        network.applySettings();
        QCOMPARE(config.networkType(), NetworkType::corvantaChina);
    }

    // A personal server names no environment of its own; it takes the one in use. With 5 in use
    // the model gets 5, nothing switches, and no restart is needed.
    void personalServerKeepsTheNetworkInUse()
    {
        QTemporaryDir dir;
        security::MemoryKeyStore keys;
        ProgramRun run{dir.filePath(QStringLiteral("c.conf")), keys};
        run.state.configuration().setEnv(5);
        NetworkSettings& network = run.state.networkSettings();
        QVERIFY(network.choosePersonal(QStringLiteral("electrum.example"), QStringLiteral("50002"), true));
        QCOMPARE(network.modelEnv(), 5);
        QVERIFY(network.needSave());
        QVERIFY(!network.needRestart());
        network.applySettings();
        QCOMPARE(run.state.configuration().env(), 5);
        QCOMPARE(run.state.configuration().networkType(), NetworkType::personal);
    }

    // Time moves only through platform.advance() and replies come synchronously, so every check
    // sees a settled state.
    void releaseNotice()
    {
        AppState state;
        RecordingPlatform platform;
        // Set before watch(), so that the daily timer is registered on the fake clock.
        state.setClock(platform);
        ScriptedFetcher fetcher;
        Releases& releases = state.releases();
        releases.setFetcher(&fetcher);
        fetcher.replies = {releaseReply("5033")};
        releases.watch(true);
        QVERIFY(!releases.loading());
        QVERIFY(!releases.showNewRelease());  // the program's own build
        QCOMPARE(fetcher.urls.size(), 1);
        // A day is 86,400,000 ms. Stopping one millisecond short shows that the second fetch is
        // not early; the next step of 1 ms completes the day.
        platform.advance(std::chrono::milliseconds{86'400'000 - 1});
        QCOMPARE(fetcher.urls.size(), 1);  // not before a day has passed
        // The next day: a newer build, until the user acknowledges it.
        fetcher.replies = {releaseReply("5040.0")};
        platform.advance(std::chrono::milliseconds{1});
        QVERIFY(releases.showNewRelease());
        QCOMPARE(releases.version(), QStringLiteral("1.9.3"));
        releases.ackNewDesktopRelease();
        QCOMPARE(state.configuration().knownNewReleaseBuild(), 5040);
        QVERIFY(!releases.showNewRelease());
        // Acknowledging silences builds up to the known one only; 5041 is above 5040, so the
        // notice returns.
        fetcher.replies = {releaseReply("5041")};
        platform.advance(security::kReleaseCheckInterval);
        QVERIFY(releases.showNewRelease());
        // A 404 is no list: nothing is announced.
        fetcher.replies = {{404, QByteArray{"{\"desktop\":{\"build\":9999}}"}}};
        platform.advance(security::kReleaseCheckInterval);
        QVERIFY(!releases.loading());
        QVERIFY(!releases.showNewRelease());
        // One fetch when watching began and one for each of the three days that passed.
        QCOMPARE(fetcher.urls.size(), 4);
        QCOMPARE(fetcher.urls.first().path(), QStringLiteral("/app_releases.json"));
        // No view watches: the check stops, the next watcher starts afresh.
        releases.watch(false);
        QCOMPARE(platform.pendingTimers(), std::size_t{0});
        QVERIFY(releases.loading());
        fetcher.replies = {releaseReply("6000")};
        releases.watch(true);
        // Watching twice must not fetch twice. The single queued reply is used up by the first
        // call, so a second fetch would get a 404 and hide the notice.
        releases.watch(true);
        QCOMPARE(fetcher.urls.size(), 5);
        QVERIFY(releases.showNewRelease());
    }

    void pageTablesAndMainArguments()
    {
        const auto pages = PageStatus::mobilePages(Status::NewWalletBackupCheck);
        QCOMPARE(pages.size(), std::size_t{3});
        QVERIFY(!pages[0].popup && pages[1].popup && pages[2].popup);
        QVERIFY(PageStatus::mobilePages(Status::NetworkAccessOnboarding).empty());
        // Walks the statuses as 0 to keyCount() - 1, which needs the enum values to run from 0
        // without gaps. A new status without mobile pages fails here under its own name.
        for (int s = 0; s < QMetaEnum::fromType<Status>().keyCount(); ++s) {
            if (static_cast<Status>(s) != Status::NetworkAccessOnboarding) {
                QVERIFY2(!PageStatus::mobilePages(static_cast<Status>(s)).empty(),
                         qPrintable(PageStatus::nameOf(static_cast<Status>(s))));
            }
        }
        using Item = UiStateArgs::NavigationItem;
        // The same index means different items in the two layouts, so an index must be resolved
        // with the function for its layout. One beyond the items, such as 7, falls back to Home
        // but keeps its number.
        QCOMPARE(UiStateArgs::fromIndex(2), (UiStateArgs::Arguments{2, Item::Markets}));
        QCOMPARE(UiStateArgs::fromIndexDesktop(2), (UiStateArgs::Arguments{2, Item::Swap}));
        QCOMPARE(UiStateArgs::fromIndex(7), (UiStateArgs::Arguments{7, Item::Home}));
        AppState state;
        QSignalSpy changed{&state.uiStateArgs(), &UiStateArgs::changedFrom};
        state.uiStateArgs().selectIndex(2);
        state.uiStateArgs().selectIndex(2);  // equal: no news
        QCOMPARE(changed.count(), 1);
        // The signal carries the item that was left, not the one selected: Home is where the state
        // starts.
        QCOMPARE(changed.first().at(0).value<Item>(), Item::Home);
        // A language that is not offered gives an empty name, not its code.
        QCOMPARE(AppShell::localeName(QStringLiteral("de")), QString{});
        QCOMPARE(AppShell::localeName(QStringLiteral("sv")), QStringLiteral("Svenska"));
        QCOMPARE(AppShell::localeIconFile(QStringLiteral("pt")),
                 QStringLiteral("qrc:/assets/translations/icons/pt.svg"));
        // Every language offered has its flag, a 4:3 picture.
        for (const QString& code : AppShell::supportedLanguages()) {
            // Cuts "qrc" off the address, leaving ":/assets/...", the form in which Qt opens
            // resources as files.
            QSvgRenderer flag{AppShell::localeIconFile(code).mid(3)};
            QVERIFY2(flag.isValid(), qPrintable(code));
            // Width to height of 4:3 checked by cross-multiplying, which avoids integer division:
            // 640 by 480 gives 1920 on both sides.
            QCOMPARE(flag.defaultSize().width() * 3, flag.defaultSize().height() * 4);
        }
        const QString key = state.shell().pageStorageKey();
        QCOMPARE(key.size(), 8);
        state.shell().renewPageStorageKey();
        QCOMPARE(state.shell().pageStorageKey().size(), 8);
    }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(SettingsStateTest)
#include "settings_state_test.moc"
