// The ROZi conversation against a loopback TLS double, the message classes' wire form
// and the AMP ID check's choice of securities.
#include "app/core/rozi_client.h"
#include "app/core/stokr_notice.h"
#include "app/state/app_state.h"
#include "tests/app/rozi_double.h"
#include "tests/support/closed_port.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace corvanta::app;
using corvanta::app::test::RoziDouble;

namespace {

// The id is registered through setAmpId and compared with what the client submits; tests that need
// a different id pass their own text.
constexpr const char* AMP_ID = "GA3DS3emT12zDF4RGywBvJqZfhefNp";

// Encodes without the check for required fields, so that a message with an unset id, such as a
// resume, still yields bytes to compare.
QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    const std::string out = message.SerializePartialAsString();
    // The explicit length keeps zero bytes: the login below ends in 00, which a conversion from a
    // C string would cut off.
    return QByteArray{out.data(), static_cast<qsizetype>(out.size())};
}

// Feeds the id in as the reply to an AMP registration, so the state changes along the same path as
// for a real reply instead of being written directly.
void setAmpId(AppState& state, const char* id)
{
    corvanta::proto::From_RegisterAmp result;
    result.set_amp_id(id);
    state.walletFlows().processRegisterAmpResult(result);
}

// Builds an asset record that differs between tests in id, ticker and issuer domain alone; the
// ticker doubles as the name.
corvanta::proto::Asset asset(const std::string& id, const std::string& ticker, const std::string& agent)
{
    corvanta::proto::Asset a;
    a.set_asset_id(id);
    a.set_name(ticker);
    a.set_ticker(ticker);
    a.set_precision(0);
    a.set_swap_market(false);
    a.set_amp_market(true);
    a.set_unregistered(false);
    a.set_instant_swaps(false);
    // An empty agent leaves the field unset rather than set to an empty text, so
    // has_domain_agent() is false for it. The model in securitiesFollowEveryKindOfAssetChange
    // relies on that difference.
    if (!agent.empty()) {
        a.set_domain_agent(agent);
    }
    return a;
}

}  // namespace

// Each private slot is one test, run by Qt Test in the order of declaration; a slot ending in
// _data supplies the rows for the slot of the same name. The tests share nothing but the fallback
// clock, so each builds its own state.
class RoziTest : public QObject {
    Q_OBJECT

    struct Rig {
        // Declared before the state and the client, so it is destroyed after both of them.
        ManualClock clock;
        AppState state;
        RoziDouble rozi;
        // Starts out with the configured services; the constructor body swaps them for the
        // double's before a test can open a connection.
        RoziClient client{state, AmpServices::configured()};
        Rig()
        {
            // Timers run on the manual clock from here on. Heartbeats and reconnects happen when a
            // test advances it, not as real time passes.
            state.setClock(clock);
            AmpServices services = AmpServices::configured();
            // Both hosts lead to the double, so the client reaches it whatever environment the
            // state is in.
            services.roziApi = rozi.url();
            services.roziTestnetApi = rozi.url();
            client.setServices(services);
            // The channels have to come from the double: one without its TLS configuration is
            // refused, as refusesPlainWebSocketsAndUntrustedCertificates shows.
            client.setChannelFactory(rozi.factory());
        }
        ~Rig() { state.setClock(fallback); }
        SystemClock fallback;
        Amp& amp() { return state.amp(); }
        /// Opens the conversation; true once the double accepted it.
        bool connect()
        {
            // Opening is asynchronous. The wait runs the event loop and returns false when its
            // time runs out, so callers check the result.
            client.connectToSocket();
            return QTest::qWaitFor([this] { return client.connected(); });
        }
        /// The double reports a finished Auth eID login; true once the client's resume
        /// (the first request) reached it.
        bool logIn()
        {
            rozi.notifyLoggedIn("tok");
            // Counts requests from the start of the rig, so it works just for a test that has sent
            // nothing before; after a login() the count would already be 1 before the resume
            // arrives. Heartbeats can't disturb it while the manual clock stands still.
            return QTest::qWaitFor([this] { return rozi.calls().size() == 1; });
        }
    };

private slots:
    void messagesEncodeTheSchemasTagsAndLeaveUnsetIdsOut()
    {
        // Login: id 1 and the empty body of tag 11.
        api::proto::Req login;
        login.set_id(1);
        // Calling the accessor is enough to select the member, even though nothing is filled in.
        // On the wire 08 01 is id 1, 5a is tag 11 with a length (11 * 8 + 2 = 90), and 00 is the
        // length of the empty body.
        login.mutable_loginorregister();
        QCOMPARE(bytesOf(login).toHex(), QByteArray{"08015a00"});
        // Resume carries no id: only a partial encoding exists, the full one refuses it.
        api::proto::Req resume;
        resume.mutable_resume()->set_token("t");
        // 62 is tag 12 with a length (12 * 8 + 2 = 98), 03 the body's length, and 0a 01 74 the
        // token "t" in field 1. No 08 appears, since an unset id takes no bytes.
        QCOMPARE(bytesOf(resume).toHex(), QByteArray{"6203" "0a0174"});
        QVERIFY(!resume.IsInitialized());
        // AddGaid: tag 20 holding gaid (1) and accountKey (2).
        api::proto::Req add;
        // 300 needs two varint bytes: the low seven bits, 2c, with the continuation bit make ac,
        // then 02 follows. Tag 20 is past 15 and so takes two bytes as well: 20 * 8 + 2 = 162
        // gives a2 01.
        add.set_id(300);
        add.mutable_addgaid()->set_gaid("g");
        add.mutable_addgaid()->set_accountkey("k");
        QCOMPARE(bytesOf(add).toHex(), QByteArray{"08ac02" "a20106" "0a0167" "12016b"});
        // Res: resp (1) with id and loginOrRegister (11), notif (2) with tag 4, error (3).
        api::proto::Res res;
        // 0a 07 opens resp with seven bytes: 08 07 is the id, 5a 03 opens the member at tag 11,
        // and 0a 01 72 is "r". Parsing clears the message first, so one Res serves all the cases
        // in turn.
        QVERIFY(res.ParseFromString(QByteArray::fromHex("0a070807" "5a030a0172").toStdString()));
        QCOMPARE(res.body_case(), api::proto::Res::kResp);
        QCOMPARE(res.resp().id(), 7);
        QCOMPARE(res.resp().loginorregister().requestid(), "r");
        // 12 05 opens notif with five bytes, 22 is tag 4 with a length (4 * 8 + 2 = 34), and 0a 01
        // 74 is the token "t".
        QVERIFY(res.ParseFromString(QByteArray::fromHex("12052203" "0a0174").toStdString()));
        QCOMPARE(res.body_case(), api::proto::Res::kNotif);
        QCOMPARE(res.notif().body_case(), api::proto::Notif::kLoginOrRegisterSucceed);
        QCOMPARE(res.notif().loginorregistersucceed().token(), "t");
        // 1a 05 opens error with five bytes: 08 09 is the id, 12 01 78 the text "x".
        QVERIFY(res.ParseFromString(std::string{"\x1a\x05\x08\x09\x12\x01\x78", 7}));
        QCOMPARE(res.body_case(), api::proto::Res::kError);
        QCOMPARE(res.error().id(), 9);
        QCOMPARE(res.error().text(), "x");
        // An error without id reads as 0; an unset AccountState reads as DISABLED.
        QVERIFY(res.ParseFromString(std::string{"\x1a\x03\x12\x01\x78", 5}));
        QCOMPARE(res.error().id(), 0);
        QCOMPARE(api::proto::AccountDetails{}.accountstate(), api::proto::DISABLED);
        // Setting one member of a group clears the other.
        api::proto::AccountDetails details;
        // The two account kinds are members of one oneof: writing the individual drops the org
        // together with the name just set.
        details.mutable_org()->set_name("o");
        details.mutable_individual()->set_firstname("f");
        QCOMPARE(details.kind_case(), api::proto::AccountDetails::kIndividual);
        QVERIFY(!details.has_org());
    }

