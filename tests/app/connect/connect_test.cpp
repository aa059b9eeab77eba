// Connect and sign requests, sessions and incoming links through the fake library:
// what reaches the request list, what is sent (the `To` log), the auto-sign limit,
// the desktop window's attention and the link handler.
#include "app/connect/autosign.h"
#include "app/connect/connect_hub.h"
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/logger/logger.h"
#include "tests/app/fake_control.h"
#include "tests/app/flow_rig.h"
#include "tests/app/recording_attention.h"
#include "tests/app/recording_platform.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Ids of 64 characters made of one repeated letter, so they are easy to tell apart in a failure
// text. LBTC and USDT are given prices in the limit tests; OTHER is not inserted into an asset
// list, which is what makes it the unknown asset.
const std::string LBTC(64, 'b');
const std::string USDT(64, 'c');
const std::string OTHER(64, 'd');
using BalanceList = std::vector<std::pair<std::string, std::int64_t>>;

// One wallet with its state and connect hub, driven without a real library: messages from the
// library enter through dispatch(), and what the wallet sends back is read from the fake's request
// log. A test builds its own Rig, so no request, session or grant carries over from another test.
struct Rig {
    /// Time is `platform`'s manual clock, the one every family and the hub run on.
    explicit Rig(RecordingPlatform& platform)
        : wallet{state, std::make_unique<ClientLibrary>(QStringList{QStringLiteral(CORVANTA_FAKE_CLIENT)})},
          hub{state, wallet}
    {
        // Runs after the hub is built but before a test can start the client or deliver a message,
        // so lifetimes are measured on the manual clock from the first request on.
        wallet.setPlatform(platform);
        wallet.setWorkDirectory(dir.path());
    }
    // The declaration order matters: members are built from top to bottom and destroyed in
    // reverse. The wallet takes a reference to the state, the hub takes both, and the directory
    // has to outlast the wallet that works in it.
    QTemporaryDir dir;
    AppState state;
    CorvantaWallet wallet;
    ConnectHub hub;

    // Fills one message and hands it to the dispatcher directly, so its handlers have run by the
    // time this returns, except for work they postpone to the event loop. A failed QVERIFY leaves
    // just this helper: the test is marked as failed, yet its next lines still run.
    void dispatch(const std::function<void(proto::From&)>& build)
    {
        proto::From from;
        build(from);
        QVERIFY(wallet.dispatcher().dispatch(from));
    }
    // Local by default, because auto-sign can be granted to local sessions alone; the test of that
    // rule passes false.
    void addSession(const char* id, const char* domain, bool local = true)
    {
        dispatch([&](proto::From& f) {
            auto* session = f.mutable_session_added()->mutable_session();
            session->set_session_id(id);
            session->set_domain(domain);
            session->set_is_local(local);
        });
    }
    // An absent `ttl` leaves the field unset, which is not the same as 0: an unset lifetime keeps
    // the request until it is answered, cancelled or cleared, while 0 drops it on arrival.
    void connectRequest(const char* reqId, std::optional<quint64> ttl = std::nullopt, const char* origin = "dex.example")
    {
        dispatch([&](proto::From& f) {
            f.mutable_signer_request()->set_req_id(reqId);
            f.mutable_signer_request()->set_origin(origin);
            if (ttl) {
                f.mutable_signer_request()->set_ttl_milliseconds(*ttl);
            }
            // Touching the empty sub-message is enough: it marks the request as a connect request
            // rather than a sign request.
            f.mutable_signer_request()->mutable_connect();
        });
    }
    /// The open authentication questions' tickets.
    QList<int> tickets() const
    {
        QList<int> out;
        // The cast lets this const helper call gate() on the hub; the list is merely read. With
        // the wallet's own consent switched on the result stays empty, as the questions then open
        // as prompts.
        for (const AuthQuestionView& question : const_cast<ConnectHub&>(hub).gate().pending()) {
            out.append(question.ticket);
        }
        return out;
    }
};

// The exact text of an answer in the request log. It is compared as a string, so key order and the
// missing spaces count: signerResponse("r1", true) gives
// {"signerResponse":{"reqId":"r1","accept":true}}. The id is inserted without JSON escaping, so
// test ids must be plain text.
QString signerResponse(const char* reqId, bool accept)
{
    return QStringLiteral("{\"signerResponse\":{\"reqId\":\"%1\",\"accept\":%2}}")
        .arg(QLatin1String(reqId), accept ? QStringLiteral("true") : QStringLiteral("false"));
}

// Builds a sign request for the auto-sign check. Amounts are signed and in the asset's smallest
// unit: a negative one leaves the wallet, a positive one comes in. Duplicate assets would be added
// as separate entries, since nothing is merged here.
proto::From_SignerRequest_Sign signOf(std::vector<std::pair<std::string, std::int64_t>> balances, quint64 fee,
                                      int recipients = 0)
{
    proto::From_SignerRequest_Sign sign;
    for (const auto& [asset, amount] : balances) {
        auto* b = sign.add_balances();
        b->set_asset_id(asset);
        b->set_amount(amount);
    }
    // Recipients get made-up addresses (lq1qq0, lq1qq1 and so on) and a fixed 1000 units of LBTC.
    // They are there to show that recipients without balances still count as an empty payload.
    for (int i = 0; i < recipients; ++i) {
        auto* r = sign.add_recipients();
        r->set_address("lq1qq" + std::to_string(i));
        r->set_amount(1000);
        r->set_asset_id(LBTC);
    }
    sign.set_network_fee(fee);
    return sign;
}

/// A window the test minimises, restores and focuses by hand.
class FakeWindow : public AttentionWindow {
public:
    bool minimized = false;
    bool visible = true;
    bool focused = false;
    // Calls made by the window service in order, including those that changed nothing. What the
    // test does by hand, such as userFocus(), is not recorded.
    QStringList calls;
    /// Whether a restore by the service emits the window event (a window manager does).
    bool answersRestore = true;

