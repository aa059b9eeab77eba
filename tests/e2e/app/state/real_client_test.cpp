// The bridge against the real libcorvanta_client of this tree, on the local network
// (code 4, loopback only): the start hands over the post function and the port, and the
// library's first event comes back decoded and dispatched.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "tests/app/fake_control.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta::app;
namespace proto = corvanta::proto;

class RealClientTest : public QObject {
    Q_OBJECT

private slots:
    void startAndFirstEvent()
    {
        (void)FlavorConfig::set(FlavorValues{});
        // The worker goes on after the test (it stops at exit): its directory must stay
        // until then, or its start-up fails on a directory taken away from under it.
        static QTemporaryDir dir;
        AppState state;
        CorvantaWallet wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_REAL_CLIENT)})};
        wallet.setWorkDirectory(dir.path());
        state.configuration().setEnv(4);
        QSignalSpy handled{&wallet, &CorvantaWallet::eventHandled};
        QVERIFY(wallet.startClient());
        QVERIFY(state.client().initialized());
        // The worker announces the network's asset ids first.
        QVERIFY(test::waitFor([&] { return !state.assets().liquidAssetId().isEmpty(); }, 10000));
        QCOMPARE(state.assets().liquidAssetId().size(), 64);
        const std::vector<Assets::AccountAsset> pairs = state.assets().defaultAccounts();
        QVERIFY(std::find(pairs.begin(), pairs.end(),
                          Assets::AccountAsset{Assets::Account::Reg, state.assets().liquidAssetId()}) != pairs.end());
        for (const auto& call : handled) {
            QVERIFY2(call.at(1).toBool(), qPrintable(call.at(0).toString()));
        }
        // Requests are accepted by the real decoder (a bad one would stop the process).
        proto::To rates;
        rates.mutable_conversion_rates();
        QVERIFY(wallet.sendMsg(rates));
        QVERIFY(wallet.handleAppStateChange(true));
        auto words = wallet.library().generateMnemonic12();
        QVERIFY(words);
        QCOMPARE(*wallet.library().verifyMnemonic(*words), true);
    }
};

QTEST_MAIN(RealClientTest)
#include "real_client_test.moc"