    // Zero has to stay out of the range: pendingGaidRequest() is 0 when nothing waits, and an
    // error without an id reads as 0, so a request numbered 0 could not be told from either.
    void freshIdsAreNonZeroAndBelowTwoToThe63()
    {
        for (int i = 0; i < 1000; ++i) {
            const std::int64_t id = RoziClient::freshId();
            // One comparison covers both bounds, because a signed 64-bit value with its top bit
            // set reads as negative.
            QVERIFY(id > 0);
        }
    }

    void endpointIsTheTestnetHostOnEnvironmentsFiveAndSix()
    {
        AppState state;
        // No connection is opened in this test, so the configured services can stay; just the
        // address is worked out.
        RoziClient client{state, AmpServices::configured()};
        QCOMPARE(client.endpoint().scheme(), QStringLiteral("wss"));
        QCOMPARE(client.endpoint().path(), QStringLiteral("/api"));
        // Taken before any environment is set, so the last comparison shows that a new state uses
        // the same host as environment 0.
        const QUrl main = client.endpoint();
        for (int env : {5, 6}) {
            state.configuration().setEnv(env);
            QCOMPARE(client.endpoint(), AmpServices::configured().roziTestnetApi);
        }
        // The same client goes back to the main host, so the address follows the current
        // environment and is not fixed when the client is created.
        state.configuration().setEnv(0);
        QCOMPARE(client.endpoint(), main);
    }

    // Walks the whole conversation in order: login, resume with the token, submission of the id,
    // confirmation. Each step waits for the request or state of the previous one, since the
    // double's answers need the ids the client chose.
    void loginThenSubmitTheAmpIdUntilItIsAdded()
    {
        Rig rig;
        QVERIFY(rig.rozi.ready());
        setAmpId(rig.state, AMP_ID);
        // The login asked before the socket opens waits and goes out first.
        rig.client.connectToSocket();
        // The event loop has not run since connectToSocket(), so the socket can't be open yet and
        // the request has to be held in the queue.
        rig.client.login();
        QCOMPARE(rig.client.queued(), std::size_t{1});
        QTRY_COMPARE(rig.rozi.calls().size(), std::size_t{1});
        const auto login = rig.rozi.calls().at(0);
        QCOMPARE(login.body_case(), api::proto::Req::kLoginOrRegister);
        QVERIFY(login.has_id() && login.id() > 0);
        QVERIFY(!login.loginorregister().has_org());

        // The request id contains the characters that would break a query: an unescaped & or =
        // would split it, and a + may be read as a space.
        rig.rozi.answerLogin(login.id(), "abc+d&e=f");
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Login);
        // The state keeps the id as received; the escaping belongs to the link alone.
        QCOMPARE(rig.amp().roziRequestId(), QStringLiteral("abc+d&e=f"));
        const QUrl link = rig.client.loginLink();
        QCOMPARE(link.scheme(), QStringLiteral("https"));
        QCOMPARE(link.path(), QStringLiteral("/app/requests/"));
        // FullyEncoded is needed because the default form of toString may decode escapes, which
        // would hide whether they are there.
        QCOMPARE(link.toString(QUrl::FullyEncoded).section(QLatin1Char('?'), 1),
                 QStringLiteral("request_id=abc%2Bd%26e%3Df"));

