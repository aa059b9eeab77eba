// The client bridge against the fake library: loading, starting, requests, the
// receive loop's exactly-once free, refusals, restarts and the warm-up start.
#include "app/core/corvanta_wallet.h"
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "tests/app/fake_control.h"
#include "tests/app/log_capture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Drives CorvantaWallet against a fake client library and looks at both ends: FakeControl reports
// what the library was given and what was freed, AppState shows what the wallet made of it. Most
// tests build a Rig, start the client, then send To requests or post encoded From events. Events
// posted to the wallet's port wait in a queue until the event loop runs, so results are read after
// waitFor or processEvents. FakeControl and the captured log are shared by the tests and reset
// before each one, which lets the tests compare absolute counts.
struct Rig {
    explicit Rig(const QString& library = QStringLiteral(CORVANTA_FAKE_CLIENT))
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{library})}
    {
        wallet.setWorkDirectory(dir.path());
    }
    // The order of these members matters. The wallet is built from state, so state has to exist
    // first, and destruction runs backwards: the wallet goes first, then the state, and the work
    // directory is removed last.
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
};

std::string walletLoadedBytes()
{
    proto::From from;
    // Calling the mutable accessor is enough to select the variant, even though no field is set in
    // it. Without this call the message would decode to a From without a variant, which counts as
    // a failed event.
    from.mutable_wallet_loaded();
    return encodeMessage(from);
}

// The log capture is given this list once and goes on filling it, so it has to outlive the single
// tests.
QStringList captured;

}  // namespace

class BridgeTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    // Qt Test calls this once before the first test. The flavor values and the log capture
    // therefore hold for the whole run, while init() clears what changes from test to test.
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        captureLog(captured);
    }

    void init()
    {
        fake.reset();
        captured.clear();
    }

    void missingLibraryIsShownAndRequestsAreRefused()
    {
        // The bad path does no harm while the Rig is built. The failure comes out of
        // startClient(), as an error value and as a start error in the state.
        Rig rig{QStringLiteral("/nonexistent/libcorvanta_client.so")};
        auto started = rig.wallet.startClient();
        QVERIFY(!started);
        QCOMPARE(started.error().text(), std::string{"Unable to load corvanta_client library"});
        QCOMPARE(rig.state.client().startError(), ClientState::StartError::LibraryNotLoaded);
        QCOMPARE(rig.state.pageStatus().status(), Status::WalletLoading);
        QVERIFY(!rig.state.client().initialized());
        QVERIFY(captured.filter(QStringLiteral("Corvanta: Uncaught error runZoneGuard: ")).size() == 1);
        proto::To to;
        // The request carries a variant, so the refusal below can only come from the client not
        // being initialized. An empty request would be refused for a reason of its own.
        to.mutable_logout();
        auto sent = rig.wallet.sendMsg(to);
        QVERIFY(!sent);
        QCOMPARE(sent.error().text(), std::string{"client is not initialized"});
        QVERIFY(!rig.wallet.loadAddresses(proto::REG));
        // A refused load must not leave the account in Loading, because no answer would ever come
        // to end it.
        QCOMPARE(rig.state.payments().addressesState(), Payments::LoadState::Empty);
    }

    void startHandsTheLibraryItsArguments()
    {
        Rig rig;
        // The environment is an argument of the library's start call, so it has to be set before
        // startClient().
        rig.state.configuration().setEnv(5);
        QVERIFY(rig.wallet.startClient());
        QCOMPARE(fake.startCount(), 1);
        QCOMPARE(fake.lastEnv(), 5);
        QCOMPARE(fake.lastVersion(), QStringLiteral("1.9.2+5033"));
        QCOMPARE(fake.lastWorkDir(), QDir{rig.dir.path()}.absolutePath());
        QCOMPARE(fake.lastPort(), rig.wallet.portId());
        // The handle lies above 2^53 and is kept exactly.
        QCOMPARE(rig.state.client().handle(), 0x7000000000000001ULL);
        // A double has 53 bits of precision and would round the handle to 8070450532247928832. The
        // final 3 in the text shows that the value never went through one.
        QCOMPARE(rig.state.client().handleText(), QStringLiteral("8070450532247928833"));
        QVERIFY(rig.state.client().initialized());
        const auto* btc = rig.state.assets().asset(QString(64, QLatin1Char('0')));
        QVERIFY(btc != nullptr);
        QCOMPARE(btc->ticker(), std::string{"BTC"});
        // The icon is held as Base64 text, so it is decoded before its first bytes are compared
        // with the PNG signature.
        QVERIFY(QByteArray::fromBase64(QByteArray::fromStdString(btc->icon())).startsWith("\x89PNG"));
        // No stored wallet: the first-launch page.
        QCOMPARE(rig.state.pageStatus().status(), Status::NoWallet);
    }

    void storedJadeChoosesTheJadeLogin()
    {
        Rig rig;
        // startClient() chooses between the login and the first-launch page by what is stored, so
        // the Jade id has to be in the configuration beforehand.
        rig.state.configuration().setJadeId(QStringLiteral("jade-1"));
        QVERIFY(rig.wallet.startClient());
        // The proxy and network settings go first, then the Jade's login.
        const QStringList log = fake.requestLog();
        QCOMPARE(log.size(), 3);
        // The first two entries are compared only up to their variant name, which fixes the order
        // without tying the test to the settings inside. The login is compared whole because the
        // Jade id has to arrive unchanged.
        QVERIFY(log[0].startsWith(QStringLiteral("{\"proxySettings\"")));
        QVERIFY(log[1].startsWith(QStringLiteral("{\"networkSettings\"")));
        QCOMPARE(log[2], QStringLiteral("{\"login\":{\"jadeId\":\"jade-1\"}}"));
        QCOMPARE(rig.state.login().serverLogin(), Login::ServerLogin::LoginProcessing);
        QCOMPARE(rig.state.jade().onboardingRegistration(), Jade::Registration::Processing);
        QCOMPARE(rig.state.pageStatus().status(), Status::WalletLoading);
    }

    void sendMsgHandsOverTheEncoding()
    {
        Rig rig;
        proto::To before;
        before.mutable_logout();
        QCOMPARE(rig.wallet.sendMsg(before).error().text(), std::string{"client is not initialized"});
        QVERIFY(rig.wallet.startClient());
        proto::To login;
        login.mutable_login()->set_jade_id("jade-1");
        QVERIFY(rig.wallet.sendMsg(login));
        // Starting without a stored wallet sends no request, and the refused logout never reached
        // the library. The login is therefore request number 0.
        QCOMPARE(fake.requestCount(), 1);
        QCOMPARE(fake.request(0), encodeMessage(login));
        // A request without a variant would stop the real library: refused here.
        auto empty = rig.wallet.sendMsg(proto::To{});
        QVERIFY(!empty);
        QCOMPARE(fake.requestCount(), 1);
        QCOMPARE(fake.misuse(), 0);
    }

    // Every posted buffer is freed exactly once: decoded, undecodable, empty or failing.
    void everyEventIsFreedExactlyOnce()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        QSignalSpy handled{&rig.wallet, &CorvantaWallet::eventHandled};
        QSignalSpy undecodable{&rig.wallet, &CorvantaWallet::eventUndecodable};
        // The second byte announces five bytes but only one follows, so parsing fails and the
        // event ends in eventUndecodable.
        const std::string garbage = "\x3a\x05\x01";  // length runs past the end
        const std::string empty;                      // decodes to a From without variant
        proto::From badResult;
        // This one decodes, because its variant is set, and fails later in the handler. It is
        // therefore reported through eventHandled with a false flag, not as undecodable.
        badResult.mutable_create_tx_result();  // no result: the handler fails
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(fake.post(walletLoadedBytes()), 1);
            QCOMPARE(fake.post(garbage), 1);
            QCOMPARE(fake.post(empty), 1);
            QCOMPARE(fake.post(encodeMessage(badResult)), 1);
        }
        // 20 rounds of 4 posts give 80 events: 20 undecodable ones and 60 handled ones. Waiting
        // for the sum makes sure the buffer counts below are read after the last event.
        QVERIFY(waitFor([&] { return handled.count() + undecodable.count() == 80; }));
        QCOMPARE(undecodable.count(), 20);
        // Zero live buffers rules out a leak but would not reveal a buffer freed twice, so the bad
        // frees are checked as well.
        QCOMPARE(fake.liveBuffers(), 0);
        QCOMPARE(fake.badFrees(), 0);
        int ok = 0;
        for (const auto& call : handled) {
            // The second signal argument says whether the handler succeeded. Of the 60 handled
            // events only the 20 wallet-loaded ones do; those without a variant and those without
            // a result make up the other 40.
            ok += call.at(1).toBool() ? 1 : 0;
        }
        QCOMPARE(ok, 20);
        QVERIFY(!captured.filter(QStringLiteral("invalid message: ")).isEmpty());
        QVERIFY(!captured.filter(QStringLiteral("invalid send result message")).isEmpty());
    }

    void eventsFromTheWorkerThreadArriveInOrder()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        QStringList seen;
        connect(&rig.wallet, &CorvantaWallet::eventHandled, this,
                [&](const QString& variant, bool) { seen.append(variant); });
        proto::From first;
        first.mutable_new_block();
        fake.post(encodeMessage(first));
        fake.postFromThread(walletLoadedBytes(), 500);
        // The worker has to finish posting before the last event goes out. Without the join, newTx
        // could overtake some of the 500 and the check on the last name would fail.
        fake.join();
        proto::From last;
        last.mutable_new_tx();
        fake.post(encodeMessage(last));
        // One newBlock, 500 events from the thread and one newTx make 502.
        QVERIFY(waitFor([&] { return seen.size() == 502; }));
        QCOMPARE(seen.first(), QStringLiteral("newBlock"));
        QCOMPARE(seen.last(), QStringLiteral("newTx"));
        QCOMPARE(fake.liveBuffers(), 0);
    }

    // Closed ports refuse posts (the library frees those) and free what was queued.
    void closedPortsRefuseAndRelease()
    {
        {
            // The inner block ends the Rig's life early, so that the checks after it see the state
            // once the wallet and its port are destroyed.
            Rig rig;
            QVERIFY(rig.wallet.startClient());
            QSignalSpy handled{&rig.wallet, &CorvantaWallet::eventHandled};
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(fake.post(walletLoadedBytes()), 1);
            }
            // Restart before the queued events ran: they belong to the old port.
            QVERIFY(rig.wallet.startClient());
            QCOMPARE(fake.startCount(), 2);
            // The second start has already closed the first port and freed its five queued events.
            // The event loop has not run in between, so none of them was handled.
            QCOMPARE(fake.liveBuffers(), 0);
            QCOMPARE(fake.badFrees(), 0);
            // Gives any leftover notification for the old port the chance to run, so that the zero
            // below means the events were dropped and not merely late.
            QCoreApplication::processEvents();
            QCOMPARE(handled.count(), 0);
            QCOMPARE(rig.state.client().handle(), 0x7000000000000002ULL);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(fake.post(walletLoadedBytes()), 1);
            }
            // These three stay queued on purpose: the loop does not run again before the Rig is
            // destroyed, so releasing them falls to the closing of the port.
            QCOMPARE(fake.liveBuffers(), 3);
        }
        // The wallet (and its port) are gone: queued ids were freed, new posts refused.
        QCOMPARE(fake.liveBuffers(), 0);
        QCOMPARE(fake.badFrees(), 0);
        // The post returns 0 and hands nothing over, so the library keeps the buffer and frees it
        // itself. That is why the live count stays at zero.
        QCOMPARE(fake.post(walletLoadedBytes()), 0);
        QCOMPARE(fake.refusedPosts(), 1);
        QCOMPARE(fake.liveBuffers(), 0);
    }

    void postFunctionRefusesWhatIsNotAnEventId()
    {
        ReceivePort port{[](std::uint64_t) {}};
        // Each refused value differs from the good one in a single respect. This one has the same
        // 42 but another kind, and the next has the right kind but the id 0, which is not accepted
        // as an event id.
        const CorvantaPostedValue text{5, 0, 42};
        const CorvantaPostedValue zero{POSTED_KIND_INT64, 0, 0};
        const CorvantaPostedValue good{POSTED_KIND_INT64, 0, 42};
        QCOMPARE(corvanta_app_post_to_port(port.id(), &text), 0);
        QCOMPARE(corvanta_app_post_to_port(port.id(), &zero), 0);
        QCOMPARE(corvanta_app_post_to_port(port.id(), nullptr), 0);
        // The value is valid here, so the refusal is due to the port number alone.
        QCOMPARE(corvanta_app_post_to_port(port.id() + 1000, &good), 0);
        QSignalSpy received{&port, &ReceivePort::received};
        // The same value goes through on the open port, which also shows that the earlier refusals
        // did not disable it.
        QCOMPARE(corvanta_app_post_to_port(port.id(), &good), 1);
        QVERIFY(waitFor([&] { return received.count() == 1; }));
    }

    void missingExportFailsOnlyItsOwnCalls()
    {
        Rig rig{QStringLiteral(CORVANTA_FAKE_CLIENT_PARTIAL)};
        // A missing export does not stop the library from loading or the client from starting. It
        // only shows when the function that needs it is called.
        QVERIFY(rig.wallet.startClient());
        auto check = rig.wallet.library().checkAddr(rig.state.client().handle(),
                                                    QStringLiteral("lq1abc"), AddressKind::liquid);
        QVERIFY(!check);
        // When the check itself cannot run, the address is reported as invalid instead of being
        // let through. Empty input is the exception and gives no error text.
        QCOMPARE(rig.wallet.commonAddrErrorStr(QStringLiteral("lq1abc")), QStringLiteral("Invalid address"));
        QCOMPARE(rig.wallet.commonAddrErrorStr(QString{}), QString{});
        proto::To to;
        to.mutable_logout();
        QVERIFY(rig.wallet.sendMsg(to));
    }

    void mnemonicTextsAreCopiedAndReleasedOnce()
    {
        Rig rig;
        // The client is never started in this test: the mnemonic functions need the loaded library
        // but no handle.
        auto words = rig.wallet.library().generateMnemonic12();
        QVERIFY(words);
        QCOMPARE(QString::fromUtf8(words->view().data(), static_cast<qsizetype>(words->size())).split(' ').size(), 12);
        // The library's string is already released while words is still in use below, so words has
        // to own a copy.
        QCOMPARE(fake.stringsFreed(), 1);
        // Two results are nested here: the outer one says whether the call worked, the bool inside
        // is the verdict on the words.
        QCOMPARE(*rig.wallet.library().verifyMnemonic(*words), true);
        QCOMPARE(*rig.wallet.library().verifyMnemonic(base::SecretBytes{std::string_view{"one two"}}), false);
    }

    // The addresses page asks for both accounts at once; an answer the library has
    // already queued when the request returns is taken, never overwritten by a loading
    // state set afterwards.
    void addressAnswersQueuedAtOnceAreTaken()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        proto::From addresses;
        addresses.mutable_load_addresses()->set_account(proto::REG);
        addresses.mutable_load_addresses()->add_addresses()->set_address("lq1xyz");
        // The answers are scripted before the page opens, so they can be queued while the requests
        // are still being sent. That is the moment in which a late switch to Loading would wipe
        // them out.
        fake.scriptReply(18, encodeMessage(addresses));
        proto::From utxos;
        utxos.mutable_load_utxos()->set_account(proto::REG);
        fake.scriptReply(17, encodeMessage(utxos));
        rig.wallet.addressesViewOpened();
        // Addresses and UTXOs for each of the two accounts make four requests.
        QCOMPARE(fake.requestCount(), 4);
        QVERIFY(waitFor([&] { return rig.state.payments().addressLoads().model(proto::REG).has_value(); }));
        // Lets the remaining queued answers run, so the checks below also cover what they might
        // have changed.
        QCoreApplication::processEvents();
        QCOMPARE(rig.state.payments().addressLoads().model(proto::REG)->front().address, std::string{"lq1xyz"});
        // The regular answers given to the AMP requests were not asked for: still loading.
        QCOMPARE(rig.state.payments().addressesState(), Payments::LoadState::Loading);
        rig.wallet.addressesViewClosed();
        QCOMPARE(rig.state.payments().addressesState(), Payments::LoadState::Empty);
    }

    void requestOperations()
    {
        Rig rig;
        // Without a client the request is refused, and the state has to be Empty again instead of
        // staying at Creating.
        QVERIFY(!rig.wallet.createTx(proto::CreateTx{}));
        QCOMPARE(rig.state.payments().createTxState(), Payments::CreateTxState::Empty);
        QVERIFY(rig.wallet.startClient());
        // Decodes the newest request the library received. At least one must have been sent, or
        // the index would be -1. The partial parse does not insist on required fields being set.
        const auto lastTo = [&] {
            proto::To to;
            to.ParsePartialFromString(fake.request(fake.requestCount() - 1));
            return to;
        };

        // Both amounts are given and the first one wins: 1000 is sent and marked as entered on the
        // send side. With the first one missing, 900 is sent without that mark. With neither, the
        // call fails and nothing is sent.
        QVERIFY(rig.wallet.getPegOutAmount(1000, 900, 2.5));
        QCOMPARE(lastTo().peg_out_amount().amount(), 1000);
        QVERIFY(lastTo().peg_out_amount().is_send_entered());
        QVERIFY(rig.wallet.getPegOutAmount(std::nullopt, 900, 2.5));
        QCOMPARE(lastTo().peg_out_amount().amount(), 900);
        QVERIFY(!lastTo().peg_out_amount().is_send_entered());
        const int before = fake.requestCount();
        QVERIFY(!rig.wallet.getPegOutAmount(std::nullopt, std::nullopt, 2.5));
        QCOMPARE(fake.requestCount(), before);

        QVERIFY(rig.wallet.createTx(proto::CreateTx{}));
        QCOMPARE(rig.state.payments().createTxState(), Payments::CreateTxState::Creating);
        proto::CreatedTx created;
        created.set_id("tx-handle");
        QVERIFY(rig.wallet.assetSendConfirmCommon(created));
        QCOMPARE(lastTo().send_tx().id(), std::string{"tx-handle"});
        QCOMPARE(rig.state.payments().sendTxState(), Payments::SendTxState::Sending);

        QSignalSpy links{&rig.state.client(), &ClientState::explorerLinkPublished};
        const int sentBefore = fake.requestCount();
        // With the last argument false the link is published at once and the library is not asked.
        // With true, the blinded values of the transaction are requested from the library instead.
        QVERIFY(rig.wallet.openTxUrl(QStringLiteral("ab"), true, false));
        QCOMPARE(fake.requestCount(), sentBefore);
        const QList<QVariant> link = links.takeFirst();
        QCOMPARE(link.at(0).toString(), QStringLiteral("ab"));
        QCOMPARE(link.at(1).toString(), QStringLiteral("https://blockstream.info/liquid/tx/ab"));
        QVERIFY(rig.wallet.openTxUrl(QStringLiteral("ab"), true, true));
        QCOMPARE(lastTo().blinded_values().txid(), std::string{"ab"});
        // An empty transaction id counts as success but sends nothing, so the count stays at the
        // one request made for the blinded values.
        QVERIFY(rig.wallet.openTxUrl(QString{}, true, true));
        QCOMPARE(fake.requestCount(), sentBefore + 1);

        auto encrypted = rig.wallet.sendEncryptPin(base::SecretBytes{std::string_view{"123456"}});
        // The call reports no error, yet the value inside is false and no request has gone out.
        // Testing only the outer result would miss that.
        QVERIFY(encrypted && !*encrypted);
        QCOMPARE(fake.requestCount(), sentBefore + 1);

        const int beforeSettings = fake.requestCount();
        QCOMPARE(fake.requestCount(), beforeSettings);
        // The personal network travels as the custom variant with its host, port and TLS flag.
        // Switching to the corvanta network below has to replace that variant, not add to it.
        rig.state.configuration().setNetwork(NetworkType::personal, QStringLiteral("localhost"), 50001, true);
        QVERIFY(rig.wallet.sendNetworkSettings());
        QCOMPARE(lastTo().network_settings().custom().port(), 50001);
        QCOMPARE(lastTo().network_settings().custom().host(), std::string{"localhost"});
        QVERIFY(lastTo().network_settings().custom().use_tls());
        rig.state.configuration().setNetwork(NetworkType::corvanta, {}, 0, false);
        QVERIFY(rig.wallet.sendNetworkSettings());
        QVERIFY(lastTo().network_settings().has_corvanta());

        QVERIFY(rig.wallet.selectAssetReceive(proto::AMP_));
        // Choosing the account does two things: it asks the library for a receiving address of
        // that account and it moves to the receive page.
        QCOMPARE(lastTo().get_recv_address(), proto::AMP_);
        QCOMPARE(rig.state.pageStatus().status(), Status::AssetReceive);
    }

    void decryptPinSendsProxyThenStoredData()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        const base::SecretBytes pin{std::string_view{"123456"}};
        // Without stored PIN data the call still succeeds. The only traces are the absent requests
        // and a single log line.
        QVERIFY(rig.wallet.sendDecryptPin(pin));
        QCOMPARE(fake.requestCount(), 0);
        QCOMPARE(captured.filter(QStringLiteral("Corvanta: pinData is empty!")).size(), 1);
        QVERIFY(rig.state.configuration().activatePinProtection(PinData{"salt", "data", "id", ""}));
        QVERIFY(rig.wallet.sendDecryptPin(pin));
        QCOMPARE(fake.requestCount(), 2);
        proto::To proxy;
        proto::To decrypt;
        QVERIFY(proxy.ParsePartialFromString(fake.request(0)) && decrypt.ParsePartialFromString(fake.request(1)));
        // The proxy message is sent even when no proxy is configured; its inner field is then
        // simply unset. It has to come before the decrypt request, which is why the two are read
        // by position.
        QVERIFY(proxy.has_proxy_settings() && !proxy.proxy_settings().has_proxy());
        QCOMPARE(decrypt.decrypt_pin().pin(), std::string{"123456"});
        QCOMPARE(decrypt.decrypt_pin().pin_identifier(), std::string{"id"});
        QVERIFY(!decrypt.decrypt_pin().has_hmac());
    }

    void pageOperationsNameTheRightTransaction()
    {
        Rig rig;
        proto::TransItem pegIn;
        // Both transaction ids are filled in, so the direction alone decides which one is shown:
        // recv for a peg-in, send for a peg-out. The copy below keeps both ids and flips only this
        // flag.
        pegIn.mutable_peg()->set_is_peg_in(true);
        pegIn.mutable_peg()->set_txid_send("send");
        pegIn.mutable_peg()->set_txid_recv("recv");
        rig.wallet.showTxDetails(pegIn);
        QCOMPARE(rig.state.transactions().currentTxPopupItem(), QStringLiteral("recv"));
        QCOMPARE(rig.state.pageStatus().status(), Status::TxDetails);
        proto::TransItem pegOut = pegIn;
        pegOut.mutable_peg()->set_is_peg_in(false);
        rig.wallet.showTxDetails(pegOut);
        QCOMPARE(rig.state.transactions().currentTxPopupItem(), QStringLiteral("send"));
    }

    void failedServerLoginReturnsToTheFirstPage()
    {
        Rig rig;
        // The desktop root's reaction: an error without a text shows its dialog too.
        ServerLoginErrorListener listener{rig.state, ServerLoginErrorListener::Reaction::desktopRoot};
        // Starts from a page other than NoWallet, so that the listener's move to the first page
        // can be seen. The client is not needed, as the listener works on the state alone.
        rig.state.pageStatus().set(Status::Registered);
        rig.state.jade().setOnboardingRegistration(Jade::Registration::Processing);
        rig.state.login().setServerLoginError(Login::LoginError::Other, {});  // without a message
        QVERIFY(waitFor([&] { return rig.state.pageStatus().status() == Status::NoWallet; }));
        // The optional is checked first because the text is empty: an empty text in an existing
        // dialog is not the same as no dialog.
        QVERIFY(rig.state.dialogs().lastErrorDialog().has_value());
        QCOMPARE(rig.state.dialogs().lastErrorDialog()->text, QString{});
        // Failed stays failed: the first page shows the connection problem from it.
        QCOMPARE(rig.state.login().serverLogin(), Login::ServerLogin::Error);
        QCOMPARE(rig.state.jade().onboardingRegistration(), Jade::Registration::Idle);
        rig.state.pageStatus().set(Status::Registered);
        rig.state.login().setServerLogin(Login::ServerLogin::Login);
        // Gives a queued reaction time to run before the page is checked. A login state other than
        // the error must leave the page alone.
        QCoreApplication::processEvents();
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);
    }

    void warmupStartsTheClientOnce()
    {
        Rig rig;
        WarmupAppListener warmup{rig.wallet};
        warmup.activate();
        // The second activation comes before the event loop has run and the third after the start
        // is done. Neither may start the client again, so the count at the end is 1.
        warmup.activate();
        QVERIFY(waitFor([&] { return warmup.started(); }));
        warmup.activate();
        // A wrongly queued second start would run here, before the starts are counted.
        QCoreApplication::processEvents();
        QCOMPARE(fake.startCount(), 1);
    }
};

// The generated main() also supplies the application object whose event loop delivers the posted
// events.
QTEST_MAIN(BridgeTest)
#include "bridge_test.moc"
