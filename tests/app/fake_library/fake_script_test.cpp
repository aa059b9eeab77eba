// The fake library's JSON side, which the screen tests and scripts/screens stand on:
// the request log, events given as JSON (with required fields written as the library
// writes them), scripted timelines with their triggers, replies, restarts and
// screenshot points. Driven through the program's own binding (ClientLibrary).
#include "app/core/client_library.h"
#include "app/messages/message_glue.h"
#include "tests/app/fake_control.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>
#include <vector>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Guards `posted`, since scripted events arrive on the runner's thread while the test reads on its
// own.
std::mutex postedMutex;
std::vector<std::uint64_t> posted;

// Stands in for the program's post function. A non-zero answer tells the fake that the event was
// delivered, so its buffer now belongs to the test, and `takeEvents` has to free it.
std::int8_t collect(std::int64_t, const CorvantaPostedValue* value)
{
    std::lock_guard lock{postedMutex};
    posted.push_back(static_cast<std::uint64_t>(value->value));
    return 1;
}

constexpr std::int64_t PORT = 77;

}  // namespace

// Drives one loaded fake from two sides: `library` makes the calls the program would make, while
// `fake` scripts the answers and reads what was recorded. `init` resets the fake and starts a
// client before each test, so the tests do not depend on each other's scripts or counters. Events
// pass from `collect` into `posted` and leave it through `takeEvents`.
class FakeScriptTest : public QObject {
    Q_OBJECT

