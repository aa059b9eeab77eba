// The faults a user meets at start, end to end: the program's bridge and families over the
// tree's real libcorvanta_client against the local doubles. A library that is not there
// shows its message and starts once it is; a library of another release shows the same
// message, is never called, and the next start of the program takes the right one put in
// its place; an Electrum server down at start leaves the
// wallet unsynced until it is back, then the balances come; a trading server that refuses
// the device's registration leaves the trading pages connecting until it takes it; a disk
// that fills up while the settings are saved leaves the saved file as it was, and the next
// save once there is room writes everything.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/security/settings_store.h"
#include "client/ffi/release.h"
#include "client/wallet/helpers.h"
#include "tests/app/fake_control.h"
#include "tests/support/child_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace corvanta;
using namespace corvanta::app;
using nlohmann::json;

namespace {

constexpr const char* MNEMONIC = "legal winner thank year wave sausage worth useful legal winner thank yellow";
constexpr const char* POLICY = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr int LOCAL_LIQUID = 4;

bool wait(const std::function<bool()>& done, int ms) { return corvanta::app::test::waitFor(done, ms); }

// The library the tests start, at a path of its own that is empty until the first test
// puts it there. Every start in this process uses that one path: the library is loaded once.
QString libraryPath()
{
    static QTemporaryDir dir;
    return QDir{dir.path()}.absoluteFilePath(QStringLiteral("libcorvanta_client.so"));
}

// The worker has no stop: its directories outlive each test.
QString workDirectory()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

// A program over the library at `library` (the tests' own by default), on the local
// network, with `work` as its work directory.
struct Program {
    explicit Program(const QString& library = libraryPath(), const QString& work = workDirectory())
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{library})}
    {
        wallet.setWorkDirectory(work);
        state.configuration().setEnv(LOCAL_LIQUID);
    }
    AppState state;
    CorvantaWallet wallet;
};

// Starts it and logs in with the test's wallet; the caller returns when this failed.
void startAndLogIn(Program& program)
{
    QVERIFY(program.wallet.startClient());
    proto::To login;
    login.mutable_login()->set_mnemonic(MNEMONIC);
    QVERIFY(program.wallet.sendMsg(login));
    QVERIFY(wait([&] { return program.state.login().serverLogin() == Login::ServerLogin::Login; }, 60000));
}

// The release note's owner, padding and release text, as they lie in the library file.
QByteArray releaseMark(const QByteArray& owner, const QByteArray& release)
{
    QByteArray mark = owner;
    mark.append('\0');
    while (mark.size() % 4 != 0) mark.append('\0');
    return mark + release + '\0';
}

// A release text of the same length that is not this one: the build before it.
QByteArray earlierBuild()
{
    QByteArray release{CORVANTA_RELEASE};
    char& last = release.back();
    last = last == '0' ? '9' : static_cast<char>(last - 1);
    return release;
}

// A start the library could not be loaded for: the program keeps running without a client
// and refuses every request. The caller returns when this failed.
void verifyRefusedStart(Program& program)
{
    auto started = program.wallet.startClient();
    QVERIFY(!started);
    QCOMPARE(started.error().text(), std::string{"Unable to load corvanta_client library"});
    QCOMPARE(program.state.client().startError(), ClientState::StartError::LibraryNotLoaded);
    QCOMPARE(program.state.pageStatus().status(), Status::WalletLoading);
    QVERIFY(!program.state.client().initialized());
    proto::To logout;
    logout.mutable_logout();
    QCOMPARE(program.wallet.sendMsg(logout).error().text(), std::string{"client is not initialized"});
}

// A later start of the program, as this process's child: the library at `library` with
// `work` as its work directory. Says "started" and ends with 0 once the library answers.
int startAgain(const QString& library, const QString& work)
{
    (void)FlavorConfig::set(FlavorValues{});
    Program program{library, work};
    AppState& state = program.state;
    if (auto started = program.wallet.startClient(); !started) {
        std::printf("%s\n", started.error().text().c_str());
        return 1;
    }
    if (!wait([&] { return state.assets().liquidAssetId() == QString::fromLatin1(POLICY); }, 30000)) {
        std::printf("no answer from the library\n");
        return 2;
    }
    std::printf("started\n");
    return 0;
}

}  // namespace

class FaultsEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }

    void aMissingLibraryIsShownAndStartsOnceItIsThere()
    {
        Program program;
        verifyRefusedStart(program);
        if (QTest::currentTestFailed()) return;
        AppState& state = program.state;
        CorvantaWallet& wallet = program.wallet;

        // Installed meanwhile: the next start loads it and the library answers.
        QVERIFY(QFile::copy(QStringLiteral(CORVANTA_REAL_CLIENT), libraryPath()));
        QVERIFY(wallet.startClient());
        QCOMPARE(state.client().startError(), ClientState::StartError::None);
        QVERIFY(state.client().initialized());
        QVERIFY(wait([&] { return state.assets().liquidAssetId() == QString::fromLatin1(POLICY); }, 30000));
    }

    void aLibraryOfAnotherReleaseIsRefusedAndTheNextStartTakesTheRightOne_data()
    {
        QTest::addColumn<QByteArray>("mark");
        const QByteArray owner{CORVANTA_RELEASE_NOTE_OWNER};
        QTest::newRow("the build before") << releaseMark(owner, earlierBuild());
        QByteArray stranger = owner;
        stranger.back() = stranger.back() == 'x' ? 'y' : 'x';
        QTest::newRow("no release note") << releaseMark(stranger, CORVANTA_RELEASE);
    }

    void aLibraryOfAnotherReleaseIsRefusedAndTheNextStartTakesTheRightOne()
    {
        QFETCH(QByteArray, mark);
        // The tree's library with its release note changed: all its exports are there.
        QFile real{QStringLiteral(CORVANTA_REAL_CLIENT)};
        QVERIFY(real.open(QIODevice::ReadOnly));
        QByteArray image = real.readAll();
        const QByteArray own = releaseMark(CORVANTA_RELEASE_NOTE_OWNER, CORVANTA_RELEASE);
        const qsizetype at = image.indexOf(own);
        QVERIFY(at >= 0);
        QCOMPARE(image.indexOf(own, at + 1), qsizetype{-1});
        image.replace(at, own.size(), mark);
        QTemporaryDir dir;
        const QString library = dir.filePath(QStringLiteral("libcorvanta_client.so"));
        {
            QFile other{library};
            QVERIFY(other.open(QIODevice::WriteOnly));
            QCOMPARE(other.write(image), image.size());
        }
        const QString work = dir.filePath(QStringLiteral("work"));

        Program program{library, work};
        verifyRefusedStart(program);
        if (QTest::currentTestFailed()) return;
        AppState& state = program.state;
        CorvantaWallet& wallet = program.wallet;
        // Nothing of it ran: no worker made its folders.
        QVERIFY(QDir{work}.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

        // The right library put in its place: this run keeps the image it mapped and keeps
        // refusing it; the next start of the program takes the file.
        QVERIFY(QFile::remove(library));
        QVERIFY(QFile::copy(QStringLiteral(CORVANTA_REAL_CLIENT), library));
        QCOMPARE(wallet.startClient().error().text(), std::string{"Unable to load corvanta_client library"});
        QVERIFY(!state.client().initialized());
        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        next.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start-again"), library, work});
        QVERIFY(next.waitForFinished(120000));
        const QByteArray said = next.readAllStandardOutput();
        QCOMPARE(next.exitStatus(), QProcess::NormalExit);
        QVERIFY2(next.exitCode() == 0, said.constData());
        QVERIFY(said.contains("started"));
    }

    void anElectrumServerDownAtStartIsWaitedFor()
    {
        corvanta::test::LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
        // No port at all for the trading server: only the wallet's side is looked at.
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(corvanta::test::free_port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        const auto master = client::wallet::wallet_master_blinding_key(MNEMONIC);
        QVERIFY(master.has_value());
        electrum.control({{"cmd", "watch"}, {"slip77", master->to_hex()}});
        electrum.control({{"cmd", "fault"}, {"mode", "refuse"}});

        Program program;
        startAndLogIn(program);
        if (QTest::currentTestFailed()) return;
        AppState& state = program.state;
        CorvantaWallet& wallet = program.wallet;

        // While the server refuses every connection the wallet stays unsynced.
        QVERIFY(!wait([&] { return state.client().syncComplete(); }, 3000));
        QVERIFY(electrum.control({{"cmd", "state"}})["accepted"].get<int>() > 0);

        // Back: the library connects again by itself, syncs, and the funds show.
        electrum.control({{"cmd", "fault"}, {"mode", "none"}});
        QVERIFY(wait([&] { return state.client().syncComplete(); }, 60000));
        QVERIFY(wallet.toggleRecvAddrType(proto::REG));
        QVERIFY(wait([&] { return !state.payments().receiveAddress().isEmpty(); }, 30000));
        electrum.control({{"cmd", "fund"},
                          {"outputs",
                           json::array({{{"address", state.payments().receiveAddress().toStdString()},
                                         {"value", 250'000},
                                         {"asset", POLICY}}})},
                          {"mine", true}});
        QVERIFY(
            wait([&] { return state.balances().balance(Assets::Account::Reg, QString::fromLatin1(POLICY)) == 250'000; },
                 60000));
        electrum.process().kill();
    }

    void aRefusedRegistrationLeavesTradingConnectingUntilTaken()
    {
        corvanta::test::LocalPeer trading{"trading_server.mjs", {}, {"CORVANTA_MARKET_ENV=local_liquid"}};
        corvanta::test::LocalPeer electrum{"electrum.mjs", {"--network", "liquid"}};
        ::setenv("CORVANTA_LOCAL_HOST", "127.0.0.1", 1);
        ::setenv("CORVANTA_LOCAL_LIQUID_PORT", std::to_string(trading.port()).c_str(), 1);
        ::setenv("CORVANTA_LOCAL_ELECTRUM_PORT", std::to_string(electrum.port()).c_str(), 1);
        trading.control(
            {{"cmd", "error"}, {"method", "RegisterDevice"}, {"code", "ServerError"}, {"message", "not now"}});

        Program program;
        startAndLogIn(program);
        if (QTest::currentTestFailed()) return;
        AppState& state = program.state;
        auto asked = [&] {
            for (const auto& r : trading.control({{"cmd", "requests"}}))
                if (r["method"] == "RegisterDevice") return true;
            return false;
        };
        QVERIFY(wait(asked, 30000));
        // Refused: the trading pages keep saying "Connecting ..." (serverConnected false).
        QVERIFY(!wait([&] { return state.client().serverConnected(); }, 2000));

        // The server takes registrations again; the next connection registers.
        trading.control({{"cmd", "error"}, {"method", "RegisterDevice"}});
        trading.control({{"cmd", "drop"}});
        QVERIFY(wait([&] { return state.client().serverConnected(); }, 60000));
        trading.process().kill();
        electrum.process().kill();
    }

    void aFullDiskKeepsTheSavedSettingsAndTheNextSaveWritesThem()
    {
        QTemporaryDir dir;
        const QString path = QDir{dir.path()}.absoluteFilePath(QStringLiteral("settings.ini"));
        auto readFile = [&] {
            QFile file{path};
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
        };
        {
            AppState state;
            state.configuration().open(security::QSettingsStore::openFile(path));
            state.configuration().setEnv(5);
            QVERIFY(state.configuration().lastSaveOk());
            const QByteArray before = readFile();
            QVERIFY(!before.isEmpty());

            // The disk is full: no file may grow past half of what the settings file holds
            // (the write fails with EFBIG instead of the signal ending the process).
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit room{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &room), 0);
            const rlimit full{static_cast<rlim_t>(before.size() / 2), room.rlim_max};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
            state.configuration().setDefaultCurrency(QStringLiteral("EUR"));
            const bool savedWhileFull = state.configuration().lastSaveOk();
            const QByteArray whileFull = readFile();
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &room), 0);
            QVERIFY(!savedWhileFull);
            QCOMPARE(whileFull, before);
            // The program goes on with the choice.
            QCOMPARE(state.configuration().defaultCurrency(), QStringLiteral("EUR"));

            // Room again: the next change writes every key, the earlier choice too.
            state.configuration().setEnv(5);
            QVERIFY(state.configuration().lastSaveOk());
        }
        AppState next;
        next.configuration().open(security::QSettingsStore::openFile(path));
        QCOMPARE(next.configuration().defaultCurrency(), QStringLiteral("EUR"));
        QCOMPARE(next.configuration().env(), 5);
    }
};

// "--start-again LIBRARY WORK": a later start of the program (startAgain); otherwise the tests.
int main(int argc, char* argv[])
{
    QCoreApplication app{argc, argv};
    if (argc == 4 && std::string_view{argv[1]} == "--start-again") {
        return startAgain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    FaultsEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "faults_e2e_test.moc"
