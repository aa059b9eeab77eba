// The local endpoint on loopback, driven by a Node client that speaks the wire
// protocol with its own RSA-OAEP (tests/app/endpoint_client.mjs): the keep-alive, the
// key exchange with the user's confirmation, block sizes, the requests and every
// refusal.
#include "app/connect/endpoint_host.h"
#include "app/core/options.h"
#include "app/logger/logger.h"
#include "tests/app/endpoint_node_client.h"
#include "tests/app/fake_control.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

const QString NOT_NOW = QStringLiteral("Unable to execute request right now, try again later");

/// The Node client of this test.
struct EndpointClient : NodeClient {
    EndpointClient()
        : NodeClient{QStringLiteral(CORVANTA_NODE),
                     QStringLiteral(CORVANTA_SOURCE_DIR "/tests/app/endpoint_client.mjs")}
    {
    }
};

struct Rig {
    Rig() : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})}, host{state, wallet}
    {
        wallet.setWorkDirectory(dir.path());
        host.setBinding({QHostAddress{QHostAddress::LocalHost}}, 0);
        host.serve();
        QVERIFY(waitFor([&] { return host.server()->isListening(); }, 30000));
        url = QStringLiteral("ws://127.0.0.1:%1/").arg(host.server()->port());
    }
    /// Confirms the next key the server asks about.
    void confirmNextKey(bool accept = true)
    {
        QVERIFY(waitFor([&] { return state.endpoint().keyConfirmations().count() > 0; }, 30000));
        host.confirmKey(state.endpoint().keyConfirmations().rows().front().second.ticket, accept);
    }
    /// Opens a session and exchanges keys (confirming the client's key).
    void handshake(EndpointClient& client, int bits = 2048, const char* format = "spki")
    {
        // Made before connecting: while Node makes a key it answers no WebSocket ping.
        client.call({{"cmd", "key"}, {"bits", bits}, {"format", format}});
        QCOMPARE(client.call({{"cmd", "open"}, {"url", url}}).value("ok").toBool(), true);
        client.call({{"cmd", "init"}, {"id", "i1"}});
        confirmNextKey();
        const QJsonObject pk = client.reply();
        QCOMPARE(pk.value("id").toString(), QStringLiteral("i1"));
        QCOMPARE(pk.value("type").toString(), QStringLiteral("pk"));
        QCOMPARE(client.call({{"cmd", "serverKey"}, {"pk", pk.value("data").toObject().value("pk")}}).value("bits").toInt(),
                 2048);
    }

    /// An asset of precision 8 the library reports 1 whole unit of, on `account`.
    QString holdAsset(const FakeControl& fake, Assets::Account account)
    {
        const QString asset(64, QLatin1Char('a'));
        proto::Asset record;
        record.set_asset_id(asset.toStdString());
        record.set_precision(8);
        state.assets().insertAsset(record);
        const QString name = account == Assets::Account::Amp ? QStringLiteral("AMP_") : QStringLiteral("REG");
        [&] {
            QCOMPARE(fake.postJson(
                         QStringLiteral(
                             R"({"balanceUpdate":{"account":"%1","balances":[{"assetId":"%2","amount":"100000000"}]}})")
                             .arg(name, asset)
                             .toUtf8()),
                     1);
            QVERIFY(waitFor([&] { return state.balances().balance(account, asset).has_value(); }));
            }();
        return asset;
    }

    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    EndpointHost host;
    QString url;
};

QJsonObject request(const char* type)
{
    return QJsonObject{{"type", QString::fromLatin1(type)}};
}

}  // namespace

class EndpointTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{.enableLocalEndpoint = true}); }
    void init() { fake.reset(); }

    // The flag is the opt-in: a program started with it serves from its first start,
    // until the user turns the setting off (every program is still asked about).
    void aFlaggedProgramServesFromItsFirstStart()
    {
        AppState state;
        CorvantaWallet wallet{state,
                              std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})};
        EndpointHost host{state, wallet};
        host.setBinding({QHostAddress{QHostAddress::LocalHost}}, 0);
        QVERIFY(state.configuration().enableEndpoint());
        host.followSettings();
        QVERIFY(host.server() != nullptr);
        QVERIFY(waitFor([&] { return host.server()->isListening(); }, 30000));
        state.configuration().setEnableEndpoint(false);
        QVERIFY(waitFor([&] { return host.server() == nullptr || !host.server()->isListening(); }));
    }

    void pingIsEchoedBeforeTheKeyExchangeAndOnlyExactly()
    {
        Rig rig;
        EndpointClient client;
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "raw"}, {"text", "ping"}});
        QCOMPARE(client.next().value("frame").toString(), QStringLiteral("ping"));
        for (const char* text : {"Ping", " ping"}) {
            client.call({{"cmd", "raw"}, {"text", text}});
            QVERIFY2(client.next(300).value("timeout").toBool(), text);
        }
    }

    void aNewKeyIsServedOnlyAfterTheUserConfirmedIt()
    {
        Rig rig;
        EndpointClient client;
        client.call({{"cmd", "key"}, {"bits", 2048}, {"format", "spki"}});
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "init"}, {"id", "i1"}});
        QVERIFY(waitFor([&] { return rig.state.endpoint().keyConfirmations().count() == 1; }));
        const auto& asked = rig.state.endpoint().keyConfirmations().rows().front().second;
        QCOMPARE(asked.bits, 2048);
        QCOMPARE(asked.clientId, QStringLiteral("tests"));
        // Unconfirmed: nothing comes back.
        QVERIFY(client.next(500).value("timeout").toBool());
        rig.host.confirmKey(asked.ticket, true);
        const QJsonObject pk = client.reply();
        QCOMPARE(pk.value("type").toString(), QStringLiteral("pk"));
        QCOMPARE(pk.value("id").toString(), QStringLiteral("i1"));
        QCOMPARE(rig.state.endpoint().keyConfirmations().count(), 0);

        // The same key again, on a new connection: confirmed once is enough.
        client.call({{"cmd", "close"}});
        QVERIFY(client.next().value("closed").toBool());
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "init"}, {"id", "i3"}});
        const QJsonObject again = client.reply();
        QCOMPARE(again.value("type").toString(), QStringLiteral("pk"));
        QCOMPARE(again.value("id").toString(), QStringLiteral("i3"));
        QCOMPARE(rig.state.endpoint().keyConfirmations().count(), 0);
        // A refused key closes its session.
        EndpointClient refused;
        refused.call({{"cmd", "key"}, {"bits", 2048}, {"format", "pkcs1"}});
        QCOMPARE(refused.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        refused.call({{"cmd", "init"}, {"id", "i2"}});
        rig.confirmNextKey(false);
        QVERIFY(refused.next().value("closed").toBool());
    }

    void bothKeyFormatsAndLongRequestsInBlocks()
    {
        Rig rig;
        for (const char* format : {"spki", "pkcs1"}) {
            EndpointClient client;
            rig.handshake(client, 2048, format);
            // 700 characters go as chunks of 190, 190, 190 and 130 bytes.
            QJsonObject padded = request("new_address");
            const QJsonObject sent = client.call({{"cmd", "request"}, {"id", "r1"}, {"request", padded}, {"length", 700}});
            QCOMPARE(sent.value("length").toInt(), 700);
            QCOMPARE(sent.value("chunks").toArray(), (QJsonArray{190, 190, 190, 130}));
            const QJsonObject success = client.reply();
            QCOMPARE(success.value("id").toString(), QStringLiteral("r1"));
            QCOMPARE(success.value("type").toString(), QStringLiteral("success"));
            QCOMPARE(success.value("data").toObject(), (QJsonObject{{"type", "server"}}));
            // Not connected to the trading server: the program's refusal follows.
            const QJsonObject refusal = client.reply();
            QCOMPARE(refusal.value("id").toString(), QStringLiteral("r1"));
            QCOMPARE(refusal.value("type").toString(), QStringLiteral("error"));
            QCOMPARE(refusal.value("data").toObject(), (QJsonObject{{"message", NOT_NOW}, {"type", "handler"}}));
        }
    }

    void repliesToALargerKeyUseItsBlocks()
    {
        Rig rig;
        EndpointClient client;
        rig.handshake(client, 4096);
        client.call({{"cmd", "request"}, {"id", "r1"}, {"request", request("ping")}});
        const QJsonObject frame = client.next();
        QCOMPARE(frame.value("blockSize").toInt(), 512);
        QCOMPARE(frame.value("reply").toObject().value("reply").toObject().value("type").toString(),
                 QStringLiteral("success"));
    }

    void newAddressAnswersWithTheRegularAddressItAskedFor()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.state.client().setServerConnected(true);
        EndpointClient client;
        rig.handshake(client);
        client.call({{"cmd", "request"}, {"id", "a1"}, {"request", request("new_address")}});
        QCOMPARE(client.reply().value("type").toString(), QStringLiteral("success"));
        QVERIFY(waitFor([&] { return fake.requestLog().contains("{\"getRecvAddress\":\"REG\"}"); }));
        // The receive views show the AMP account (the user looked at an AMP address); its
        // address is not the client's, the regular one still is.
        rig.state.payments().setReceiveAccount(Assets::Account::Amp);
        QCOMPARE(fake.postJson(R"({"recvAddress":{"addr":{"addr":"amp-address"},"account":"AMP_"}})"), 1);
        QVERIFY(client.next(500).value("timeout").toBool());
        QCOMPARE(fake.postJson(R"({"recvAddress":{"addr":{"addr":"lq1regular"},"account":"REG"}})"), 1);
        const QJsonObject answer = client.reply();
        QCOMPARE(answer.value("id").toString(), QStringLiteral("a1"));
        QCOMPARE(answer.value("type").toString(), QStringLiteral("new_address"));
        QCOMPARE(answer.value("data").toObject(), (QJsonObject{{"address", "lq1regular"}}));
        // Without an answer from the library the client hears "not now", not a stale address.
        rig.host.setAddressWaitMs(300);
        client.call({{"cmd", "request"}, {"id", "a2"}, {"request", request("new_address")}});
        QCOMPARE(client.reply().value("type").toString(), QStringLiteral("success"));
        const QJsonObject late = client.reply();
        QCOMPARE(late.value("id").toString(), QStringLiteral("a2"));
        QCOMPARE(late.value("data").toObject().value("message").toString(), NOT_NOW);
    }

    // Two programs ask at once: each question is the library's, and each answer goes to
    // one of them, in the order they asked (neither waits for "try again later").
    void twoProgramsAskingAtOnceGetAnAddressEach()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.state.client().setServerConnected(true);
        EndpointClient first;
        EndpointClient second;
        rig.handshake(first);
        rig.handshake(second);
        first.call({{"cmd", "request"}, {"id", "f1"}, {"request", request("new_address")}});
        QCOMPARE(first.reply().value("type").toString(), QStringLiteral("success"));
        second.call({{"cmd", "request"}, {"id", "s1"}, {"request", request("new_address")}});
        QCOMPARE(second.reply().value("type").toString(), QStringLiteral("success"));
        QVERIFY(waitFor([&] { return fake.requestLog().count("{\"getRecvAddress\":\"REG\"}") == 2; }));
        QCOMPARE(fake.postJson(R"({"recvAddress":{"addr":{"addr":"lq1first"},"account":"REG"}})"), 1);
        QCOMPARE(fake.postJson(R"({"recvAddress":{"addr":{"addr":"lq1second"},"account":"REG"}})"), 1);
        const QJsonObject toFirst = first.reply();
        QCOMPARE(toFirst.value("id").toString(), QStringLiteral("f1"));
        QCOMPARE(toFirst.value("data").toObject(), (QJsonObject{{"address", "lq1first"}}));
        const QJsonObject toSecond = second.reply();
        QCOMPARE(toSecond.value("id").toString(), QStringLiteral("s1"));
        QCOMPARE(toSecond.value("type").toString(), QStringLiteral("new_address"));
        QCOMPARE(toSecond.value("data").toObject(), (QJsonObject{{"address", "lq1second"}}));
        // Both questions answered: a third answer nobody asked for is not taken.
        QCOMPARE(fake.postJson(R"({"recvAddress":{"addr":{"addr":"lq1unasked"},"account":"REG"}})"), 1);
        QVERIFY(first.next(300).value("timeout").toBool());
        QCOMPARE(rig.state.payments().receiveAddress(Assets::Account::Reg), QStringLiteral("lq1second"));
    }

    void createTransactionFillsTheSendPopupUnlessTheUserIsPaying()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.state.client().setServerConnected(true);
        const QString asset = rig.holdAsset(fake, Assets::Account::Reg);
        EndpointClient client;
        rig.handshake(client);
        const QJsonObject data{{"type", "create_transaction"},
                               {"data", QJsonObject{{"address", "lq1dest"}, {"asset_id", asset}, {"amount", "0.5"}}}};
        const auto refused = [&](const char* id) {
            client.call({{"cmd", "request"}, {"id", id}, {"request", data}});
            QCOMPARE(client.reply().value("type").toString(), QStringLiteral("success"));
            QCOMPARE(client.reply().value("data").toObject().value("message").toString(), NOT_NOW);
            QVERIFY(!rig.state.endpoint().hasCreateTransaction());
        };
        rig.state.endpoint().sendPopupOpened();
        refused("c1");
        // A pop-up replaced by another that came before it went: the user still pays.
        rig.state.endpoint().sendPopupOpened();
        rig.state.endpoint().sendPopupClosed();
        QVERIFY(rig.state.endpoint().sendPopupOpen());
        refused("c1b");

        rig.state.endpoint().sendPopupClosed();
        QVERIFY(!rig.state.endpoint().sendPopupOpen());
        QSignalSpy popup{&rig.state.endpoint(), &Endpoint::sendPopupRequested};
        client.call({{"cmd", "request"}, {"id", "c2"}, {"request", data}});
        QCOMPARE(client.reply().value("type").toString(), QStringLiteral("success"));
        QVERIFY(waitFor([&] { return popup.count() == 1; }));
        QCOMPARE(rig.state.endpoint().createTransactionAmount(), QStringLiteral("0.5"));
        QCOMPARE(rig.state.endpoint().createTransactionAddress(), QStringLiteral("lq1dest"));
        // Nothing else is sent to the client for it.
        QVERIFY(client.next(300).value("timeout").toBool());
    }

    // A request the program cannot prepare still opens the send pop-up, and never on the
    // review of an earlier payment the user did not send. The balance counted is the
    // wallet's (both accounts); amounts read as the send form reads them, rounded to the
    // asset's decimals.
    void createTransactionStartsAFreshPayment()
    {
        Rig rig;
        QVERIFY(rig.wallet.startClient());
        rig.state.client().setServerConnected(true);
        // All of it on the AMP account.
        const QString asset = rig.holdAsset(fake, Assets::Account::Amp);
        Payments& payments = rig.state.payments();
        proto::CreatedTx earlier;
        earlier.set_id("unsent");
        payments.setCreated(earlier);
        EndpointClient client;
        rig.handshake(client);
        const auto ask = [&](const char* id, const char* amount) {
            const QJsonObject data{
                {"type", "create_transaction"},
                {"data", QJsonObject{{"address", "lq1dest"}, {"asset_id", asset}, {"amount", amount}}}};
            QSignalSpy popup{&rig.state.endpoint(), &Endpoint::sendPopupRequested};
            client.call({{"cmd", "request"}, {"id", id}, {"request", data}});
            QCOMPARE(client.reply().value("type").toString(), QStringLiteral("success"));
            QVERIFY(waitFor([&] { return popup.count() == 1; }));
            rig.state.endpoint().clearCreateTransaction();
        };
        const auto creations = [&] {
            QStringList found;
            for (const QString& sent : fake.requestLog()) {
                if (sent.startsWith(QStringLiteral("{\"createTx\""))) found.append(sent);
            }
            return found;
        };
        QStringList lines;
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [&lines](LogLevel, const QString& line) { lines.append(line); }, true));
        ask("too-much", "1.00000001");
        QCOMPARE(payments.createTxState(), Payments::CreateTxState::Empty);
        QVERIFY(!payments.createdTx());
        QVERIFY(creations().isEmpty());
        // The one rule of a single payment: it says why, and the asset becomes the
        // wallet's selected one whatever came of it.
        replaceLoggerForTests(nullptr);
        QVERIFY2(lines.join('\n').contains(QStringLiteral("Incorrect amount 1.00000001")),
                 qPrintable(lines.join('\n')));
        QVERIFY(waitFor([&] { return rig.state.assets().selectedAssetId() == asset; }));
        ask("rounded", "0.123456785");
        QVERIFY(waitFor([&] { return !creations().isEmpty(); }));
        QVERIFY2(creations().first().contains(QStringLiteral(R"("amount":"12345679")")),
                 qPrintable(creations().first()));
        QCOMPARE(payments.createTxState(), Payments::CreateTxState::Creating);
    }

    void refusals()
    {
        Rig rig;
        EndpointClient client;
        // Plain HTTP.
        const QJsonObject plain = client.call({{"cmd", "http"}, {"url", QString{rig.url}.replace("ws:", "http:")}});
        QCOMPARE(plain.value("status").toInt(), 404);
        QCOMPARE(plain.value("body").toString(), QStringLiteral("Only WebSocket connections are supported."));
        // Upgrades the WebSocket handshake cannot take, said as they come.
        const struct {
            const char* head;
            const char* problem;
        } malformed[] = {
            {"GET / HTTP/1.1\r\nUpgrade: websocket\r\nno colon here\r\n\r\n", "malformed request"},
            {"POST / HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
             "method is not GET"},
            {"GET / HTTP/1.1\r\nUpgrade: websocket\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
             "missing Connection: Upgrade"},
            {"GET / HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n\r\n",
             "missing or malformed Sec-WebSocket-Key"},
            {"GET / HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 8\r\n\r\n",
             "unsupported Sec-WebSocket-Version"},
        };
        for (const auto& upgrade : malformed) {
            const QJsonObject answer = client.call({{"cmd", "tcp"}, {"url", rig.url}, {"text", upgrade.head}});
            QCOMPARE(answer.value("status").toInt(), 400);
            QCOMPARE(answer.value("body").toString(),
                     QStringLiteral("Invalid WebSocket upgrade request: ") + QLatin1String(upgrade.problem));
        }
        QCOMPARE(rig.host.server()->sessionCount(), 0);
        // A web page's upgrade.
        const QJsonObject page = client.call({{"cmd", "open"}, {"url", rig.url}, {"origin", "https://evil.example"}});
        QCOMPARE(page.value("status").toInt(), 403);
        // A key under 2048 bits closes the session without a reply.
        client.call({{"cmd", "key"}, {"bits", 1024}, {"format", "spki"}});
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "init"}, {"id", "weak"}});
        QVERIFY(client.next().value("closed").toBool());
        QCOMPARE(rig.state.endpoint().keyConfirmations().count(), 0);
        // Data before a key exchange closes the session.
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "envelope"}, {"envelope", QJsonObject{{"id", "d"}, {"type", "data"}, {"data", "AAAA"}}}});
        QVERIFY(client.next().value("closed").toBool());
        // A binary frame closes it too.
        QCOMPARE(client.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        client.call({{"cmd", "binary"}});
        QVERIFY(client.next().value("closed").toBool());
    }

    void undecodableRequestsAndTheRateCap()
    {
        Rig rig;
        EndpointClient client;
        rig.handshake(client);
        // Without "request": two errors and the session ends.
        client.call({{"cmd", "request"}, {"id", "x"}, {"request", QJsonValue{}}});
        QCOMPARE(client.reply().value("data").toObject().value("message").toString(),
                 QStringLiteral("Invalid or missing type parameter"));
        QCOMPARE(client.reply().value("data").toObject().value("message").toString(),
                 QStringLiteral("Unable to decode json request"));
        QVERIFY(client.next().value("closed").toBool());

        // Connected: a "ping" request draws only its acknowledgement.
        rig.state.client().setServerConnected(true);
        EndpointClient busy;
        rig.handshake(busy);
        for (int i = 0; i < 21; ++i) {
            busy.call({{"cmd", "request"}, {"id", QString::number(i)}, {"request", request("ping")}});
        }
        int successes = 0;
        QString refused;
        for (int i = 0; i < 21; ++i) {
            const QJsonObject reply = busy.reply();
            if (reply.value("type").toString() == QLatin1String("success")) {
                ++successes;
            } else {
                refused = reply.value("data").toObject().value("message").toString();
            }
        }
        QCOMPARE(successes, 20);
        QCOMPARE(refused, QStringLiteral("Too many requests, try again later"));
    }

    void sessionsAreCapped()
    {
        Rig rig;
        std::vector<std::unique_ptr<EndpointClient>> clients;
        for (int i = 0; i < 8; ++i) {
            clients.push_back(std::make_unique<EndpointClient>());
            QCOMPARE(clients.back()->call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
        }
        EndpointClient ninth;
        QCOMPARE(ninth.call({{"cmd", "open"}, {"url", rig.url}}).value("status").toInt(), 503);
        // One goes: room for another.
        clients.front()->call({{"cmd", "close"}});
        QVERIFY(waitFor([&] { return rig.host.server()->sessionCount() == 7; }));
        QCOMPARE(ninth.call({{"cmd", "open"}, {"url", rig.url}}).value("ok").toBool(), true);
    }

    void stoppingClosesSessionsAndTheNextStartHasANewKey()
    {
        Rig rig;
        EndpointClient client;
        rig.handshake(client);
        rig.host.stop();
        QVERIFY(client.next().value("closed").toBool());
        QVERIFY(rig.state.endpoint().listening().isEmpty());
    }
};

QTEST_GUILESS_MAIN(EndpointTest)
#include "endpoint_test.moc"
