// Operating-system notifications through a notification server on a private session
// bus (run under dbus-run-session): what is shown for a waiting request, and what a
// click on a notification opens.
#include "app/core/options.h"
#include "app/notify/notification_helper.h"
#include "tests/app/fake_control.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// The bus name and the interface name are the same string, so click() also uses this as the
// interface of its signal.
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

/// The desktop's notification server as the tests play it, on its own connection.
class FakeServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One received Notify call, reduced to what the tests compare, with the id that was returned
    // for it.
    struct Shown {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
    };

    // The object is exported before the name is claimed, so whoever finds the name on the bus also
    // finds something that answers.
    explicit FakeServer(QDBusConnection bus) : m_bus{std::move(bus)}
    {
        m_bus.registerObject(PATH, this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(SERVICE);
    }
    // Undone in reverse order: the name goes first, so no new caller is led to an object that is
    // about to vanish.
    ~FakeServer() override
    {
        m_bus.unregisterService(SERVICE);
        m_bus.unregisterObject(PATH);
    }

    /// The user clicks notification `id`.
    void click(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PATH, SERVICE, QStringLiteral("ActionInvoked"));
        // ActionInvoked carries the notification's id and the key of the chosen action. "default"
        // is the key for a click on the notification itself, which is why a test checks that the
        // application offered it.
        signal << id << QStringLiteral("default");
        m_bus.send(signal);
    }

    std::vector<Shown> shown;

public slots:
    // Qt derives the D-Bus signature from these parameter types, so the unnamed ones must stay
    // even though they are unused. The id of a notification to replace is ignored, and each call
    // adds an entry.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int)
    {
        shown.push_back({++m_lastId, summary, body, actions});
        return m_lastId;
    }

private:
    QDBusConnection m_bus;
    // The first notification gets 41, so a server id cannot pass for one of the application's own
    // small ids.
    uint m_lastId = 40;
};

// The whole path from application state to desktop and back. The helper uses the state, the wallet
// and the service, so it is declared after them and destroyed before them.
struct Rig {
    Rig()
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})},
          server{QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notification-server"))},
          service{sink},
          helper{state, wallet, service, true}
    {
        wallet.setWorkDirectory(dir.path());
        // Counts the calls in place of raising a window.
        helper.setBringToFront([this] { ++broughtToFront; });
    }
    // This only drops the connection's name. The server member still holds a reference, so its
    // destructor can unregister over the open connection, and the next Rig can connect under the
    // same name afresh.
    ~Rig() { QDBusConnection::disconnectFromBus(QStringLiteral("fake-notification-server")); }

    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    FakeServer server;
    FreedesktopNotifications sink;
    LocalNotificationService service;
    NotificationHelper helper;
    int broughtToFront = 0;
};

// The item id and the txid are separate on purpose: a notification names the txid, while the tests
// check the id of the item that was opened.
proto::TransItem received(const char* id, const char* txid)
{
    proto::TransItem item;
    item.set_id(id);
    item.set_created_at(1);
    item.mutable_tx()->set_txid(txid);
    item.mutable_tx()->set_network_fee(0);
    item.mutable_tx()->set_vsize(0);
    item.mutable_tx()->set_memo("");
    return item;
}

}  // namespace

class NotifyTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        // A skip in initTestCase skips the test functions too, so a machine without a session bus
        // reports no failures.
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("no session bus (run under dbus-run-session)");
        }
    }
    // The fake is shared by the test functions, and a later check compares the whole request log,
    // so nothing may be left over from an earlier test.
    void init() { fake.reset(); }

    void aWaitingRequestIsAnnouncedAndItsClickOpensTheMenu()
    {
        Rig rig;
        QSignalSpy closePopups{&rig.helper, &NotificationHelper::closePopupsRequested};
        proto::From_SignerRequest request;
        request.set_req_id("r1");
        request.set_origin("dex.example");
        request.mutable_sign()->set_network_fee(10);
        // This is the id in the application's own list, distinct from the server's id, and it is
        // the one the menu must open with.
        const int id = rig.state.notifications().addNotification(request);
        QVERIFY(waitFor([&] { return rig.server.shown.size() == 1; }));
        QCOMPARE(rig.server.shown[0].summary, QStringLiteral("Pendrel: Signature Required"));
        QCOMPARE(rig.server.shown[0].body, QString{});
        QVERIFY(rig.server.shown[0].actions.contains(QStringLiteral("default")));
        // The server records the notification while still inside the Notify call, before its reply
        // can arrive. Waiting for the service's count as well keeps the click from overtaking that
        // reply.
        QVERIFY(waitFor([&] { return rig.service.nextId() == 1; }));
        rig.server.click(rig.server.shown[0].id);
        QVERIFY(waitFor([&] { return rig.state.notifications().showNotificationMenu() == id; }));
        QCOMPARE(closePopups.count(), 1);
        QCOMPARE(rig.broughtToFront, 1);
        // A request that is gone opens nothing.
        rig.state.notifications().setShowNotificationMenu(0);
        rig.state.notifications().removeNotification(id, Notifications::RemovalReason::Expired);
        rig.server.click(rig.server.shown[0].id);
        // The second call to the front shows that the click was handled. Without this wait the
        // next check would pass simply because nothing had happened yet.
        QVERIFY(waitFor([&] { return rig.broughtToFront == 2; }));
        QCOMPARE(rig.state.notifications().showNotificationMenu(), 0);
    }

    void aClickOpensTheTransaction()
    {
        Rig rig;
        QSignalSpy page{&rig.helper, &NotificationHelper::transactionsPageRequested};
        proto::From_UpdatedTxs updated;
        *updated.add_items() = received("item-1", "txid-1");
        // The transaction is known before the click, so it can be opened from the state without
        // asking the client library.
        rig.state.transactions().update(updated);
        rig.service.showNotification(QStringLiteral("Received"), QStringLiteral("L-BTC"),
                                     toJsonString({FcmPayloadType::recv, QStringLiteral("txid-1"), std::nullopt}));
        QVERIFY(waitFor([&] { return rig.server.shown.size() == 1; }));
        rig.server.click(rig.server.shown[0].id);
        QVERIFY(waitFor([&] { return rig.state.dialogs().lastTxDialog().has_value(); }));
        QCOMPARE(rig.state.dialogs().lastTxDialog()->item.id(), std::string{"item-1"});
        QCOMPARE(page.count(), 1);
    }

    void aTransactionNotYetKnownOpensWhenItArrivesAndIsAskedForOnce()
    {
        Rig rig;
        // The client must be running, because a txid the state does not know is requested through
        // it.
        QVERIFY(rig.wallet.startClient());
        // The payload is plain text here, not JSON. The txid is still read from it, but the type
        // comes out as unknown.
        rig.service.showNotification(QStringLiteral("Received"), {}, QStringLiteral("Recv: txid-2"));
        QVERIFY(waitFor([&] { return rig.server.shown.size() == 1; }));
        rig.server.click(rig.server.shown[0].id);
        QVERIFY(waitFor([&] { return rig.helper.pending().size() == 1; }));
        QCOMPARE(rig.helper.pending()[0].type, std::optional{FcmPayloadType::unknown});
        QVERIFY(!rig.state.dialogs().lastTxDialog());
        // Each server connection asks for the first waiting transaction, but only once.
        rig.state.notifications().requestTxFromBackend();
        // The second call must add nothing: the log below holds exactly one request.
        rig.state.notifications().requestTxFromBackend();
        QCOMPARE(fake.requestLog(), QStringList{"{\"showTransaction\":{\"txid\":\"txid-2\"}}"});
        // The library's answer settles it and is acknowledged with an empty request.
        proto::TransItem item = received("item-2", "txid-2");
        rig.state.transactions().showTransaction(item);
        QVERIFY(rig.state.dialogs().lastTxDialog().has_value());
        QCOMPARE(rig.state.dialogs().lastTxDialog()->item.id(), std::string{"item-2"});
        QVERIFY(rig.helper.pending().empty());
        QCOMPARE(fake.requestLog().last(), QStringLiteral("{\"showTransaction\":{}}"));
        // A further update of the same transaction opens nothing.
        rig.state.dialogs().reset();
        proto::From_UpdatedTxs updated;
        *updated.add_items() = item;
        rig.state.transactions().update(updated);
        QVERIFY(!rig.state.dialogs().lastTxDialog());
    }

    void withoutABusNothingShowsAndNothingFails()
    {
        // No connection was ever opened under this name, so Qt hands back a disconnected one.
        FreedesktopNotifications sink{QDBusConnection{QStringLiteral("no-such-connection")}};
        QSignalSpy shown{&sink, &NotificationSink::shown};
        sink.show(QStringLiteral("t"), {}, {});
        // Checked without waiting: the failure is reported through the signal, with false as its
        // first argument, before show() returns.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().at(0).toBool(), false);
    }
};

// D-Bus delivery needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(NotifyTest)
#include "notify_test.moc"
