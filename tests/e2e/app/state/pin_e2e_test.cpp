// The PIN end to end: the tree's own client library on the local network, against the
// PIN-server double. A PIN is set, the program restarts and opens the wallet with it;
// three wrong PINs in a row wipe the wallet.
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "tests/app/flow_rig.h"
#include "tests/app/log_capture.h"
#include "tests/support/child_process.h"

#include <cstdlib>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

QStringList captured;

}  // namespace

class PinEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<corvanta::test::LocalPeer> pinServer;
    security::MemoryKeyStore keys;
    QString folder;

    QString settingsFile() const { return folder + QStringLiteral("/Corvanta.conf"); }

    std::unique_ptr<ProgramRun> start()
    {
        auto run = std::make_unique<ProgramRun>(settingsFile(), keys, true, QStringLiteral(CORVANTA_REAL_CLIENT),
                                                folder + QStringLiteral("/work"));
        run->state.configuration().setEnv(4);  // the local network: nothing leaves the machine
        [&] { QVERIFY(run->wallet.startClient()); }();
        return run;
    }

    /// Types a PIN into the open dialog and waits for the library's answer.
    static void enterPin(ProgramRun& run, const QString& pin)
    {
        QSignalSpy answered{&run.state.pin(), &Pin::decryptResultChanged};
        run.typeUnlockPin(pin);
        QCOMPARE(run.state.pin().protection(), Pin::Protection::Waiting);
        QVERIFY(waitFor([&] { return answered.count() > 0; }, 30000));
    }

private slots:
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        captureLog(captured);
        pinServer = std::make_unique<corvanta::test::LocalPeer>("pin_server.mjs");
        QVERIFY(pinServer->port() > 0);
        pinServer->process().write_line(R"({"cmd":"pubkey"})");
        const auto reply = pinServer->process().read_line(std::chrono::seconds(30));
        QVERIFY(reply.has_value());
        const auto key = nlohmann::json::parse(*reply)["ok"].get<std::string>();
        ::setenv("CORVANTA_PIN_SERVER_URL", ("http://127.0.0.1:" + std::to_string(pinServer->port())).c_str(), 1);
        ::setenv("CORVANTA_PIN_SERVER_PUBKEY", key.c_str(), 1);
        // The library's workers run until the process ends and keep their folder: one
        // of the build tree, emptied here rather than removed at the end.
        folder = QStringLiteral(CORVANTA_REAL_CLIENT_WORK) + QStringLiteral("/pin");
        QDir{folder}.removeRecursively();
        QVERIFY(QDir{}.mkpath(folder));
    }

    void setRestartUnlockThenThreeWrongWipe()
    {
        {
            // An imported phrase is protected with a PIN.
            auto run = start();
            QCOMPARE(run->state.pageStatus().status(), Status::NoWallet);
            run->wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
            run->state.pin().initPinSetupPinWelcome();
            run->typeSetupPin(QStringLiteral("246810"));
            run->typeSetupPin(QStringLiteral("246810"));
            QVERIFY(run->state.pin().setupOutstanding());
            QVERIFY(waitFor([&] { return run->state.pageStatus().status() == Status::PinSuccess; }, 30000));
            QVERIFY(run->state.configuration().pinProtection());
            QVERIFY(run->state.configuration().pinData().has_value());
            QVERIFY(!run->state.configuration().hasMnemonicEncrypted());
        }
        {
            // The next start asks for the PIN and opens the wallet with it.
            auto run = start();
            QVERIFY(run->waitPrompt(Prompts::Kind::PinBlockade) != 0);
            QVERIFY(run->wallet.mnemonic().empty());
            enterPin(*run, QStringLiteral("246810"));
            QCOMPARE(run->state.pin().decryptResult(), Pin::DecryptResult::Success);
            QVERIFY(waitFor([&] { return run->state.login().loginState() == Login::LoginRequest::Login; }));
            QCOMPARE(run->wallet.mnemonic().view(), std::string_view{kPhrase12});
            QCOMPARE(run->state.prompts().newest(Prompts::Kind::PinBlockade), 0);
        }
        {
            // Three wrong PINs in a row delete the wallet.
            auto run = start();
            QVERIFY(run->waitPrompt(Prompts::Kind::PinBlockade) != 0);
            enterPin(*run, QStringLiteral("111111"));
            QCOMPARE(run->state.pin().decryptResult(), Pin::DecryptResult::WrongPin);
            QCOMPARE(run->state.pin().protectionMessage(), QStringLiteral("Wrong PIN code. Two attempts left."));
            enterPin(*run, QStringLiteral("222222"));
            QCOMPARE(run->state.pin().wrongAttempts(), 2);
            enterPin(*run, QStringLiteral("333333"));
            QVERIFY(waitFor([&] { return run->state.pageStatus().status() == Status::NoWallet; }));
            QVERIFY(!run->state.configuration().pinProtection());
            QVERIFY(!run->state.configuration().pinData());
            QVERIFY(run->wallet.mnemonic().empty());
        }
        // The next start finds no wallet.
        auto run = start();
        QCOMPARE(run->state.pageStatus().status(), Status::NoWallet);
        // Neither the PIN nor the phrase reached the log.
        const QString logs = captured.join(QLatin1Char('\n'));
        QVERIFY(!logs.contains(QStringLiteral("246810")));
        QVERIFY(!logs.contains(QStringLiteral("sausage")));
    }
};

QTEST_MAIN(PinEndToEndTest)
#include "pin_e2e_test.moc"