    bool isMinimized() const override { return minimized; }
    bool isVisible() const override { return visible; }
    bool isFocused() const override { return focused; }
    void restore() override
    {
        // Recorded before the state is looked at, so a restore of a window that is not minimised
        // shows up too, though it emits no signal.
        calls.append(QStringLiteral("restore"));
        if (minimized) {
            // Cleared before the signal goes out, so a slot that asks isMinimized() already sees
            // the restored window.
            minimized = false;
            if (answersRestore) {
                emit restored();
            }
        }
    }
    // Neither show() nor focus() changes the flags. The window therefore stays unfocused after the
    // service raises it, and attention remains active until the test calls userFocus() or the
    // request is settled.
    void show() override { calls.append(QStringLiteral("show")); }
    void focus() override { calls.append(QStringLiteral("focus")); }
    void minimize() override
    {
        calls.append(QStringLiteral("minimize"));
        minimized = true;
    }
    /// The user clicks the window.
    void userFocus()
    {
        // Set before the signal for the same reason as in restore(): listeners that query the
        // window must see the new state.
        focused = true;
        // The qualified name is needed because the bool member `focused` hides the inherited
        // signal of the same name.
        emit AttentionWindow::focused();
    }
};

}  // namespace

// Each private slot is a test that Qt Test calls by name; a slot with the `_data` suffix supplies
// the rows of the slot it is named after. `fake` is the one object the tests share, and many of
// them compare its whole request log, so they depend on the reset in init().
class ConnectTest : public QObject {
    Q_OBJECT

    FakeControl fake;

private slots:
    // Runs once, before the first test, and fixes the flavor values for the whole process; the
    // result is dropped on purpose.
    void initTestCase() { (void)FlavorConfig::set(FlavorValues{}); }
    // Runs before every test and before every data row, so an entry left in the log by one row
    // cannot fail the next.
    void init() { fake.reset(); }