    FakeControl fake;
    // Opens the same path as `fake`, so both reach one loaded library and one set of state.
    ClientLibrary library{QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)}};
    std::uint64_t client = 0;
    QTemporaryDir dir;

    // Every event posted so far, decoded and freed, oldest first.
    std::vector<proto::From> takeEvents()
    {
        std::vector<std::uint64_t> ids;
        {
            std::lock_guard lock{postedMutex};
            // Swapping keeps the lock short: decoding runs without it, and events arriving
            // meanwhile wait for the next call.
            ids.swap(posted);
        }
        std::vector<proto::From> events;
        for (const std::uint64_t id : ids) {
            auto data = library.msgPtr(id);
            auto length = library.msgLen(id);
            // Freed only after decoding, because `data` points into the event's own buffer.
            auto from = decodeFrom(*data, static_cast<std::size_t>(*length));
            (void)library.msgFree(id);
            // An event that does not decode becomes an empty message, so the number and positions
            // of the events still match what was posted.
            events.push_back(from ? *from : proto::From{});
        }
        return events;
    }

    // Waits until `count` more events have arrived and returns their variants.
    QStringList variants(std::size_t count)
    {
        (void)waitFor([&] {
            std::lock_guard lock{postedMutex};
            return posted.size() >= count;
        }, 3000);
        // The outcome of the wait is ignored on purpose: after a timeout the shorter list makes
        // the caller's comparison fail and show what did arrive. The list can also be longer than
        // `count` if more events came in.
        QStringList names;
        for (const auto& from : takeEvents()) {
            names.append(whichMsg(from));
        }
        return names;
    }

    void send(const proto::To& to)
    {
        const std::string bytes = encodeMessage(to);
        // A failing check here returns from this helper only; the test is marked as failed but
        // goes on with its next statement.
        QVERIFY(library.sendRequest(client, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    void start()
    {
        auto started = library.clientStart(0, dir.path(), QStringLiteral("test"), PORT);
        QVERIFY(started);
        // Later requests use the newest handle, as a test may start the client more than once.
        client = *started;
    }

private slots:
    void initTestCase()
    {
        // Read by the fake when it writes its first line.
        qputenv("CORVANTA_FAKE_TO_LOG", QDir{dir.path()}.filePath(QStringLiteral("requests.jsonl")).toUtf8());
        // Done once for the whole run, because `fake_reset` keeps the post function.
        QVERIFY(library.storePostFunction(&collect));
    }

    void init()
    {
        // Keeps a folder set by the screenshot test from holding up the scripts of later tests.
        qunsetenv("CORVANTA_FAKE_SHOT_DIR");
        fake.reset();
        (void)takeEvents();
        start();
    }

    void cleanup()
    {
        fake.reset();
        (void)takeEvents();
    }

    void requestsAreLoggedAsJsonLines()
    {
        proto::To login;
        login.mutable_login()->set_mnemonic("abandon about");
        proto::To inactive;
        inactive.mutable_app_state()->set_active(false);
        proto::To receive;
        receive.set_get_recv_address(proto::AMP_);
        proto::To order;
        // This is 2^53 + 1, the first whole number a double cannot hold: it would round to
        // 9007199254740992.
        order.mutable_start_order()->set_order_id(9007199254740993ULL);
        for (const auto* to : {&login, &inactive, &receive, &order}) {
            send(*to);
        }
        // No variant: the library would stop the process; not logged.
        (void)library.sendRequest(client, reinterpret_cast<const std::uint8_t*>("\x00"), 1);

        const QStringList expected{
            QStringLiteral(R"j({"login":{"mnemonic":"abandon about"}})j"),
            // A field set to its default is still shown.
            QStringLiteral(R"j({"appState":{"active":false}})j"),
            QStringLiteral(R"j({"getRecvAddress":"AMP_"})j"),
            // Above 2^53: as decimal text, exact.
            QStringLiteral(R"j({"startOrder":{"orderId":"9007199254740993"}})j"),
        };
        QCOMPARE(fake.requestLog(), expected);
        // Five requests went out and four were logged. The one without a variant counts as misuse,
        // yet its raw bytes are recorded, hence 5 below.
        QCOMPARE(fake.misuse(), 1);
        QCOMPARE(fake.requestCount(), 5);

        QFile file{QDir{dir.path()}.filePath(QStringLiteral("requests.jsonl"))};
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The file is only ever appended to and a reset does not empty it, so the comparison takes
        // just the last four lines.
        QCOMPARE(lines.mid(lines.size() - 4), expected);
        // The requests hold mnemonics, so neither the group nor others may read the file.
        QCOMPARE(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions{});

        fake.clearRequests();
        QCOMPARE(fake.requestLog(), QStringList{});
        QCOMPARE(fake.requestCount(), 0);
    }

    void eventsGivenAsJsonAreEncodedAsTheLibraryWritesThem()
    {
        QVERIFY2(fake.postJson(R"j({"login": {"success": {"nativeSegwitDescriptor": "wpkh(x)"}}})j") == 1,
                 qPrintable(fake.lastError()));
        // Schema names are read as well; 64-bit numbers as text or number.
        QCOMPARE(fake.postJson(R"j({"start_order": {"order_id": "9007199254740993", "error": "no"}})j"), 1);
        QCOMPARE(fake.postJson(R"j({"loadUtxos": {"utxos": [{"txid": "ab"}]}})j"), 1);
        QCOMPARE(fake.postJson(R"j({"newBlock": {}})j"), 1);
        // No waiting is needed: `postJson` calls `collect` on this thread before it returns.
        auto events = takeEvents();
        QCOMPARE(events.size(), std::size_t{4});

        const auto& success = events[0].login().success();
        QCOMPARE(success.native_segwit_descriptor(), std::string{"wpkh(x)"});
        // Required fields are always written, also when empty.
        QVERIFY(success.has_nested_segwit_descriptor());
        QCOMPARE(events[1].start_order().order_id(), 9007199254740993ULL);
        QCOMPARE(events[1].start_order().error(), std::string{"no"});
        const auto& utxos = events[2].load_utxos();
        // The JSON named neither the account nor these output fields, yet they are present with
        // their defaults, while `error_msg` stays absent.
        QVERIFY(utxos.has_account());
        QCOMPARE(utxos.account(), proto::REG);
        QVERIFY(utxos.utxos(0).has_vout() && utxos.utxos(0).has_is_confidential());
        QVERIFY(!utxos.has_error_msg());
        QCOMPARE(whichMsg(events[3]), QStringLiteral("newBlock"));
    }

    // Each row pairs a bad event with a piece of text that the reported reason has to contain, so
    // the full wording is free to change.
    void malformedEventsAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray{"{login"} << QStringLiteral("JSON");
        QTest::newRow("unknown field") << QByteArray{R"j({"login": {"sucess": {}}})j"} << QStringLiteral("sucess");
        QTest::newRow("unknown enum constant") << QByteArray{R"j({"loadUtxos": {"account": "BOTH"}})j"}
                                               << QStringLiteral("BOTH");
        QTest::newRow("no variant") << QByteArray{"{}"} << QStringLiteral("without a variant");
    }

    void malformedEventsAreRefusedWithTheReason()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QCOMPARE(fake.postJson(json), -1);
        QVERIFY2(fake.lastError().contains(reason), qPrintable(fake.lastError()));
        // A refusal has to leave nothing behind: not even a partly filled event may reach the post
        // function.
        QCOMPARE(takeEvents().size(), std::size_t{0});
    }

    void stepsRunInOrderOnTheirTriggers()
    {
        QVERIFY(fake.loadScript(R"j({
          "steps": [
            {"post": {"walletLoaded": {}}},
            {"waitTo": "login", "post": [{"login": {"success": {}}}, {"syncComplete": {}}]},
            {"waitTo": {"appState": {"active": true}}, "post": {"serverConnected": {}}},
            {"waitMs": 50, "post": {"newBlock": {}}}
          ],
          "replies": [{"to": "loadUtxos", "post": {"loadUtxos": {}}}]
        })j"));
        QCOMPARE(variants(1), QStringList{QStringLiteral("walletLoaded")});
        // A step counts as run once its events are out: just after the last one shows, the
        // runner may not have counted it yet.
        QTRY_COMPARE(fake.scriptPending(), 3);

        // The second step waits for a login, so this request moves nothing. The reply to
        // `loadUtxos` still comes, which shows that replies do not depend on where the steps
        // stand, and three steps remain.
        proto::To inactive;
        inactive.mutable_app_state()->set_active(false);
        send(inactive);
        proto::To utxos;
        utxos.set_load_utxos(proto::REG);
        send(utxos);
        QCOMPARE(variants(1), QStringList{QStringLiteral("loadUtxos")});
        QCOMPARE(fake.scriptPending(), 3);

        // Both requests at once: the second is matched after the first, not lost.
        proto::To login;
        login.mutable_login()->set_mnemonic("m");
        proto::To active;
        active.mutable_app_state()->set_active(true);
        send(login);
        send(active);
        send(utxos);
        // Five events are due: two from the login step, one from the active step, one after the 50
        // ms wait, and the single reply.
        const QStringList rest = variants(5);
        QCOMPARE(rest.size(), 5);
        // The reply runs as its request comes; the steps keep their own order.
        QStringList steps = rest;
        // The reply may land anywhere among the steps' events, so it is taken out before their
        // order is compared.
        steps.removeAll(QStringLiteral("loadUtxos"));
        QCOMPARE(steps, (QStringList{QStringLiteral("login"), QStringLiteral("syncComplete"),
                                     QStringLiteral("serverConnected"), QStringLiteral("newBlock")}));
        QCOMPARE(rest.count(QStringLiteral("loadUtxos")), 1);
        QTRY_COMPARE(fake.scriptPending(), 0);
    }

    void aNewStartRunsTheScriptAgain()
    {
        QVERIFY(fake.loadScript(R"j({"steps": [{"post": {"walletLoaded": {}}},
                                              {"waitTo": "logout", "post": {"logout": {}}}]})j"));
        QCOMPARE(variants(1), QStringList{QStringLiteral("walletLoaded")});
        // Starts a second client without loading the script again. `walletLoaded` showing up once
        // more proves that the steps began afresh.
        start();
        QCOMPARE(variants(1), QStringList{QStringLiteral("walletLoaded")});
        // The first of the two steps has run again, and the other waits for a logout.
        QTRY_COMPARE(fake.scriptPending(), 1);
        proto::To logout;
        logout.mutable_logout();
        send(logout);
        QCOMPARE(variants(1), QStringList{QStringLiteral("logout")});
    }

    void aScriptLoadedBeforeTheStartWaitsForIt()
    {
        // `init` has already started a client; this second reset makes the fake forget that, so
        // the script has nothing to run on yet.
        fake.reset();
        QVERIFY(fake.loadScript(R"j({"steps": [{"post": {"walletLoaded": {}}}]})j"));
        // Gives a timeline that wrongly began at once the time to show itself.
        QTest::qWait(50);
        QCOMPARE(takeEvents().size(), std::size_t{0});
        QCOMPARE(fake.scriptPending(), 1);
        start();
        QCOMPARE(variants(1), QStringList{QStringLiteral("walletLoaded")});
    }

    // The rows cover the shape of the script, its triggers, its events and its screenshot names.
    // Where a reason gives a step number, counting starts at 1.
    void malformedScriptsAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        struct Case {
            const char* name;
            const char* json;
            const char* reason;
        };
        static const Case cases[] = {
            {"not an object", "[]", "JSON object"},
            {"unknown list", R"j({"stepz": []})j", "stepz"},
            {"unknown step key", R"j({"steps": [{"post": {"newTx": {}}, "wait": 5}]})j",
             "step 1: unknown key \"wait\""},
            {"two triggers", R"j({"steps": [{"waitMs": 5, "waitTo": "logout", "screenshot": "a"}]})j", "not both"},
            {"no action", R"j({"steps": [{"waitMs": 5}]})j", "posts events"},
            {"negative wait", R"j({"steps": [{"waitMs": -1, "screenshot": "a"}]})j", "whole number"},
            {"unknown request variant", R"j({"steps": [{"waitTo": "logon", "screenshot": "a"}]})j", "logon"},
            {"unknown request field", R"j({"steps": [{"waitTo": {"login": {"pin": "1"}}, "screenshot": "a"}]})j",
             "pin"},
            {"bad event in step 2", R"j({"steps": [{"screenshot": "a"}, {"post": [{"newTx": {}}, {"newTx": 1}]}]})j",
             "step 2:"},
            {"screenshot name leaving the folder", R"j({"steps": [{"screenshot": "../home"}]})j", "screenshot name"},
            {"reply without events", R"j({"replies": [{"to": "logout"}]})j", "reply 1"},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << QByteArray{c.json} << QString::fromUtf8(c.reason);
        }
    }

    void malformedScriptsAreRefusedWithTheReason()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        // A valid script that waits for a logout no one sends, so it keeps exactly one pending
        // step. That count is then the proof that the refused script did not replace it.
        QVERIFY(fake.loadScript(R"j({"steps": [{"waitTo": "logout", "post": {"logout": {}}}]})j"));
        QVERIFY(!fake.loadScript(json));
        QVERIFY2(fake.lastError().contains(reason), qPrintable(fake.lastError()));
        // The script before stays.
        QCOMPARE(fake.scriptPending(), 1);
    }

    void screenshotPointsHoldTheTimelineUntilTaken()
    {
        QTemporaryDir shots;
        // Has to be set before the script is loaded, because the folder is read when the runner is
        // made.
        qputenv("CORVANTA_FAKE_SHOT_DIR", shots.path().toUtf8());
        QVERIFY(fake.loadScript(R"j({"steps": [{"post": {"walletLoaded": {}}, "screenshot": "home"},
                                              {"post": {"newBlock": {}}}]})j"));
        const QString request = QDir{shots.path()}.filePath(QStringLiteral("shot-001.request"));
        QTRY_VERIFY(QFile::exists(request));
        QFile file{request};
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray{"home\n"});
        // Leaves the runner time to go past the point if it were not held. `variants(1)` then
        // takes all events so far, so a `newBlock` that came too early would fail the comparison.
        QTest::qWait(100);
        QCOMPARE(variants(1), QStringList{QStringLiteral("walletLoaded")});
        // Both steps are still pending: the first has posted its event but does not count as run
        // until its screenshot is taken.
        QCOMPARE(fake.scriptPending(), 2);
        QVERIFY(!QFile::exists(QDir{shots.path()}.filePath(QStringLiteral("done"))));

        // Removing the request file is the signal that the screenshot was taken, and the timeline
        // goes on from there. The `done` file follows once the last step has run.
        QVERIFY(QFile::remove(request));
        QCOMPARE(variants(1), QStringList{QStringLiteral("newBlock")});
        QTRY_VERIFY(QFile::exists(QDir{shots.path()}.filePath(QStringLiteral("done"))));
        QCOMPARE(fake.shotsTaken(), 1);
    }
};

// Runs with a core application and no display, yet with the event loop that `waitFor` and the
// retrying checks need.
QTEST_GUILESS_MAIN(FakeScriptTest)
#include "fake_script_test.moc"