        rig.rozi.notifyLoggedIn("token-1");
        QTRY_COMPARE(rig.rozi.calls().size(), std::size_t{2});
        const auto resume = rig.rozi.calls().at(1);
        QCOMPARE(resume.body_case(), api::proto::Req::kResume);
        // The resume goes out without an id, so its answer can't be matched by number.
        QVERIFY(!resume.has_id());
        QCOMPARE(resume.resume().token(), "token-1");

        // The account lists some other id but not this one, so the login ends in Logged and the
        // submission is still to be done.
        rig.rozi.answerResume("acc-1", {"GAotherid"});
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Logged);

        rig.client.addGaid();
        rig.client.addGaid();  // still unanswered: nothing more goes out
        QCOMPARE(rig.amp().roziLogin(), Amp::RoziLogin::GaidWaiting);
        QTRY_COMPARE(rig.rozi.calls().size(), std::size_t{3});
        const auto add = rig.rozi.calls().at(2);
        QCOMPARE(add.addgaid().gaid(), AMP_ID);
        QCOMPARE(add.addgaid().accountkey(), "acc-1");
        // The client remembers the id it sent; the answers below are matched against it.
        QCOMPARE(add.id(), rig.client.pendingGaidRequest());

        // An error for another request leaves the submission waiting.
        rig.rozi.answerError(login.id(), "busy");
        rig.rozi.answerAddGaid(add.id());
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::GaidAdded);
        QCOMPARE(rig.client.pendingGaidRequest(), 0);
        // Counted once more at the end: the second addGaid() has not put a fourth request on the
        // wire.
        QCOMPARE(rig.rozi.calls().size(), std::size_t{3});
    }

    void resumeListingTheAmpIdSkipsTheSubmission()
    {
        Rig rig;
        setAmpId(rig.state, AMP_ID);
        QVERIFY(rig.connect());
        QVERIFY(rig.logIn());
        // The id stands second in the list, so a check of just the first entry would miss it and
        // end in Logged.
        rig.rozi.answerResume("acc", {"GAx", AMP_ID});
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::GaidAdded);
        // The one call is the resume: GaidAdded was reached without a submission.
        QCOMPARE(rig.rozi.calls().size(), std::size_t{1});
    }

    void refusedSubmissionAndRefusedLogin()
    {
        Rig rig;
        setAmpId(rig.state, AMP_ID);
        QVERIFY(rig.connect());
        // A failed login leaves the connection open, which is why logIn() can follow without
        // another connect(). It also sends nothing, or logIn()'s count of one request would not
        // hold.
        rig.rozi.notifyLoginFailed("Identity not confirmed");
        QTRY_COMPARE(rig.amp().roziRegisterFailed(), QStringLiteral("Identity not confirmed"));
        QVERIFY(rig.logIn());
        rig.rozi.answerResume("acc", {});
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Logged);
        rig.client.addGaid();
        QTRY_COMPARE(rig.rozi.calls().size(), std::size_t{2});
        // The error carries the id of the submission, the second request, so unlike an error for
        // another request it ends the wait.
        rig.rozi.answerError(rig.rozi.calls().at(1).id(), "cancelled");
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::GaidError);
    }

    // A reply that leaves a required field out still counts: a refusal of the submission
    // without its text ends the wait.
    void repliesWithoutRequiredFieldsAreTaken()
    {
        Rig rig;
        setAmpId(rig.state, AMP_ID);
        QVERIFY(rig.connect());
        QVERIFY(rig.logIn());
        rig.rozi.answerResume("acc", {});
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Logged);
        rig.client.addGaid();
        QTRY_COMPARE(rig.rozi.calls().size(), std::size_t{2});
        api::proto::Res refusal;
        refusal.mutable_error()->set_id(rig.rozi.calls().at(1).id());
        // Guards the test itself: if the text were no longer required, the reply would be complete
        // and the case would show nothing.
        QVERIFY(!refusal.IsInitialized());
        rig.rozi.send(refusal);
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::GaidError);
        // With the pending id back at 0, a later error can't be taken for an answer to this
        // submission.
        QCOMPARE(rig.client.pendingGaidRequest(), 0);
    }

    void submissionWithoutAccountOrAmpIdFailsForTheUser_data()
    {
        QTest::addColumn<bool>("withAmpId");
        QTest::addColumn<bool>("withAccount");
        // The two rows fail at different points: without an account the answer to the resume
        // already ends the conversation, while without an AMP ID the login succeeds and addGaid()
        // fails.
        QTest::newRow("resume without any account") << true << false;
        QTest::newRow("no AMP ID") << false << true;
    }

    void submissionWithoutAccountOrAmpIdFailsForTheUser()
    {
        QFETCH(bool, withAmpId);
        QFETCH(bool, withAccount);
        Rig rig;
        if (withAmpId) {
            setAmpId(rig.state, AMP_ID);
        }
        QVERIFY(rig.connect());
        QVERIFY(rig.logIn());
        // The empty name stands for the row without an account. The test must not wait for Logged
        // in that case, as the failure comes instead.
        rig.rozi.answerResume(withAccount ? "acc" : "", {});
        if (withAccount) {
            QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Logged);
            rig.client.addGaid();
        }
        // Both failures end alike: a message for the user, the register page in front, the socket
        // closed and the login state back at its start, so a new attempt begins from scratch.
        QTRY_COMPARE(rig.amp().roziRegisterFailed(), QStringLiteral("Adding AMP ID failed. Try again."));
        QCOMPARE(rig.state.pageStatus().status(), PageStatus::Status::AmpRegister);
        QVERIFY(!rig.client.connected());
        QCOMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Loading);
        QCOMPARE(rig.client.pendingGaidRequest(), 0);
        // Just the resume was sent; the failure is decided in the client, without a submission
        // reaching the server.
        QCOMPARE(rig.rozi.calls().size(), std::size_t{1});
    }

    void heartbeatWithoutIdEveryTenSeconds()
    {
        Rig rig;
        QVERIFY(rig.connect());
        // One jump of 20 seconds covers two periods of ten, so both beats have to come from it, at
        // 10 and at 20.
        rig.clock.advance(std::chrono::seconds{20});
        QTRY_COMPARE(rig.rozi.requests().size(), std::size_t{2});
        for (const auto& req : rig.rozi.requests()) {
            QCOMPARE(req.body_case(), api::proto::Req::kLoadAssets);
            QVERIFY(!req.has_id());
        }
    }

    void onlyAnUnexpectedCloseReconnects()
    {
        Rig rig;
        QVERIFY(rig.connect());
        // Any state other than Loading would do: it makes the reset by disconnect() visible.
        rig.amp().setRoziLogin(Amp::RoziLogin::LoginDialog);
        rig.client.disconnect();
        QCOMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Loading);
        QTRY_COMPARE(rig.rozi.disconnects(), 1);
        rig.clock.advance(std::chrono::seconds{30});
        // The manual clock fires timers but does not run the sockets. The short real wait gives an
        // unwanted connection time to reach the double before the count is checked.
        QTest::qWait(100);
        QCOMPARE(rig.rozi.connections(), 1);
        // A second disconnect while not connected changes nothing.
        rig.amp().setRoziLogin(Amp::RoziLogin::LoginDialog);
        rig.client.disconnect();
        QCOMPARE(rig.amp().roziLogin(), Amp::RoziLogin::LoginDialog);

        rig.client.connectToSocket();
        // The two ends learn of the connection at different moments. The double must have it open
        // before it can drop it, and the client must know of it before its loss can be seen.
        QTRY_COMPARE(rig.rozi.open(), std::size_t{1});
        QTRY_VERIFY(rig.client.connected());
        rig.rozi.drop();
        QTRY_VERIFY(!rig.client.connected());
        // The count covers every connection since the start: the first, which the client closed,
        // and the second, which the double just dropped.
        QCOMPARE(rig.rozi.connections(), 2);
        rig.clock.advance(RoziClient::RECONNECT_DELAY);
        QTRY_VERIFY(rig.client.connected());
        QCOMPARE(rig.rozi.connections(), 3);
        // One attempt is used up by the dropped connection. The deliberate disconnect cost none,
        // and the count is not refilled at the moment the new connection stands.
        QCOMPARE(rig.client.attemptsLeft(), RoziClient::RECONNECT_ATTEMPTS - 1);
        // Connected again: the timer is gone.
        rig.clock.advance(std::chrono::seconds{30});
        QTest::qWait(100);
        QCOMPARE(rig.rozi.connections(), 3);
    }

    void reconnectAttemptsEndAfterTheirNumber()
    {
        Rig rig;
        AmpServices services = AmpServices::configured();
        // Supplies a port that nothing listens on, so each attempt fails by itself.
        const corvanta::test::ClosedPort nobody;
        // Replacing the main host is enough, because a new state uses the main host.
        services.roziApi = QUrl{QString::fromStdString(nobody.url("wss") + "/api")};
        rig.client.setServices(services);
        rig.client.connectToSocket();
        // Runs five rounds more than there are attempts, so that a client which goes on trying
        // would be noticed.
        for (int i = 0; i < RoziClient::RECONNECT_ATTEMPTS + 5; ++i) {
            // The running attempt must have failed before the clock moves. Advancing earlier would
            // pass the time before the next timer is set, and the round would be lost.
            QTRY_VERIFY(!rig.client.connecting());
            rig.clock.advance(RoziClient::RECONNECT_DELAY);
        }
        QTRY_VERIFY(!rig.client.connecting());
        QVERIFY(!rig.client.connected());
        // Stays at 0 through the extra rounds and does not go below it; with no timer pending
        // either, nothing will start another attempt.
        QCOMPARE(rig.client.attemptsLeft(), 0);
        QCOMPARE(rig.clock.pendingTimers(), std::size_t{0});
    }

    void refusesPlainWebSocketsAndUntrustedCertificates()
    {
        RoziDouble rozi;
        // Each case breaks one condition and keeps the other sound: first a plain ws address with
        // the trusting TLS settings, then the right address without them.
        for (const auto& [url, tls] : std::vector<std::pair<QUrl, std::optional<QSslConfiguration>>>{
                 {QUrl{QStringLiteral("ws://127.0.0.1:%1/api").arg(rozi.url().port())}, rozi.trusting()},
                 {rozi.url(), std::nullopt}}) {
            WebSocketRoziChannel channel{tls};
            // The spies must exist before open(), as a refusal of the address may be signalled
            // from within that call.
            QSignalSpy failed{&channel, &RoziChannel::failed};
            QSignalSpy opened{&channel, &RoziChannel::opened};
            channel.open(url);
            QTRY_COMPARE(failed.size(), 1);
            QCOMPARE(opened.size(), 0);
        }
    }

    void framesThatAreNotResAreDroppedAndTheNextOneCounts()
    {
        Rig rig;
        QVERIFY(rig.connect());
        rig.rozi.sendText(QStringLiteral("hello"));
        // Each byte has the continuation bit set, so the first tag is a number that does not end
        // and the frame can't be parsed.
        rig.rozi.sendRaw(QByteArray::fromHex("ffffffff"));
        // No login was sent, so the number 5 belongs to no request: an answer to a login is taken
        // without comparing its id.
        rig.rozi.answerLogin(5, "rid");
        QTRY_COMPARE(rig.amp().roziLogin(), Amp::RoziLogin::Login);
        QVERIFY(rig.client.connected());
    }

    void domainAgentsMatchExactlyOrOnADotBoundary()
    {
        // The false cases mark the limits: notrozi.io ends in the domain but has no dot before it,
        // rozi.io.evil.com merely begins with it, and io is its parent.
        const std::vector<std::tuple<QString, bool>> cases{
            {QStringLiteral("rozi.io"), true},      {QStringLiteral("app.rozi.io"), true},
            {QStringLiteral("ROZI.IO"), true},      {QStringLiteral("notrozi.io"), false},
            {QStringLiteral("rozi.io.evil.com"), false}, {QStringLiteral(""), false},
            {QStringLiteral("io"), false},
        };
        for (const auto& [agent, match] : cases) {
            QVERIFY2(domainAgentMatches(agent, QStringLiteral("rozi.io")) == match, qPrintable(agent));
        }
        // Each text ends with the empty text, so a bare suffix comparison would match here; an
        // empty domain has to match nothing.
        QVERIFY(!domainAgentMatches(QStringLiteral("rozi.io"), QString{}));
    }

    void statusCheckPicksTheShareTokenAndTheFirstStokrSecurity()
    {
        ManualClock clock;
        AppState state;
        state.setClock(clock);
        AmpServices services = AmpServices::configured();
        // Set here so that the result does not depend on the domains that happen to be configured.
        services.roziDomain = QStringLiteral("rozi.io");
        services.stokrDomain = QStringLiteral("stokr.io");
        AmpStatusCheck check{state, services};
        // The order of insertion matters: r1 comes before r2, so choosing the first ROZi security
        // would give the wrong asset below.
        state.assets().insertAsset(asset("r1", "OTHER", "rozi.io"));
        state.assets().insertAsset(asset("s1", "STK1", "stokr.io"));
        state.assets().insertAsset(asset("r2", "CRVT", "issuer.rozi.io"));
        state.assets().insertAsset(asset("s2", "STK2", "www.stokr.io"));
        state.assets().insertAsset(asset("x1", "FAKE", "notstokr.io"));
        state.assets().insertAsset(asset("x2", "PLAIN", ""));
        QCOMPARE(state.amp().roziSecurities(), (QStringList{QStringLiteral("r1"), QStringLiteral("r2")}));
        QCOMPARE(state.amp().stokrSecurities(), (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
        QCOMPARE(state.amp().stokrTokens(), (QStringList{QStringLiteral("STK1"), QStringLiteral("STK2")}));
        // The ROZi asset is found by its ticker CRVT, although it is second in the list, while for
        // STOKR the first entry counts.
        QCOMPARE(check.roziAssetId(), QStringLiteral("r2"));
        QCOMPARE(check.stokrAssetId(), QStringLiteral("s1"));

        // Without a server login nothing is asked; the check ends after its time-out so
        // both services can be registered again.
        check.refreshAmpStatus();
        QCOMPARE(state.amp().roziGaid(), Amp::GaidState::Empty);
        clock.advance(std::chrono::milliseconds{0});
        QCOMPARE(state.amp().roziGaid(), Amp::GaidState::Loading);
        QCOMPARE(state.amp().stokrGaid(), Amp::GaidState::Loading);
        clock.advance(AmpStatusCheck::CHECK_TIMEOUT);
        QCOMPARE(state.amp().roziGaid(), Amp::GaidState::Unregistered);
        QCOMPARE(state.amp().stokrGaid(), Amp::GaidState::Unregistered);
        // An answer before the time-out stops it for that service.
        check.refreshAmpStatus();
        clock.advance(std::chrono::milliseconds{0});
        state.amp().setStokrGaid(Amp::GaidState::Registered);
        clock.advance(AmpStatusCheck::CHECK_TIMEOUT);
        QCOMPARE(state.amp().stokrGaid(), Amp::GaidState::Registered);
        QCOMPARE(state.amp().roziGaid(), Amp::GaidState::Unregistered);
        check.invalidate();
        QCOMPARE(state.amp().roziGaid(), Amp::GaidState::Empty);
        state.setClock(fallback);
    }

    // Applies random changes and compares the lists with a full recount after each one, so a
    // change that is followed wrongly shows at the step where it happens.
    void securitiesFollowEveryKindOfAssetChange()
    {
        AppState state;
        AmpServices services = AmpServices::configured();
        services.roziDomain = QStringLiteral("rozi.io");
        services.stokrDomain = QStringLiteral("stokr.io");
        AmpStatusCheck check{state, services};
        // What a look at every asset finds, in the assets' order.
        const auto expected = [&](const QString& domain) {
            QStringList ids;
            QStringList tickers;
            for (const auto& [id, a] : state.assets().assets().rows()) {
                if (a.has_domain_agent() && domainAgentMatches(QString::fromStdString(a.domain_agent()), domain)) {
                    ids.append(id);
                    tickers.append(QString::fromStdString(a.ticker()));
                }
            }
            return std::pair{ids, tickers};
        };
        const char* agents[] = {"stokr.io", "x.stokr.io", "rozi.io", "issuer.rozi.io", "notrozi.io", ""};
        // The fixed seed makes each run take the same steps. The remainder is used instead of a
        // standard distribution because the results of those differ between library
        // implementations.
        std::mt19937 random{7};
        // Gives 0 to n - 1, so n must not be 0; the branch that picks an existing row therefore
        // asks for count > 0 first.
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        int made = 0;
        for (int step = 0; step < 600; ++step) {
            // Of 20 values, 0 clears the list, 1 to 7 change a listed asset and 8 to 19 add one.
            // With an empty list, 1 to 7 add as well.
            const int kind = pick(20);
            const int count = state.assets().assetList()->count();
            if (kind == 0) {
                state.assets().clearAssets();
            } else if (kind < 8 && count > 0) {
                // An asset listed before changes its ticker or its issuer's domain.
                const std::string id =
                    state.assets().assets().rows()[static_cast<std::size_t>(pick(count))].first.toStdString();
                state.assets().insertAsset(asset(id, "T" + std::to_string(pick(5)), agents[pick(6)]));
            } else {
                state.assets().insertAsset(
                    asset("a" + std::to_string(++made), "T" + std::to_string(pick(5)), agents[pick(6)]));
            }
            const auto [stokr, stokrTickers] = expected(services.stokrDomain);
            const auto [rozi, roziTickers] = expected(services.roziDomain);
            QCOMPARE(state.amp().stokrSecurities(), stokr);
            QCOMPARE(state.amp().stokrTokens(), stokrTickers);
            QCOMPARE(state.amp().roziSecurities(), rozi);
            QCOMPARE(state.amp().roziTokens(), roziTickers);
        }
        // Makes sure the run has really added assets; lists that stay empty would agree at each
        // step and prove nothing.
        QVERIFY(made > 100);

        // Other services: the list is looked at again.
        services.stokrDomain = QStringLiteral("rozi.io");
        check.setServices(services);
        QCOMPARE(state.amp().stokrSecurities(), expected(services.stokrDomain).first);
    }

    void securitiesArrivingOneByOneNotifyOnlyWhenTheyChangeAndSurviveAReset()
    {
        AppState state;
        AmpServices services = AmpServices::configured();
        services.roziDomain = QStringLiteral("rozi.io");
        services.stokrDomain = QStringLiteral("stokr.io");
        AmpStatusCheck check{state, services};
        // The signal is raised once per list that changes, ids and tickers apart, which is what
        // the counts below add up: 2 for STOKR, 2 for ROZi, then 1 for a ticker alone.
        QSignalSpy changes{&check, &AmpStatusCheck::securitiesChanged};
        state.assets().insertAsset(asset("p1", "PLAIN", ""));
        QCOMPARE(changes.count(), 0);
        state.assets().insertAsset(asset("s1", "STK1", "stokr.io"));
        QCOMPARE(changes.count(), 2);  // the ids, then their tokens
        state.assets().insertAsset(asset("p2", "PLAIN", "notstokr.io"));
        state.assets().insertAsset(asset("s1", "STK1", "stokr.io"));  // the same record again
        QCOMPARE(changes.count(), 2);
        state.assets().insertAsset(asset("r1", "CRVT", "rozi.io"));
        QCOMPARE(changes.count(), 4);
        state.assets().insertAsset(asset("s1", "STK9", "stokr.io"));  // a new ticker only
        QCOMPARE(changes.count(), 5);
        QCOMPARE(state.amp().stokrTokens(), QStringList{QStringLiteral("STK9")});

        // Emptied from elsewhere (a closed wallet): the next asset change lists every
        // security again, not only the new ones.
        state.amp().reset();
        QVERIFY(state.amp().stokrSecurities().isEmpty());
        state.assets().insertAsset(asset("s2", "STK2", "x.stokr.io"));
        QCOMPARE(state.amp().stokrSecurities(), (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
        QCOMPARE(state.amp().stokrTokens(), (QStringList{QStringLiteral("STK9"), QStringLiteral("STK2")}));
        QCOMPARE(state.amp().roziSecurities(), QStringList{QStringLiteral("r1")});
        QCOMPARE(state.amp().roziTokens(), QStringList{QStringLiteral("CRVT")});
        state.amp().reset();
        // The asset is no security itself, yet its arrival is enough to bring back the lists that
        // the reset emptied.
        state.assets().insertAsset(asset("p3", "PLAIN", ""));
        QCOMPARE(state.amp().stokrSecurities(), (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
        state.amp().reset();
        state.assets().insertAsset(asset("r1", "CRVT", "rozi.io"));  // unchanged record: nothing to follow
        state.assets().insertAsset(asset("s2", "STK3", "x.stokr.io"));
        // The lists come back with the change of s2, and with its new ticker STK3 rather than the
        // one known before the reset.
        QCOMPARE(state.amp().stokrTokens(), (QStringList{QStringLiteral("STK9"), QStringLiteral("STK3")}));
        QCOMPARE(state.amp().roziSecurities(), QStringList{QStringLiteral("r1")});
    }

    void theRegisterPageChecksAgainWhenWhatItShowsChanges()
    {
        ManualClock clock;
        AppState state;
        state.setClock(clock);
        bool desktop = true;
        // The flag is read through a reference, so each case below switches the platform by
        // assigning the local variable.
        state.trading().setDesktopFlag([&desktop] { return desktop; });
        AmpServices services = AmpServices::configured();
        services.roziDomain = QStringLiteral("rozi.io");
        services.stokrDomain = QStringLiteral("stokr.io");
        AmpStatusCheck check{state, services};
        setAmpId(state, AMP_ID);
        QSignalSpy shownChanges{&check, &AmpStatusCheck::registerPageShownChanged};

        // A check ran: the services' states went to "checking" on the next turn.
        const auto checked = [&] {
            clock.advance(std::chrono::milliseconds{0});
            const bool ran = state.amp().roziGaid() == Amp::GaidState::Loading;
            check.invalidate();
            return ran;
        };
        // Numbers both the assets and the AMP IDs, so each value is new and each call is a real
        // change, in every round.
        int securities = 0;
        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"a new security",
             [&] {
            const std::string id = "r" + std::to_string(++securities);
            state.assets().insertAsset(asset(id, "R", "rozi.io"));
             }},
            {"another AMP ID", [&] { setAmpId(state, ("GA" + std::to_string(++securities)).c_str()); }},
            {"the server login",
             [&] {
            // Switches to the other state instead of setting a fixed one, so that it counts as a
            // change in each round.
            state.login().setServerLogin(state.login().serverLogin() == Login::ServerLogin::Login
                                             ? Login::ServerLogin::Logout
                                             : Login::ServerLogin::Login);
             }},
            };
        struct Case {
            PageStatus::Status status;
            bool desktop;
            bool shown;
        };
        const Case cases[] = {
            {PageStatus::Status::Registered, true, false},
            {PageStatus::Status::AmpRegister, true, true},
            {PageStatus::Status::RoziSubmitFinish, true, false},
            {PageStatus::Status::StokrLogin, false, false},
            {PageStatus::Status::AmpRegister, false, true},
            // The phone shows the ROZi result over the page.
            {PageStatus::Status::RoziSubmitFinish, false, true},
        };
        for (const Case& c : cases) {
            // Set before the page status, because assigning the variable signals nothing by
            // itself.
            desktop = c.desktop;
            state.pageStatus().set(c.status);
            QCOMPARE(check.registerPageShown(), c.shown);
            for (const auto& [what, change] : changes) {
                change();
                QVERIFY2(checked() == c.shown, what);
            }
        }
        // Through the cases the page goes hidden, shown, hidden, hidden, shown, shown. That is
        // three changes; the steps that keep the value must not signal.
        QCOMPARE(shownChanges.count(), 3);

        // A failed registration without an ID keeps the AMP ID shown: nothing to check.
        state.pageStatus().set(PageStatus::Status::AmpRegister);
        state.walletFlows().processRegisterAmpResult(corvanta::proto::From_RegisterAmp{});
        QVERIFY(!checked());
        state.setClock(fallback);
    }

    void roziRegistersWhileUnregisteredOrAlwaysOnATestNetwork()
    {
        AppState state;
        AmpStatusCheck check{state, AmpServices::configured()};
        QSignalSpy changes{&check, &AmpStatusCheck::roziRegisterEnabledChanged};
        struct Case {
            int env;
            Amp::GaidState gaid;
            bool enabled;
        };
        // Environments 5 and 6 allow registration whatever the state is, Registered included.
        // Environment 4 does not belong to them and follows the state, as 0 does.
        const Case cases[] = {
            {0, Amp::GaidState::Empty, false},      {0, Amp::GaidState::Loading, false},
            {0, Amp::GaidState::Registered, false}, {0, Amp::GaidState::Unregistered, true},
            {4, Amp::GaidState::Registered, false}, {5, Amp::GaidState::Registered, true},
            {6, Amp::GaidState::Empty, true},       {5, Amp::GaidState::Unregistered, true},
        };
        for (const Case& c : cases) {
            // Worked out before the setters run, as they overwrite the values it compares with.
            const bool inputChanged = state.configuration().env() != c.env || state.amp().roziGaid() != c.gaid;
            const auto before = changes.count();
            state.configuration().setEnv(c.env);
            state.amp().setRoziGaid(c.gaid);
            QCOMPARE(check.roziRegisterEnabled(), c.enabled);
            // A change of either input tells the views.
            QCOMPARE(changes.count() > before, inputChanged);
        }
    }

    void blockedCountriesAreEveryOtherCountryByEnglishName()
    {
        const auto& all = countryTable();
        QCOMPARE(all.size(), std::size_t{249});
        QCOMPARE(all.front().iso3Code, QStringLiteral("ABW"));  // by three-letter code
        // The codes name the countries that are allowed; the result is the rest, here 249 - 3 =
        // 246.
        const auto blocked = blockedCountries(all, {QStringLiteral("DEU"), QStringLiteral("FRA"), QStringLiteral("ITA")});
        QCOMPARE(blocked.size(), all.size() - 3);
        for (std::size_t i = 0; i < blocked.size(); ++i) {
            QVERIFY(blocked[i].iso3Code != QStringLiteral("DEU") && blocked[i].iso3Code != QStringLiteral("FRA"));
            // The table is ordered by code but the result by English name, so the function has to
            // sort anew. Equal names would be accepted.
            QVERIFY(i == 0 || blocked[i - 1].english <= blocked[i].english);
        }
        QCOMPARE(blocked.front().english, QStringLiteral("Afghanistan"));
        // With each country allowed, nothing may be left over.
        QVERIFY(blockedCountries(all, [&] {
                    QStringList every;
                    for (const auto& c : all) {
                        every.append(c.iso3Code);
                    }
                    return every;
                }()).empty());
    }

    // The table is Debian's data: every ISO 3166-1 entry with its name in its own
    // language, its calling code and its currency.
    void theCountryTableCarriesOwnNamesCallingCodesAndCurrencies()
    {
        const auto& all = countryTable();
        const auto find = [&](const char* iso3) {
            const auto it = std::find_if(all.begin(), all.end(),
                                         [&](const Country& c) { return c.iso3Code == QLatin1String(iso3); });
            // A code that is missing gives an empty Country, so the comparisons fail with a
            // message instead of reading past the end.
            return it == all.end() ? Country{} : *it;
        };
        const Country albania = find("ALB");
        QCOMPARE(albania.countryCode, QStringLiteral("AL"));
        QCOMPARE(albania.dialCode, QStringLiteral("355"));
        QCOMPARE(albania.currencyCode, QStringLiteral("ALL"));
        QVERIFY(albania.name.startsWith(QStringLiteral("Shqipëri")));
        QCOMPARE(albania.english, QStringLiteral("Albania"));
        const Country samoa = find("ASM");
        // The calling codes are texts without a uniform form: this one has a plus sign and a
        // hyphen, Albania's 355 has neither. Code that shows or dials them can't count on a
        // leading plus.
        QCOMPARE(samoa.dialCode, QStringLiteral("+1-684"));
        QCOMPARE(samoa.currencyCode, QStringLiteral("USD"));
        QCOMPARE(find("ALA").dialCode, QStringLiteral("+358-18"));
        QCOMPARE(find("ALA").name, QStringLiteral("Åland"));
        QCOMPARE(find("DZA").name, QStringLiteral("الجزائر"));
        QCOMPARE(find("DEU").name, QStringLiteral("Deutschland"));
        QCOMPARE(find("FRA").currencyName, QStringLiteral("Euro"));
        // Just the two codes and the two names are required of every entry; calling code and
        // currency are checked for the samples above.
        for (const Country& c : all) {
            QCOMPARE(c.countryCode.size(), 2);
            QCOMPARE(c.iso3Code.size(), 3);
            QVERIFY(!c.name.isEmpty() && !c.english.isEmpty());
        }
    }

    void countrySearchMatchesEnglishOrOwnNameInAnyCase()
    {
        // Fills the members by position: name, English name, four that are left empty, then the
        // three-letter code. A change in their order in Country has to be followed here.
        const auto country = [](const char* name, const char* english, const char* iso3) {
            return Country{QString::fromUtf8(name), QString::fromUtf8(english), {}, {}, {}, {},
                           QString::fromUtf8(iso3)};
        };
        const std::vector<Country> countries{
            country("Deutschland", "Germany", "DEU"),
            country("Niger", "Niger", "NER"),
            country("Sverige", "Sweden", "SWE"),
        };
        auto names = [](const std::vector<Country>& found) {
            QStringList out;
            for (const auto& c : found) {
                out.append(c.english);
            }
            return out;
        };
        // The text may stand anywhere in the name: GER begins Germany and ends Niger. The hits
        // keep the order of the list.
        QCOMPARE(names(searchCountries(countries, QStringLiteral("GER"))), (QStringList{QStringLiteral("Germany"), QStringLiteral("Niger")}));
        QCOMPARE(names(searchCountries(countries, QStringLiteral("deutsch"))), QStringList{QStringLiteral("Germany")});
        QCOMPARE(names(searchCountries(countries, QStringLiteral("sverige"))), QStringList{QStringLiteral("Sweden")});
        QCOMPARE(searchCountries(countries, QStringLiteral("x")).size(), std::size_t{0});
        // An empty search text filters nothing, so the whole list comes back.
        QCOMPARE(searchCountries(countries, QString{}).size(), countries.size());
    }

private:
    // Outlives the locals of each test, so a state can be handed over to it before the test's own
    // manual clock goes away.
    SystemClock fallback;
};

// Runs with an event loop but without a GUI, which the sockets and the QTRY waits need. The moc
// output is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(RoziTest)
#include "rozi_test.moc"