    // Ids count up from 1. The list shows the newest first, while nextPendingId() gives the oldest
    // one still waiting: after "a" and "b" the keys are 2, 1 and the next id is 1.
    void requestsGetIdsInArrivalOrderAndStandNewestFirst()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        rig.connectRequest("a");
        rig.connectRequest("b");
        const Notifications& n = rig.state.notifications();
        QCOMPARE(n.requests().keys(), (QStringList{"2", "1"}));
        QCOMPARE(n.nextPendingId(), 1);
        QCOMPARE(n.pendingBadgeCount(), 2);
        QVERIFY(n.activeNotifications());
        // A request without a lifetime never expires.
        clock.advance(std::chrono::milliseconds{24LL * 3600 * 1000});
        QCOMPARE(n.requests().count(), 2);
        // -1 means that there is no countdown, as opposed to 0, which is a countdown in its last
        // second.
        QCOMPARE(n.secondsLeft(1), -1);
    }

    // A lifetime of 0 is already over on arrival: the request is not listed, no delivery is
    // signalled, and the library gets no refusal either.
    void aRequestWithoutLifetimeLeftIsDropped()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        QSignalSpy delivered{&rig.state.notifications(), &Notifications::requestDelivered};
        rig.connectRequest("late", 0);
        QCOMPARE(rig.state.notifications().requests().count(), 0);
        QCOMPARE(delivered.count(), 0);
        QCOMPARE(fake.requestLog(), QStringList{});
    }

    // Walks 1500 ms up to the edge: 1500 left counts as 1 second, 500 left as 0, since parts of a
    // second are cut off. At 1499 ms the request is still listed and at 1500 ms it is gone, so 0
    // seconds left does not yet mean expired.
    void aRequestExpiresAfterItsLifetimeOnTheMonotonicClock()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        QSignalSpy resolved{&rig.state.notifications(), &Notifications::requestResolved};
        rig.connectRequest("r", 1500);
        Notifications& n = rig.state.notifications();
        QCOMPARE(n.secondsLeft(1), 1);
        clock.advance(std::chrono::milliseconds{1000});
        QCOMPARE(n.secondsLeft(1), 0);
        // The countdown has to signal progress by itself, because the request does not change
        // while its time runs down. The check asks for at least one tick and leaves the exact
        // number open.
        QVERIFY(n.countdownTick() >= 1);
        clock.advance(std::chrono::milliseconds{499});
        QCOMPARE(n.requests().count(), 1);
        clock.advance(std::chrono::milliseconds{1});
        QCOMPARE(n.requests().count(), 0);
        QCOMPARE(resolved.count(), 1);
        // The second argument of the signal carries the reason, which tells an expiry apart from
        // an answer or a cancel by the library.
        QCOMPARE(resolved.first().at(1).value<Notifications::RemovalReason>(), Notifications::RemovalReason::Expired);
        // Nothing goes to the library for an expired request, and no timer is left behind.
        QCOMPARE(fake.requestLog(), QStringList{});
        QCOMPARE(clock.pendingTimers(), std::size_t{0});
    }

    // The second accept() comes while the first still waits for authentication. The request id is
    // marked as being accepted, so no second question opens and the library receives a single
    // answer.
    void acceptingTwiceSendsOneAnswer()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        rig.connectRequest("r1", 60'000);
        rig.hub.accept(1, QStringLiteral("r1"));
        rig.hub.accept(1, QStringLiteral("r1"));
        QVERIFY(rig.state.notifications().isAccepting(QStringLiteral("r1")));
        // The question may open only after accept() has returned, so the test runs the event loop
        // until a ticket appears.
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        QCOMPARE(rig.tickets().size(), 1);
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        QCOMPARE(fake.requestLog(), QStringList{signerResponse("r1", true)});
        QCOMPARE(rig.state.notifications().requests().count(), 0);
        // The mark must go once the answer is sent; a leftover one would block a later request
        // with the same id.
        QVERIFY(rig.state.notifications().acceptingReqIds().isEmpty());
    }

    // The request is looked up again when the authentication ends, not just when it starts. Here
    // it expires in between, so even a successful authentication sends nothing, and the accepting
    // mark is still removed.
    void aRequestThatExpiresWhileTheUserAuthenticatesGetsNoAnswer()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        rig.connectRequest("r1", 1500);
        rig.hub.accept(1, QStringLiteral("r1"));
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        clock.advance(std::chrono::milliseconds{1500});
        QCOMPARE(rig.state.notifications().requests().count(), 0);
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        QCOMPARE(fake.requestLog(), QStringList{});
        QVERIFY(rig.state.notifications().acceptingReqIds().isEmpty());
    }

    // A refused authentication is not a refusal of the request: nothing is sent, the entry stays,
    // and clearing the accepting mark lets the user try again.
    void aRefusedAuthenticationLeavesTheRequestWaiting()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        rig.connectRequest("r1");
        rig.hub.accept(1, QStringLiteral("r1"));
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        rig.hub.answerAuthentication(rig.tickets().first(), false);
        QCOMPARE(fake.requestLog(), QStringList{});
        QCOMPARE(rig.state.notifications().requests().count(), 1);
        QVERIFY(rig.state.notifications().acceptingReqIds().isEmpty());
        // Refusing needs no authentication.
        rig.hub.reject(1, QStringLiteral("r1"));
        QCOMPARE(fake.requestLog(), QStringList{signerResponse("r1", false)});
        QCOMPARE(rig.state.notifications().requests().count(), 0);
    }

    // Clearing drops the entries locally and sends no refusals. One of the three requests has a
    // lifetime, so the test also shows that its expiry timer is removed with it.
    void clearAllAnswersNobody()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        QSignalSpy badge{&rig.state.notifications(), &Notifications::badgeChanged};
        rig.connectRequest("a", 60'000);
        rig.connectRequest("b");
        rig.connectRequest("c");
        rig.hub.clearAll();
        QCOMPARE(rig.state.notifications().requests().count(), 0);
        QCOMPARE(badge.last().at(0).toInt(), 0);
        QCOMPARE(fake.requestLog(), QStringList{});
        QCOMPARE(clock.pendingTimers(), std::size_t{0});
    }

    void aCancelWithdrawsEveryEntryOfTheRequestAfterTheEvent()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        rig.connectRequest("same");
        // Placed between the two entries with the same id, so the cancel has to match by request
        // id and not by position in the list.
        rig.connectRequest("other");
        rig.connectRequest("same");
        QSignalSpy resolved{&rig.state.notifications(), &Notifications::requestResolved};
        rig.dispatch([](proto::From& f) { f.mutable_signer_cancel()->set_req_id("same"); });
        // The withdrawal has two steps. During the dispatch both entries stop being pending, so
        // the badge falls from 3 to 1 and a lookup by id finds nothing, while all three rows are
        // still in the list.
        QCOMPARE(rig.state.notifications().pendingBadgeCount(), 1);
        QCOMPARE(rig.state.notifications().requests().count(), 3);
        QCOMPARE(rig.state.notifications().pendingRequest(1, QStringLiteral("same")), nullptr);
        // The rows go on a later turn of the event loop, with one signal for each of them. Code
        // that reads the list straight after a cancel must therefore expect entries that can no
        // longer be answered.
        QVERIFY(waitFor([&] { return resolved.count() == 2; }));
        QCOMPARE(rig.state.notifications().requests().keys(), QStringList{"2"});
        for (const auto& call : resolved) {
            QCOMPARE(call.at(1).value<Notifications::RemovalReason>(), Notifications::RemovalReason::RemoteCancel);
        }
    }

    // s1 and s3 share a domain, yet each gets its own stop request: sessions are told apart by id,
    // and the requests follow the order in which they were added.
    void disconnectAllStopsEverySessionInOrder()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        rig.addSession("s1", "a.example");
        rig.addSession("s2", "b.example");
        rig.addSession("s3", "a.example");
        rig.hub.disconnectAll();
        QCOMPARE(fake.requestLog(), (QStringList{"{\"stopSession\":{\"sessionId\":\"s1\"}}",
                                                 "{\"stopSession\":{\"sessionId\":\"s2\"}}",
                                                 "{\"stopSession\":{\"sessionId\":\"s3\"}}"}));
        // The list follows the library, not the request.
        QCOMPARE(rig.state.sessions().sessions().count(), 3);
        // A session leaves the list when the library reports it as removed, which is why all three
        // were still there after the stop requests.
        rig.dispatch([](proto::From& f) { f.mutable_session_removed()->set_session_id("s2"); });
        QCOMPARE(rig.state.sessions().sessions().keys(), (QStringList{"s1", "s3"}));
    }

    void autosignBelongsToTheSessionTheUserAuthenticatedFor()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        // The limit check needs three things before it can pass a request: the asset with its
        // precision, the id of the asset in which the fee is paid, and a USD price.
        proto::Asset asset;
        asset.set_asset_id(LBTC);
        asset.set_precision(8);
        rig.state.assets().insertAsset(asset);
        rig.state.assets().setSpecialAssetIds(QString::fromStdString(LBTC), {}, {});
        proto::From_PortfolioPrices prices;
        (*prices.mutable_prices_usd())[LBTC] = 50000.0;
        rig.state.balances().setPortfolioPrices(prices);
        // Spends 1000 sat plus a fee of 100. At 50,000 USD that is 1100 / 100,000,000 * 50,000 =
        // 0.55 USD, far below the limit, so the grant alone decides the outcome. The request
        // carries no session id, just an origin equal to the session's domain.
        const auto sign = [&](const char* reqId) {
            rig.dispatch([&](proto::From& f) {
                f.mutable_signer_request()->set_req_id(reqId);
                f.mutable_signer_request()->set_origin("dex.example");
                *f.mutable_signer_request()->mutable_sign() = signOf({{LBTC, -1000}}, 100);
            });
        };
        rig.addSession("s1", "dex.example");
        // Granting asks first; a refusal grants nothing.
        rig.hub.setAutosign(QStringLiteral("s1"), true);
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        rig.hub.answerAuthentication(rig.tickets().first(), false);
        QVERIFY(!rig.state.sessions().isAutosign(QStringLiteral("s1")));
        rig.hub.setAutosign(QStringLiteral("s1"), true);
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        QVERIFY(rig.state.sessions().isAutosign(QStringLiteral("s1")));
        // With the grant in place the answer is sent during the dispatch: no question opens and
        // the user does not have to accept.
        sign("auto-1");
        QCOMPARE(fake.requestLog(), QStringList{signerResponse("auto-1", true)});
        // The session goes: its grant goes with it, and a new session of the same
        // domain is not trusted by it.
        rig.dispatch([](proto::From& f) { f.mutable_session_removed()->set_session_id("s1"); });
        rig.addSession("s2", "dex.example");
        // Same origin and same amount as before, but s2 holds no grant. The request lands in the
        // list and the log keeps its single entry.
        sign("asked-1");
        QCOMPARE(fake.requestLog().size(), 1);
        QCOMPARE(rig.state.notifications().requests().count(), 1);
        // Revoking needs no authentication.
        rig.hub.setAutosign(QStringLiteral("s2"), true);
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        // Takes effect before the call returns, so the check follows without a wait.
        rig.hub.setAutosign(QStringLiteral("s2"), false);
        QVERIFY(rig.state.sessions().autosignSessions().isEmpty());
    }

    void autosignIsForLocalSessionsOnly()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        rig.addSession("remote", "shop.example", false);
        rig.addSession("local", "invoice-tool", true);
        // A remote session is refused before any question.
        rig.hub.setAutosign(QStringLiteral("remote"), true);
        // Gives a question that was postponed to the event loop the chance to open; without this
        // turn an empty ticket list would prove nothing.
        QCoreApplication::processEvents();
        QVERIFY(rig.tickets().isEmpty());
        // The state refuses the grant by itself as well, so the rule holds for callers that do not
        // go through the hub.
        QVERIFY(!rig.state.sessions().grantAutosign(QStringLiteral("remote")));
        QVERIFY(rig.state.sessions().autosignSessions().isEmpty());
        // A local session that the library reports remote while the user answers gets
        // nothing; one granted loses the grant when it is listed remote.
        rig.hub.setAutosign(QStringLiteral("local"), true);
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        // Sends a session list with this one entry, the way the library reports a change to a
        // session that is already known.
        const auto listLocal = [&](bool local) {
            rig.dispatch([&](proto::From& f) {
                auto* session = f.mutable_session_list()->add_sessions();
                session->set_session_id("local");
                session->set_domain("invoice-tool");
                session->set_is_local(local);
            });
        };
        // Arrives between the question and its answer. Whether the session is local is checked
        // when the grant is made, so the successful authentication that follows grants nothing.
        listLocal(false);
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        QVERIFY(!rig.state.sessions().isAutosign(QStringLiteral("local")));
        listLocal(true);
        rig.hub.setAutosign(QStringLiteral("local"), true);
        QVERIFY(waitFor([&] { return !rig.tickets().isEmpty(); }));
        rig.hub.answerAuthentication(rig.tickets().first(), true);
        QVERIFY(rig.state.sessions().isAutosign(QStringLiteral("local")));
        // The grant does not outlive the property it rests on: as soon as the session is listed as
        // remote, it is withdrawn without any action by the user.
        listLocal(false);
        QVERIFY(!rig.state.sessions().isAutosign(QStringLiteral("local")));
    }

    void withTheWalletsConsentNothingWaitsInTheGate()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        rig.wallet.setKeyStore(std::make_unique<security::MemoryKeyStore>());
        rig.state.prompts().setHostReady(true);
        // From here on the hub asks through the wallet's prompts and not through its gate, so the
        // test answers prompts, and the ticket list is expected to stay empty.
        rig.hub.askThroughWallet();
        QVERIFY(rig.wallet.startClient());
        rig.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        bool stored = false;
        // The result arrives through a callback. The test waits for it because accepting later
        // depends on a stored phrase that can be opened and compared.
        rig.wallet.walletBiometricSkip(nullptr, [&](bool ok) { stored = ok; });
        QVERIFY(waitFor([&] { return stored; }));
        // Waits for a confirmation prompt and returns it, or null when none opens in time;
        // newest() gives 0 while there is none. The pointer leads into the list of open prompts,
        // so it is read before the prompt is answered and fetched anew for the next one.
        const auto openConfirmation = [&]() -> const Prompts::Open* {
            int id = 0;
            if (!waitFor([&] { return (id = rig.state.prompts().newest(Prompts::Kind::Confirm)) != 0; })) {
                return nullptr;
            }
            return rig.state.prompts().openPrompts().find(QString::number(id));
        };

        // Without a PIN the wallet asks for a confirmation; declining answers nothing.
        rig.connectRequest("r1");
        rig.hub.accept(1, QStringLiteral("r1"));
        const Prompts::Open* prompt = openConfirmation();
        QVERIFY(prompt != nullptr);
        QVERIFY(rig.tickets().isEmpty());
        rig.state.prompts().answer(prompt->id, false);
        // The declined prompt is handled later, so the end of the attempt is recognised by the
        // accepting mark going away. Only then does the missing answer in the log mean something.
        QVERIFY(waitFor([&] { return rig.state.notifications().acceptingReqIds().isEmpty(); }));
        // Searches the log for the answer and does not compare the whole log, because this test
        // also sets up a wallet on the same client.
        QVERIFY(!fake.requestLog().contains(signerResponse("r1", true)));
        QCOMPARE(rig.state.notifications().requests().count(), 1);
        // Confirmed, with the stored phrase opening and matching: the request is accepted.
        rig.hub.accept(1, QStringLiteral("r1"));
        prompt = openConfirmation();
        QVERIFY(prompt != nullptr);
        rig.state.prompts().answer(prompt->id, true);
        QVERIFY(waitFor([&] { return fake.requestLog().contains(signerResponse("r1", true)); }));
        QCOMPARE(rig.state.notifications().requests().count(), 0);

        // Granting auto-sign says what is granted.
        rig.addSession("s1", "dex.example");
        rig.hub.setAutosign(QStringLiteral("s1"), true);
        prompt = openConfirmation();
        QVERIFY(prompt != nullptr);
        // Compared through tr(), so the expected text is the translated one whenever a translation
        // is loaded.
        QCOMPARE(prompt->request.text, CorvantaWallet::tr("Sign this site's requests without asking?"));
        rig.state.prompts().answer(prompt->id, true);
        QVERIFY(waitFor([&] { return rig.state.sessions().isAutosign(QStringLiteral("s1")); }));
        QVERIFY(rig.tickets().isEmpty());
    }

    // Rows for the limit of 100 USD. Together they show its rules: outflows and the fee are added
    // up, incoming amounts are ignored, and exactly 100 USD still passes.
    void autosignLimit_data()
    {
        QTest::addColumn<BalanceList>("balances");
        QTest::addColumn<quint64>("fee");
        QTest::addColumn<int>("recipients");
        QTest::addColumn<int>("expected");  // -1: within the limit, else AutosignFallthrough
        using B = BalanceList;
        const int pass = -1;
        const int empty = static_cast<int>(AutosignFallthrough::emptyPayload);
        const int unknown = static_cast<int>(AutosignFallthrough::unknownAsset);
        const int price = static_cast<int>(AutosignFallthrough::missingPrice);
        const int over = static_cast<int>(AutosignFallthrough::overLimit);
        // L-BTC at 50,000 USD: 200,000 sat is exactly 100 USD.
        QTest::newRow("outflow exactly 100 USD") << B{{LBTC, -200'000}} << quint64{0} << 1 << pass;
        // The fee counts towards the limit: 199,000 + 1,000 = 200,000 sat, which is exactly 100
        // USD. The next row adds one sat, 200,001 in total or 100.0005 USD, and is over.
        QTest::newRow("outflow with fee exactly 100 USD") << B{{LBTC, -199'000}} << quint64{1'000} << 1 << pass;
        QTest::newRow("one sat more") << B{{LBTC, -199'001}} << quint64{1'000} << 1 << over;
        // Each outflow is below the limit on its own: 120,000 sat is 60 USD, and so are 60 USDT at
        // 1 USD. Their sum of 120 USD is what counts.
        QTest::newRow("two components of 60 USD") << B{{LBTC, -120'000}, {USDT, -60'00000000}} << quint64{0} << 0 << over;
        // 200,001 sat going out is 100.0005 USD. Were the incoming 500 USD set against it, the
        // request would pass.
        QTest::newRow("incoming does not offset") << B{{LBTC, -200'001}, {USDT, 500'00000000}} << quint64{0} << 0
                                                  << over;
        QTest::newRow("unknown asset") << B{{OTHER, -1}} << quint64{0} << 0 << unknown;
        // An unknown asset is reported even when nothing of it moves, whereas a known asset
        // without a price passes at amount zero. So the asset is looked up before zero amounts are
        // skipped, and the price only afterwards.
        QTest::newRow("unknown asset, zero amount") << B{{OTHER, 0}} << quint64{0} << 0 << unknown;
        // The asset of 'e' letters is inserted by autosignLimit() with a precision of 2 but gets
        // no price there, so it is known and yet cannot be valued.
        QTest::newRow("missing price") << B{{std::string(64, 'e'), -1}} << quint64{0} << 0 << price;
        QTest::newRow("zero amount without price") << B{{std::string(64, 'e'), 0}} << quint64{0} << 0 << pass;
        // Balances alone decide whether there is something to check: recipients without balances,
        // or a fee without balances, are an empty payload and need the user.
        QTest::newRow("recipients without balances") << B{} << quint64{0} << 2 << empty;
        QTest::newRow("only a fee") << B{} << quint64{500} << 0 << empty;
        QTest::newRow("nothing") << B{} << quint64{0} << 0 << empty;
        // The smallest 64-bit value has no positive counterpart in the same type, so turning the
        // outflow into a positive amount must not overflow into something that looks small.
        QTest::newRow("largest outflow") << B{{LBTC, std::numeric_limits<std::int64_t>::min()}} << quint64{0} << 0
                                         << over;
    }

    void autosignLimit()
    {
        QFETCH(BalanceList, balances);
        QFETCH(quint64, fee);
        QFETCH(int, recipients);
        QFETCH(int, expected);
        AppState state;
        // OTHER is missing from this list on purpose; that is what the unknown-asset rows rely on.
        for (const auto& [id, precision] : {std::pair{LBTC, 8}, std::pair{USDT, 8}, std::pair{std::string(64, 'e'), 2}}) {
            proto::Asset asset;
            asset.set_asset_id(id);
            asset.set_precision(static_cast<unsigned>(precision));
            state.assets().insertAsset(asset);
        }
        // An empty optional means that no price is known, which the check must not treat as a
        // price of 0: that would let any amount of the asset pass.
        const PriceUsd prices = [](const QString& id) -> std::optional<double> {
            if (id == QString::fromStdString(LBTC)) {
                return 50000.0;
            }
            if (id == QString::fromStdString(USDT)) {
                return 1.0;
            }
            return std::nullopt;
        };
        const auto result = checkAutosign(signOf(balances, fee, recipients), state.assets(),
                                          QString::fromStdString(LBTC), prices);
        // No result means within the limit, so the reasons can be compared as numbers, with -1 for
        // a pass.
        QCOMPARE(result ? static_cast<int>(*result) : -1, expected);
    }

    void aFeeWithoutAnLbtcPriceIsNotValued()
    {
        AppState state;
        proto::Asset asset;
        asset.set_asset_id(USDT);
        asset.set_precision(8);
        state.assets().insertAsset(asset);
        // The same message is inserted again under another id and keeps the precision of 8, so
        // LBTC is a known asset here and lacks nothing but its price.
        asset.set_asset_id(LBTC);
        state.assets().insertAsset(asset);
        const PriceUsd prices = [](const QString& id) -> std::optional<double> {
            return id == QString::fromStdString(USDT) ? std::optional{1.0} : std::nullopt;
        };
        // The outflow itself can be valued, 100 units of USDT being 0.000001 USD. The missing
        // price can therefore come from the fee alone, which must not be left out of the sum when
        // it cannot be valued.
        QCOMPARE(checkAutosign(signOf({{USDT, -100}}, 200), state.assets(), QString::fromStdString(LBTC), prices),
                 std::optional{AutosignFallthrough::missingPrice});
    }

    // One full episode: the request brings the window up and asks for attention, and the answer to
    // the last request minimises it again and withdraws the attention.
    void aMinimisedWindowIsRaisedAndGivenBackAfterTheAnswer()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        RecordingAttention attention;
        FakeWindow window;
        window.minimized = true;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1", 60'000);
        // The order counts: the window is restored first, then shown, then focused.
        QCOMPARE(window.calls, (QStringList{"restore", "show", "focus"}));
        QVERIFY(attention.calls.contains(QStringLiteral("requestCriticalAttention")));
        QVERIFY(attention.calls.contains(QStringLiteral("setPendingBadge 1")));
        QVERIFY(rig.hub.windowService()->episodeActive());
        rig.hub.reject(1, QStringLiteral("r1"));
        QCOMPARE(window.calls.last(), QStringLiteral("minimize"));
        QVERIFY(attention.calls.contains(QStringLiteral("cancelAttention 1")));
        // After an answer the attention is cancelled as the last step, later than the badge
        // update.
        QCOMPARE(attention.calls.last(), QStringLiteral("cancelAttention 1"));
        QVERIFY(!rig.hub.windowService()->episodeActive());
    }

    // An expiry is not an answer by the user, so unlike a refusal it does not send the window
    // back; it stays restored.
    void anExpiredRequestLeavesTheWindowInFront()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        RecordingAttention attention;
        FakeWindow window;
        window.minimized = true;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1", 1500);
        clock.advance(std::chrono::milliseconds{1500});
        QVERIFY(!window.calls.contains(QStringLiteral("minimize")));
        QVERIFY(!window.minimized);
    }

    void aWindowTheUserMovedStaysWhereTheUserPutIt()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        RecordingAttention attention;
        FakeWindow window;
        window.minimized = true;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1");
        // The request has no lifetime, so moving the clock cannot expire it. The click comes well
        // after the service's own restore and is taken as the user's doing, which is why the
        // refusal afterwards leaves the window alone.
        clock.advance(std::chrono::milliseconds{2500});
        window.userFocus();
        rig.hub.reject(1, QStringLiteral("r1"));
        QVERIFY(!window.calls.contains(QStringLiteral("minimize")));
    }

    void twoRequestsMakeOneEpisode()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        RecordingAttention attention;
        FakeWindow window;
        window.minimized = true;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1");
        rig.connectRequest("r2");
        // Each request brings the window up, but the second joins the running episode and does not
        // ask for attention again.
        QCOMPARE(window.calls.count(QStringLiteral("show")), 2);
        QCOMPARE(attention.calls.count(QStringLiteral("requestCriticalAttention")), 1);
        // One request is still waiting, so the window stays in front; the answer to the second one
        // minimises it, once.
        rig.hub.reject(1, QStringLiteral("r1"));
        QVERIFY(!window.calls.contains(QStringLiteral("minimize")));
        rig.hub.reject(2, QStringLiteral("r2"));
        QCOMPARE(window.calls.count(QStringLiteral("minimize")), 1);
    }

    // The window is visible but not focused, so the service does not touch it and only asks for
    // attention. Focus ends the attention although the request is still unanswered.
    void aVisibleWindowIsNotRaisedAndAttentionEndsWithTheFocus()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        RecordingAttention attention;
        FakeWindow window;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1");
        QVERIFY(window.calls.isEmpty());
        QVERIFY(rig.hub.windowService()->attentionActive());
        window.userFocus();
        QVERIFY(!rig.hub.windowService()->attentionActive());
        QCOMPARE(attention.calls.last(), QStringLiteral("cancelAttention 1"));
    }

    // The host turns the attention request down, so nothing is active and there is nothing to
    // withdraw: no cancel call may be recorded.
    void aHostWithoutAttentionRequestsCancelsAtOnce()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        RecordingAttention attention;
        attention.grantRequests = false;
        FakeWindow window;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1");
        QVERIFY(!rig.hub.windowService()->attentionActive());
        for (const QString& call : attention.calls) {
            QVERIFY2(!call.startsWith(QStringLiteral("cancelAttention")), qPrintable(call));
        }
    }

    void clearingTheListEndsTheEpisodeWithoutMinimising()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        RecordingAttention attention;
        FakeWindow window;
        window.minimized = true;
        rig.hub.attachWindow(attention, window);
        rig.connectRequest("r1");
        // Clearing ends the episode without an answer, so the window stays up as it does after an
        // expiry. The badge update is the last call here, whereas after a refusal the cancel comes
        // last.
        rig.hub.clearAll();
        QVERIFY(!rig.hub.windowService()->episodeActive());
        QVERIFY(!window.calls.contains(QStringLiteral("minimize")));
        QCOMPARE(attention.calls.last(), QStringLiteral("setPendingBadge 0"));
    }

    // `result` and `details` describe how the link is classified; `sent` tells whether its text
    // goes on to the library. A swap link succeeds without being sent, since it is turned into an
    // order.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("details");
        QTest::addColumn<bool>("sent");
        const int success = static_cast<int>(Links::Result::Success);
        const int tolvane = static_cast<int>(Links::Details::Tolvane);
        const int swap = static_cast<int>(Links::Details::Swap);
        const int none = static_cast<int>(Links::Details::None);
        // The encoded space has to reach the library as %20, so decoding the link for the check
        // must not change the text that is passed on.
        QTest::newRow("login") << "https://corvanta.app/login/?request_id=r1&x=%20y" << success << tolvane << true;
        QTest::newRow("sign") << "https://corvanta.app/sign/?request_id=s1" << success << tolvane << true;
        QTest::newRow("pendrel, any host and path") << "pendrel://anything/at/all?x=1" << success << tolvane << true;
        // The path is matched exactly, including the slash at its end.
        QTest::newRow("login without the slash") << "https://corvanta.app/login?request_id=r1"
                                                 << static_cast<int>(Links::Result::FailedUriPath) << none << false;
        QTest::newRow("plain http") << "http://corvanta.app/login/?request_id=r1"
                                    << static_cast<int>(Links::Result::UnknownScheme) << none << false;
        QTest::newRow("another host") << "https://evil.example/login/?request_id=r1"
                                      << static_cast<int>(Links::Result::UnknownHost) << none << false;
        // The whole host name is compared, so a name with the right ending and something in front
        // is still unknown.
        QTest::newRow("a host that only ends like ours") << "https://notcorvanta.app/login/"
                                                         << static_cast<int>(Links::Result::UnknownHost) << none << false;
        QTest::newRow("submit") << "https://corvanta.app/submit/" << static_cast<int>(Links::Result::Failed) << none
                                << false;
        QTest::newRow("swap") << "https://corvanta.app/swap/?order_id=12&private_id=p%2B1" << success << swap << false;
        // The key is present but empty, which counts as no order at all.
        QTest::newRow("swap without order") << "https://corvanta.app/swap/?order_id="
                                            << static_cast<int>(Links::Result::Failed) << none << false;
        // %zz is no valid percent escape, so the text is refused as a URI before its host or path
        // matter.
        QTest::newRow("not a uri") << "https://corvanta.app/swap/?order_id=%zz"
                                   << static_cast<int>(Links::Result::UnknownUri) << none << false;
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(int, result);
        QFETCH(int, details);
        QFETCH(bool, sent);
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        // Checking a pasted link sends nothing, whatever it is.
        QCOMPARE(static_cast<int>(rig.hub.checkLink(link)), result);
        // An empty log at this point proves that what is found further down came from submitLink()
        // and not from the check.
        QCOMPARE(fake.requestLog(), QStringList{});
        rig.hub.submitLink(link);
        QCOMPARE(static_cast<int>(rig.state.links().result()), result);
        QCOMPARE(static_cast<int>(rig.state.links().details()), details);
        // Wallet-connect links reach the library exactly as they came; a swap proposal
        // stops the quotes (its order starts once the server is connected).
        QStringList expected =
            sent ? QStringList{QStringLiteral("{\"appLink\":{\"url\":\"%1\"}}").arg(link)} : QStringList{};
        // The details decide here because `sent` is false for a swap link, which still causes one
        // request of its own.
        if (details == static_cast<int>(Links::Details::Swap)) {
            expected = QStringList{QStringLiteral("{\"stopQuotes\":{}}")};
        }
        QCOMPARE(fake.requestLog(), expected);
    }

    // The import field's check of a typed text: a transaction id (64 characters, no
    // scheme) is logged at error level, once per check; nothing else is.
    void aTypedTransactionIdIsLoggedAsAnError()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        QList<std::pair<LogLevel, QString>> lines;
        const LogSink sink = [&lines](LogLevel level, const QString& line) { lines.append({level, line}); };
        // Replaces the process-wide logger with one that writes into the local list. The sink
        // holds a reference to that list, so the logger has to be replaced again before the test
        // returns.
        replaceLoggerForTests(std::make_unique<Logger>(QStringLiteral("Corvanta"), sink, true));
        // Keeps error lines only; lines of other levels may be logged during a check and do not
        // count.
        const auto errors = [&] {
            QStringList found;
            for (const auto& [level, line] : lines) {
                if (level == LogLevel::error) {
                    found.append(line);
                }
            }
            return found;
        };
        const QString txid(64, QLatin1Char('a'));
        QCOMPARE(rig.hub.checkLink(txid), Links::Result::UnknownScheme);
        QCOMPARE(errors().size(), 1);
        // Only the end of the line is compared, as the logger may put its own text in front of the
        // message.
        QVERIFY2(errors().front().endsWith(QStringLiteral("previously link order was sent to BE")),
                 qPrintable(errors().front()));
        // 63 or 65 characters, or a link of another result, log nothing.
        for (const QString& text : {QString(63, QLatin1Char('a')), QString(65, QLatin1Char('a')),
                                    QStringLiteral("https://evil.example/login/?request_id=r1")}) {
            (void)rig.hub.checkLink(text);
        }
        QCOMPARE(errors().size(), 1);
        QCOMPARE(fake.requestLog(), QStringList{});
        replaceLoggerForTests(nullptr);
    }

    // A pasted swap proposal stops the quotes at once, and starts its order once the
    // server is connected.
    void aSwapLinkStartsItsOrderOnceTheServerIsConnected()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        QSignalSpy markets{&rig.hub.linkListener(), &UniversalLinkListener::marketsPageRequested};
        rig.hub.submitLink(QStringLiteral("https://corvanta.app/swap/?order_id=12&private_id=p%2B1"));
        QCOMPARE(rig.state.links().swapOrderId(), QStringLiteral("12"));
        // The private id is stored decoded: %2B becomes a plus sign, and it is sent in that form.
        QCOMPARE(rig.state.links().swapPrivateId(), QStringLiteral("p+1"));
        // Time for an order to start too early; the log must still hold nothing but the stop
        // request.
        QTest::qWait(20);
        const QString stop = QStringLiteral("{\"stopQuotes\":{}}");
        QCOMPARE(fake.requestLog(), QStringList{stop});
        rig.dispatch([](proto::From& f) { f.mutable_server_connected(); });
        QVERIFY(waitFor([&] { return fake.requestLog().size() == 2; }));
        // The order id appears as text in the logged JSON, although the link handler passes it on
        // as a 64-bit number.
        QCOMPARE(fake.requestLog(), (QStringList{stop, "{\"startOrder\":{\"orderId\":\"12\",\"privateId\":\"p+1\"}}"}));
        QCOMPARE(markets.count(), 1);
        // The link is used up once its order starts. With the result back at Empty, the same link
        // does not start a second order.
        QCOMPARE(rig.state.links().result(), Links::Result::Empty);
    }

    void anOrderIdThatIsNotANumberStartsNothing()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        // The server is connected first, so a missing connection cannot be the reason that nothing
        // starts.
        rig.dispatch([](proto::From& f) { f.mutable_server_connected(); });
        rig.hub.submitLink(QStringLiteral("https://corvanta.app/swap/?order_id=12a"));
        // The link check accepts "12a", since it asks for an order id but not for a number. The
        // conversion happens later, in the handler, and refuses it there.
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        QTest::qWait(50);
        QCOMPARE(fake.requestLog(), QStringList{});
        bool called = false;
        // Calls the handler directly as well: it reports failure and does not invoke the callback,
        // so no partly read number such as 12 gets through.
        QVERIFY(!LinkHandler::handleSwapLinkResult(rig.state.links().linkResult(),
                                                   [&](qint64, const QString&) { called = true; }));
        QVERIFY(!called);
    }

    void sendAndAppToAppLinksOpenThePaymentPage()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        rig.hub.submitLink(QStringLiteral("https://corvanta.app/send/?address=lq1abc"));
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        QCOMPARE(rig.state.links().paymentAddress(), QStringLiteral("lq1abc"));
        QCOMPARE(rig.state.pageStatus().status(), Status::PaymentAmountPage);
        // Moves the page away from the payment page, so the failing link that follows would be
        // noticed if it opened that page again.
        rig.state.pageStatus().set(Status::Registered);
        // The key must be `address`; a link with `addr` fails and leaves the page as it was.
        rig.hub.submitLink(QStringLiteral("https://corvanta.app/send/?addr=lq1abc"));
        QCOMPARE(rig.state.links().result(), Links::Result::Failed);
        QCOMPARE(rig.state.pageStatus().status(), Status::Registered);

        rig.hub.submitLink(QStringLiteral("https://corvanta.app/app2app/?addressType=elements&address=el1qq&amount=0.5"));
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        QCOMPARE(rig.state.links().paymentAddress(), QStringLiteral("el1qq"));
        QCOMPARE(rig.state.links().paymentAmount(), QStringLiteral("0.5"));
        QCOMPARE(rig.state.links().paymentAddressType(), QStringLiteral("elements"));
        // A value that holds "&amount=" stays that key's value: it adds no key.
        rig.hub.submitLink(QStringLiteral(
            "https://corvanta.app/app2app/?addressType=elements&address=el1qq&label=x%26amount%3D900&amount=0.1"));
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        // The query is split into keys before the values are decoded. The label x%26amount%3D900
        // becomes "x&amount=900" only after the split, so the amount comes from the real key, 0.1.
        QCOMPARE(rig.state.links().paymentAmount(), QStringLiteral("0.1"));
        QCOMPARE(rig.state.links().paymentLabel(), QStringLiteral("x&amount=900"));
        rig.hub.submitLink(QStringLiteral(
            "https://corvanta.app/app2app/?addressType=elements&address=el1qq%3Famount%3D900"));
        // The address value decodes to "el1qq?amount=900", but that is still a single value. The
        // link has no amount key, so the amount is empty, and the 0.1 of the link before it is
        // gone.
        QCOMPARE(rig.state.links().paymentAmount(), QString{});
        // Member names match exactly.
        rig.hub.submitLink(QStringLiteral("https://corvanta.app/app2app/?addressType=Elements&address=el1qq"));
        QCOMPARE(rig.state.links().result(), Links::Result::Failed);
    }

    void aLinkBeforeTheLoginIsHandledOnceTheWalletIsLoaded()
    {
        RecordingPlatform clock;
        Rig rig{clock};
        QVERIFY(rig.wallet.startClient());
        // Before the login the link is only stored, even though the client is running and could
        // take it.
        rig.hub.incomingLinks().handleIncomingLink(QStringLiteral("pendrel://login/?request_id=early"));
        QCOMPARE(fake.requestLog(), QStringList{});
        QVERIFY(!rig.state.links().storedLink().isEmpty());
        rig.dispatch([](proto::From& f) { f.mutable_login()->mutable_success(); });
        // Login and wallet load arrive as two messages; once both have been handled, the stored
        // link is processed without any further call.
        rig.dispatch([](proto::From& f) { f.mutable_wallet_loaded(); });
        const QString early = "{\"appLink\":{\"url\":\"pendrel://login/?request_id=early\"}}";
        QCOMPARE(fake.requestLog(), QStringList{early});
        QCOMPARE(rig.state.links().result(), Links::Result::Success);
        // Handled once: another load does not send it again.
        rig.dispatch([](proto::From& f) { f.mutable_wallet_loaded(); });
        QCOMPARE(fake.requestLog(), QStringList{early});
        // After the login a link goes at once.
        rig.hub.incomingLinks().handleIncomingLink(QStringLiteral("pendrel://login/?request_id=later"));
        QCOMPARE(fake.requestLog().last(), QStringLiteral("{\"appLink\":{\"url\":\"pendrel://login/?request_id=later\"}}"));
        // The launch link is read once.
        rig.hub.incomingLinks().handleInitialUri(QStringLiteral("pendrel://login/?request_id=launch"));
        rig.hub.incomingLinks().handleInitialUri(QStringLiteral("pendrel://login/?request_id=again"));
        // The second launch link is ignored and does not replace the first one.
        QCOMPARE(rig.state.links().storedLink(), QStringLiteral("pendrel://login/?request_id=launch"));
    }

    void aSecondStartHandsItsLinkToTheFirst()
    {
        // The process id in the name keeps test runs on the same machine from reaching each
        // other's listener.
        const QString name = QStringLiteral("corvanta-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first;
        QVERIFY(first.listen(name));
        QSignalSpy received{&first, &SingleInstance::linkReceived};
        // The second start blocks on its socket: it runs beside this event loop.
        std::atomic<int> forwarded{-1};
        // -1 stands for still running, 1 for delivered and 0 for failed. The value is atomic
        // because this thread writes it while the test's thread reads it.
        std::thread second{[&] { forwarded = SingleInstance::forward(name, QStringLiteral("pendrel://x/?y=1")) ? 1 : 0; }};
        // Waiting runs the event loop, which the first instance needs to accept the connection.
        // Joining the thread straight away would block that loop while the second start waits for
        // it.
        QVERIFY(waitFor([&] { return forwarded != -1; }, 10000));
        second.join();
        QCOMPARE(forwarded.load(), 1);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().at(0).toString(), QStringLiteral("pendrel://x/?y=1"));
        // Another program cannot take the name while this one listens.
        SingleInstance other;
        // The name stays taken as long as `first` exists, so a second listener is refused and does
        // not take over the links.
        QVERIFY(!other.listen(name));
        // With nobody listening, forwarding fails and the start goes on by itself.
        QVERIFY(!SingleInstance::forward(name + QStringLiteral("-none"), QStringLiteral("pendrel://x"), 300));
    }
};

// Runs the tests on a core application without a GUI, so no display is needed; the windows in
// these tests are plain objects.
QTEST_GUILESS_MAIN(ConnectTest)
#include "connect_test.moc"
