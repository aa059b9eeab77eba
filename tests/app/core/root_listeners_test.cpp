// The root listeners against the current families: the PIN set-up's exit table, a
// failed login while locked, the life cycle, leaving trading tabs, the Jade's dialogs,
// the connected-session requests, the first page's delete button and the warm-up.
#include "app/core/asset_images.h"
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "app/core/warmup.h"
#include "app/logger/logger.h"
#include "tests/app/flow_rig.h"

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

using Init = void (Pin::*)();

}  // namespace

// A Qt Test column stores its values in a QVariant, which needs the type declared to the meta-type
// system. Init is a pointer to a member function of Pin, so a row can name the method that starts
// the set-up. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Init)
Q_DECLARE_METATYPE(corvanta::app::ServerLoginErrorListener::Reaction)

class RootListenersTest : public QObject {
    Q_OBJECT

    FakeControl fake;
    // Holds the configuration file of the current test. init() replaces it, and destroying the old
    // directory deletes what the previous test wrote.
    std::unique_ptr<QTemporaryDir> dir;
    // Handed to each ProgramRun and, unlike the directory, not renewed by init(), so it lives as
    // long as the test object.
    security::MemoryKeyStore keys;

    // Starts a program on c.conf in the current directory; two runs within one test therefore use
    // the same file path. A test passes false for host when it wants to call setHostReady() itself
    // and see what happens before that.
    std::unique_ptr<ProgramRun> run(bool host = true)
    {
        return std::make_unique<ProgramRun>(dir->filePath(QStringLiteral("c.conf")), keys, host);
    }

private slots:
    // Runs once before the first test. The flavour can be set just once per process, so it belongs
    // here and not in init().
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        // This logger is enabled but drops its lines. Tests that read the log put in their own
        // sink and restore this one at their end.
        replaceLoggerForTests(std::make_unique<Logger>(QStringLiteral("Corvanta"), [](LogLevel, const QString&) {}, true));
    }

    // Runs before each test and before each data row, so no row sees the requests or the
    // configuration file of the one before it.
    void init()
    {
        fake.reset();
        dir = std::make_unique<QTemporaryDir>();
    }

    // Each row gives the method that starts the PIN set-up, the way it is left, the page expected
    // afterwards and whether a login request goes out. The same exit leads to different pages
    // because the set-up remembers who called it.
    void pinExitTable_data()
    {
        QTest::addColumn<Init>("start");
        QTest::addColumn<Pin::SetupExit>("exit");
        QTest::addColumn<Status>("page");
        QTest::addColumn<bool>("login");
        QTest::newRow("settings, back") << &Pin::initPinSetupSettings << Pin::SetupExit::Back << Status::SettingsPage << false;
        QTest::newRow("settings, success") << &Pin::initPinSetupSettings << Pin::SetupExit::Success << Status::SettingsPage
                                           << false;
        QTest::newRow("import PIN welcome, back") << &Pin::initPinSetupPinWelcome << Pin::SetupExit::Back
                                                  << Status::PinWelcome << false;
        // The one row with a login: the set-up page stays up while the request goes out. After a
        // new wallet's PIN the backup prompt comes first, so that row expects no login.
        QTest::newRow("import PIN welcome, success") << &Pin::initPinSetupPinWelcome << Pin::SetupExit::Success
                                                     << Status::PinSetup << true;
        QTest::newRow("new wallet PIN welcome, back") << &Pin::initPinSetupNewWalletPinWelcome << Pin::SetupExit::Back
                                                      << Status::NewWalletPinWelcome << false;
        QTest::newRow("new wallet PIN welcome, success") << &Pin::initPinSetupNewWalletPinWelcome
                                                         << Pin::SetupExit::Success << Status::NewWalletBackupPrompt
                                                         << false;
    }

    void pinExitTable()
    {
        QFETCH(Init, start);
        QFETCH(Pin::SetupExit, exit);
        QFETCH(Status, page);
        QFETCH(bool, login);
        auto r = run();
        // The test never calls the listener directly; it exists so that the exits below have
        // something that reacts to them.
        PinListener listener{r->wallet};
        QVERIFY(r->wallet.startClient());
        // A known phrase is put in place so that the last check can tell whether leaving the
        // set-up replaced it.
        r->wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        // Starting the client may send requests of its own; clearing them leaves only what the
        // exit causes to be counted.
        fake.clearRequests();
        Pin& pin = r->state.pin();
        (pin.*start)();
        QCOMPARE(r->state.pageStatus().status(), Status::PinSetup);
        if (exit == Pin::SetupExit::Back) {
            pin.setupBack();
        } else {
            pin.setupSuccess();
        }
        QCOMPARE(r->state.pageStatus().status(), page);
        QCOMPARE(requestsOf(fake, QStringLiteral("login")).size(), login ? 1 : 0);
        // Both exits forget the caller, so the next set-up does not start with this one's return
        // page.
        QCOMPARE(pin.setupCaller(), Pin::SetupCaller::Empty);
        // Backing out never makes a new phrase over the one held.
        QCOMPARE(r->wallet.mnemonic().view(), std::string_view{kPhrase12});
    }

    // Runs the same kind of error through the listener twice, first with the wallet locked and
    // then unlocked. While locked, the failure is taken back to Empty without a dialog and the
    // locked page stays.
    void loginErrorWhileLockedShowsNoDialog()
    {
        auto r = run();
        ServerLoginErrorListener listener{r->state};
        // The page must be set before the error, because the listener's choice depends on it.
        r->state.pageStatus().set(Status::LockedWalet);
        r->state.login().setServerLoginError(Login::LoginError::Other, QStringLiteral("Wrong pin"));
        // The listener may react in a later turn of the event loop, so the test waits for the
        // state rather than reading it at once.
        QVERIFY(waitFor([&] { return r->state.login().serverLogin() == Login::ServerLogin::Empty; }));
        QVERIFY(!r->state.dialogs().lastErrorDialog().has_value());
        QCOMPARE(r->state.pageStatus().status(), Status::LockedWalet);
        // Unlocked, the same error shows its dialog and the first page.
        r->state.pageStatus().set(Status::Registered);
        r->state.login().setServerLoginError(Login::LoginError::Other, QStringLiteral("server says no"));
        // Nothing in this test closes the dialog, yet the page moves on. With a view connected to
        // errorDialogRequested, as in the next test, it waits for the close.
        QVERIFY(waitFor([&] { return r->state.pageStatus().status() == Status::NoWallet; }));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text, QStringLiteral("server says no"));
        // The failure stays for the first-launch page's connection-problem form.
        QTest::qWait(20);
        QCOMPARE(r->state.login().serverLogin(), Login::ServerLogin::Error);
    }

    // The first-launch page returns only once the user has closed the dialog; the phone
    // tells only an error with a text, the desktop root an empty one as well.
    void theFirstPageWaitsForTheClosedDialog_data()
    {
        QTest::addColumn<ServerLoginErrorListener::Reaction>("reaction");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("shown");
        using R = ServerLoginErrorListener::Reaction;
        QTest::newRow("phone, a text") << R::phone << QStringLiteral("server says no") << true;
        // The only row without a dialog: on the phone an empty text is not told, while the desktop
        // root tells it too.
        QTest::newRow("phone, no text") << R::phone << QString{} << false;
        QTest::newRow("desktop, a text") << R::desktopRoot << QStringLiteral("server says no") << true;
        QTest::newRow("desktop, no text") << R::desktopRoot << QString{} << true;
    }

    void theFirstPageWaitsForTheClosedDialog()
    {
        QFETCH(ServerLoginErrorListener::Reaction, reaction);
        QFETCH(QString, message);
        QFETCH(bool, shown);
        auto r = run();
        ServerLoginErrorListener listener{r->state, reaction};
        // A view that shows the error dialogs (the root's presenter).
        QList<int> tickets;
        QStringList texts;
        // Connecting here makes the test the view that shows the dialogs. The ticket it is given
        // has to come back through errorDialogClosed() before the page changes.
        connect(&r->state.dialogs(), &Dialogs::errorDialogRequested, this,
                [&](const QString& text, const QString&, int ticket) {
            texts.append(text);
            tickets.append(ticket);
        });
        r->state.pageStatus().set(Status::Registered);
        // Set to Processing so that its return to Idle can be tied to the closing of the dialog.
        r->state.jade().setOnboardingRegistration(Jade::Registration::Processing);
        r->state.login().setServerLoginError(Login::LoginError::Other, message);
        // A fixed wait, because the row without a dialog has no event to wait for; it also gives
        // an early page change time to show itself.
        QTest::qWait(50);
        QCOMPARE(texts.size(), shown ? 1 : 0);
        // The page holds still in both cases: either the dialog is open or none was asked for.
        QCOMPARE(r->state.pageStatus().status(), Status::Registered);
        if (!shown) {
            // With nothing told, the failure stays readable in the login state and there is no
            // ticket to close, so the test ends here.
            QCOMPARE(r->state.login().serverLogin(), Login::ServerLogin::Error);
            return;
        }
        QCOMPARE(texts.front(), message);
        QVERIFY(tickets.front() > 0);
        // A second failure while the dialog is open opens no second one.
        r->state.login().setServerLogin(Login::ServerLogin::LoginProcessing);
        // Going through LoginProcessing first makes this a fresh failure and not a repeat of the
        // state already set.
        r->state.login().setServerLoginError(Login::LoginError::Other, message);
        QTest::qWait(50);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(r->state.jade().onboardingRegistration(), Jade::Registration::Processing);
        // Closing takes effect within the call, so the page and the registration are checked
        // without a wait.
        r->state.dialogs().errorDialogClosed(tickets.front());
        QCOMPARE(r->state.pageStatus().status(), Status::NoWallet);
        QCOMPARE(r->state.jade().onboardingRegistration(), Jade::Registration::Idle);
        // Closed once is closed: the ticket is spent.
        r->state.pageStatus().set(Status::Registered);
        // If the used ticket still counted, the page would go from Registered to NoWallet a second
        // time.
        r->state.dialogs().errorDialogClosed(tickets.front());
        QCOMPARE(r->state.pageStatus().status(), Status::Registered);
    }

    void aJadeFailureIsToldThenTheDeviceMayBeTriedAgain_data()
    {
        QTest::addColumn<Login::LoginError>("kind");
        QTest::newRow("port unusable") << Login::LoginError::JadeUnusable;
        QTest::newRow("device failed") << Login::LoginError::JadeFailed;
    }

    // Both device errors behave alike: the dialog is shown, the first page returns and the login
    // state goes back to Empty. A LoginError::Other keeps its Error state instead, which is what
    // the connection-problem form needs.
    void aJadeFailureIsToldThenTheDeviceMayBeTriedAgain()
    {
        QFETCH(Login::LoginError, kind);
        auto r = run();
        ServerLoginErrorListener listener{r->state};
        r->state.pageStatus().set(Status::JadeImport);
        r->state.jade().setOnboardingRegistration(Jade::Registration::Processing);
        // A text that matches none of the known device phrases reaches the user unchanged, port
        // name included.
        r->state.login().setServerLoginError(kind, QStringLiteral("opening /dev/ttyACM2 failed: Permission denied"));
        QVERIFY(waitFor([&] { return r->state.pageStatus().status() == Status::NoWallet; }));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text,
                 QStringLiteral("opening /dev/ttyACM2 failed: Permission denied"));
        // No connection problem is left behind, and REGISTER starts a login again.
        QCOMPARE(r->state.login().serverLogin(), Login::ServerLogin::Empty);
        QVERIFY(!r->state.login().connectionProblem());
        QVERIFY(r->state.jade().registerEnabled());
    }

    // showErrorDialog() swaps certain technical messages for friendlier ones before it stores
    // them. The first case shows that the phrase may sit inside a longer text: "sign failed:"
    // before it and "after 30s" behind it do not prevent the match.
    void errorTextsForTheUser()
    {
        auto r = run();
        r->state.dialogs().showErrorDialog(QStringLiteral("sign failed: jade response timeout after 30s"));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text, QStringLiteral("Please ensure your Jade is turned on"));
        r->state.dialogs().showErrorDialog(QStringLiteral("User declined to sign transaction"));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text, QStringLiteral("Transaction sign declined"));
        r->state.dialogs().showErrorDialog(QStringLiteral("error: jade is not connected"));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text,
                 QStringLiteral("Please ensure your Jade device is connected"));
        // No known phrase is found here, so the text is shown as it came.
        r->state.dialogs().showErrorDialog(QStringLiteral("Insufficient funds"));
        QCOMPARE(r->state.dialogs().lastErrorDialog()->text, QStringLiteral("Insufficient funds"));
    }

    // Follows the application through its states and checks which of them the library hears about.
    // The listener passes them on as appState requests but also keeps the latest state in the
    // shell.
    void lifecycle()
    {
        auto r = run();
        AppLifecycleWalletListener listener{r->wallet};
        listener.onApplicationStateChanged(Qt::ApplicationActive);  // no client: nothing, no failure
        QCOMPARE(fake.requestCount(), 0);
        QVERIFY(r->wallet.startClient());
        fake.clearRequests();
        // Inactive and Hidden are recorded without a request; losing the focus does not tell the
        // library that the program has stopped.
        listener.onApplicationStateChanged(Qt::ApplicationInactive);
        listener.onApplicationStateChanged(Qt::ApplicationHidden);
        QCOMPARE(fake.requestCount(), 0);
        QCOMPARE(r->state.shell().lifecycle(), AppShell::Lifecycle::Hidden);
        // Suspended is the state that reports active false, and the return to Active reports true
        // again.
        listener.onApplicationStateChanged(Qt::ApplicationSuspended);
        listener.onApplicationStateChanged(Qt::ApplicationActive);
        // The whole log is compared as text, so a repeated or reordered request fails the test as
        // well.
        QCOMPARE(fake.requestLog(),
                 (QStringList{"{\"appState\":{\"active\":false}}", "{\"appState\":{\"active\":true}}"}));
    }

    // The log is cleared before each tab change, so each comparison sees the requests of one
    // change alone.
    void leavingTradingTabs()
    {
        auto r = run();
        UiStatesListener listener{r->wallet};
        QVERIFY(r->wallet.startClient());
        fake.clearRequests();
        UiStateArgs& page = r->state.uiStateArgs();
        // Connected: the page OTHER is reported once.
        r->state.client().setServerConnected(true);
        QCOMPARE(requestVariants(fake), QStringList{"activePage"});
        page.selectIndexDesktop(1);  // markets
        fake.clearRequests();
        page.selectIndexDesktop(0);  // home
        // Leaving the markets tab ends its charts, quotes and market subscriptions, in this order.
        // No activePage is among them, since home counts as OTHER and that was already reported on
        // connecting.
        QCOMPARE(requestVariants(fake), (QStringList{"chartsUnsubscribe", "stopQuotes", "marketUnsubscribe"}));
        page.selectIndexDesktop(2);  // swap
        fake.clearRequests();
        page.selectIndexDesktop(4);  // pegs: that page reports itself
        // Leaving swap stops its quotes. The peg page is announced later, when setActivePage()
        // says which of its two sides is open.
        QCOMPARE(requestVariants(fake), QStringList{"stopQuotes"});
        r->state.pegs().setActivePage(Pegs::ActivePage::PegIn);
        fake.clearRequests();
        page.selectIndexDesktop(0);
        // The last page reported was PEG_IN, so going home is a real change and OTHER is sent
        // again.
        QCOMPARE(requestVariants(fake), QStringList{"activePage"});
    }

    // The page the library follows, as the pegs family announces it for the tabs, the
    // peg pages and the peg details pop-ups over them. Steps: H the home tab, I and O
    // the peg page's peg-in and peg-out, + and - a peg pop-up opening and closing, v a
    // subscribed value arriving, r the server connection dropping and coming back.
    void activePageUnderPegDetails_data()
    {
        // Each row is a string of steps and the activePage values they should send, in order. A
        // value equal to the last one sent is normally left out, which is why some rows list fewer
        // values than steps.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("home") << "+-" << QStringList{"PEG_OUT", "OTHER"};
        QTest::newRow("over peg-in") << "I+-" << QStringList{"PEG_IN", "PEG_OUT", "PEG_IN"};
        // The page below is already PEG_OUT, so opening and closing the pop-up sends nothing more.
        QTest::newRow("over peg-out") << "O+-" << QStringList{"PEG_OUT"};
        // Open pop-ups are counted: the second + takes the count to 2 and sends nothing, the first
        // - leaves 1, and only the second - reaches 0 and restores PEG_IN.
        QTest::newRow("one replacing another") << "I++--" << QStringList{"PEG_IN", "PEG_OUT", "PEG_IN"};
        // A value that arrives while the pop-up is open must not bring PEG_IN back early; that
        // waits for the close.
        QTest::newRow("values while open") << "I+v-" << QStringList{"PEG_IN", "PEG_OUT", "PEG_IN"};
        // With a pop-up open, the new connection is told the page again, hence PEG_OUT twice
        // before the close sends OTHER.
        QTest::newRow("reconnected while open") << "+r-" << QStringList{"PEG_OUT", "PEG_OUT", "OTHER"};
        QTest::newRow("left after the values") << "IvH" << QStringList{"PEG_IN", "OTHER"};
        // Here the reconnect adds no request of its own: PEG_IN is listed once, unlike PEG_OUT in
        // the row with the open pop-up.
        QTest::newRow("reconnected on peg-in") << "IrH" << QStringList{"PEG_IN", "OTHER"};
        // A close without an open must not take the count below zero. At -1 the next + would reach
        // just 0, and PEG_OUT would not be sent.
        QTest::newRow("stray close") << "-+-" << QStringList{"PEG_OUT", "OTHER"};
    }

    void activePageUnderPegDetails()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, sent);
        auto r = run();
        UiStatesListener listener{r->wallet};
        QVERIFY(r->wallet.startClient());
        r->state.client().setServerConnected(true);
        // Connecting has already reported OTHER; it is dropped here so that the rows list the
        // effect of their steps alone.
        fake.clearRequests();
        UiStateArgs& page = r->state.uiStateArgs();
        Pegs& pegs = r->state.pegs();
        // Raised for each v step, so that every subscribed value differs from the one before.
        std::uint64_t balance = 0;
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'H':
                page.selectIndexDesktop(0);
                break;
            case 'I':
            case 'O':
                // The tab comes first and the side second, as the side is reported for the peg
                // page that is then open.
                page.selectIndexDesktop(4);
                pegs.setActivePage(step == u'I' ? Pegs::ActivePage::PegIn : Pegs::ActivePage::PegOut);
                break;
            case '+':
            case '-':
                pegs.pegDetailsShown(step == u'+');
                break;
            case 'v': {
                proto::From_SubscribedValue value;
                value.set_peg_in_wallet_balance(++balance);
                pegs.setSubscribedValue(value);
                break;
            }
            case 'r':
                // Going to false first makes the next line a new connection rather than a repeat
                // of the state already set.
                r->state.client().setServerConnected(false);
                r->state.client().setServerConnected(true);
                break;
            default:
                QFAIL("unknown step");
            }
        }
        QStringList pages;
        // Other requests, such as stopQuotes, may stand in the log too; only the activePage values
        // are collected, in the order sent.
        for (const QString& line : fake.requestLog()) {
            const QJsonObject request = QJsonDocument::fromJson(line.toUtf8()).object();
            if (request.contains(QStringLiteral("activePage"))) {
                pages.append(request.value(QStringLiteral("activePage")).toString());
            }
        }
        QCOMPARE(pages, sent);
    }

    void jadeDialogs_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("phone") << false;
    }

    // Takes the listener through signing, a registration login and a failed unlock. The same steps
    // run for both layouts, and the branches on desktop mark where the expected results differ.
    void jadeDialogs()
    {
        QFETCH(bool, desktop);
        auto r = run();
        JadeStatusListener listener{r->wallet, desktop};
        Jade& jade = r->state.jade();
        Prompts& prompts = r->state.prompts();
        jade.setStatus(Jade::Status::SignTx);
        // newest() gives 0 while no prompt of that kind is open, so a non-zero id means that the
        // dialog has appeared.
        QVERIFY(waitFor([&] { return prompts.newest(Prompts::Kind::JadeInfo) != 0; }));
        jade.setStatus(Jade::Status::SignMessage);
        // Gives a second dialog the chance to open, so that the count of 1 after it means
        // something.
        QCoreApplication::processEvents();
        QCOMPARE(prompts.openPrompts().count(), 1);  // still the one dialog
        jade.setStatus(Jade::Status::Idle);
        QVERIFY(waitFor([&] { return prompts.openPrompts().count() == 0; }));
        if (desktop) {
            // The end of a message signature finishes the registration, which then goes idle.
            QVERIFY(waitFor([&] { return jade.onboardingRegistration() == Jade::Registration::Idle; }));
        }
        // A registration login whose device exports its blinding key opens the main page
        // on the desktop (the phone's pages follow their own flow).
        r->state.pageStatus().set(Status::JadeImport);
        // The registration has to be in Processing before the blinding key status arrives;
        // together they stand for a login begun from the import page.
        jade.setOnboardingRegistration(Jade::Registration::Processing);
        jade.setStatus(Jade::Status::MasterBlindingKey);
        if (desktop) {
            QVERIFY(waitFor([&] { return r->state.pageStatus().status() == Status::Registered; }));
        } else {
            // On the phone nothing should happen, so there is no state to wait for: the pending
            // events are run and the page must be unchanged.
            QCoreApplication::processEvents();
            QCOMPARE(r->state.pageStatus().status(), Status::JadeImport);
        }
        // Closes the device dialog left from the step above, so that the unlock notice starts with
        // no other prompt open.
        jade.setStatus(Jade::Status::Idle);
        QVERIFY(waitFor([&] { return prompts.openPrompts().count() == 0; }));
        // An unlock error: its notice, and the lock state back to its start once closed.
        jade.setLockState(Jade::LockState::Error, QStringLiteral("x"));
        const int notice = r->waitPrompt(Prompts::Kind::JadeUnlockError);
        QVERIFY(notice != 0);
        // Open prompts are looked up by their id written as text.
        QCOMPARE(prompts.openPrompts().find(QString::number(notice))->request.title, QStringLiteral("Jade Unlock Error"));
        // Answering false is enough: the notice asks nothing, and closing it is what resets the
        // lock state.
        prompts.answer(notice, false);
        QVERIFY(waitFor([&] { return jade.lockState() == Jade::LockState::Empty; }));
    }

    // Checks that connection requests are shown one at a time and in order of arrival. The
    // listener holds them until a view can show prompts, and moves on to the next once the current
    // one has been answered.
    void sessionRequestsOneAfterAnother()
    {
        auto r = run(false);
        QList<QPair<int, QString>> rejected;
        // The listener leaves the rejection to this callback. Besides noting the call, it removes
        // the notification, so the request does not stay in the queue.
        TolvaneNotificationListener listener{r->wallet, [&](int id, const QString& reqId) {
                                                 rejected.append({id, reqId});
                                                 r->state.notifications().removeNotification(
                                                     id, Notifications::RemovalReason::RejectedByUser);
                                             }};
        proto::From_SignerRequest first;
        first.set_req_id("r1");
        first.set_origin("a.example");
        // Touching the field marks it as present, though empty, which makes this a connection
        // request.
        first.mutable_connect();
        proto::From_SignerRequest second = first;
        second.set_req_id("r2");
        r->state.notifications().addNotification(first);
        r->state.notifications().addNotification(second);
        QCoreApplication::processEvents();
        // No view shows them yet: they wait.
        QVERIFY(!listener.running());
        // Waiting does not lose requests: both are still in the list before any view is ready.
        QCOMPARE(r->state.notifications().requests().rows().size(), std::size_t{2});
        r->state.prompts().setHostReady(true);
        int shown = r->waitPrompt(Prompts::Kind::SessionRequest);
        // The reference of the prompt carries the request id, which shows that the first to arrive
        // is shown first.
        QCOMPARE(r->state.prompts().openPrompts().find(QString::number(shown))->request.ref, QStringLiteral("r1"));
        QCOMPARE(r->state.prompts().openPrompts().count(), 1);
        // Closed without an answer: rejected by the user, and the next one follows.
        r->state.prompts().answer(shown, false);
        // Later prompts have larger ids, so an id above the answered one can only belong to the
        // next request.
        QVERIFY(waitFor([&] { return r->state.prompts().newest(Prompts::Kind::SessionRequest) > shown; }));
        shown = r->state.prompts().newest(Prompts::Kind::SessionRequest);
        QCOMPARE(r->state.prompts().openPrompts().find(QString::number(shown))->request.ref, QStringLiteral("r2"));
        // By now r1 alone has been rejected; r2 is open and must not have been touched by the
        // first answer.
        QCOMPARE(rejected, (QList<QPair<int, QString>>{{1, QStringLiteral("r1")}}));
        r->state.prompts().answer(shown, false);
        QVERIFY(waitFor([&] { return !listener.running(); }));
        QVERIFY(r->state.notifications().requests().rows().empty());
        QCOMPARE(rejected.size(), 2);
    }

    // The warm-up: every preparation runs, then the pending network choice becomes
    // effective and the client starts, once; one preparation that fails leaves the
    // program before its start, with nothing started and "WarmupApp failed" logged.
    void warmUpPreparesBeforeTheStart()
    {
        // Static, so that the sink can use it without a capture and the logger never refers to a
        // local that is gone.
        static QStringList lines;
        lines.clear();
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [](LogLevel, const QString& line) { lines.append(line); }, true));
        // The failing pass and the good one run the same steps; the flag decides what the second
        // preparation returns.
        for (const bool fails : {true, false}) {
            auto r = run();
            // The choice is only pending at this point: the configuration keeps its old network
            // type until the warm-up has succeeded.
            r->state.networkSettings().choosePreset(QStringLiteral("blockstream"), 0);
            WarmupAppListener warmup{r->wallet};
            QStringList ran;
            warmup.setPreparations({[&] {
                ran.append(QStringLiteral("images"));
                return true;
                                    },
                                    [&] {
                ran.append(QStringLiteral("licences"));
                // The failure sits in the middle on purpose: the third preparation must still run
                // after it.
                return !fails;
            },
                                   [&] {
                ran.append(QStringLiteral("pictures"));
                // The network choice waits for every preparation.
                return r->state.configuration().networkType() == NetworkType::corvanta;
            }});
            warmup.activate();
            // A second activation must do nothing. If it ran the preparations again, the list
            // below would hold six names and not three.
            warmup.activate();
            QTest::qWait(20);
            // The same three names are expected in both passes, so a failure does not cut the
            // preparations short.
            QCOMPARE(ran, (QStringList{"images", "licences", "pictures"}));
            QCOMPARE(warmup.started(), !fails);
            // The client starts once after success and not at all after a failure, despite the two
            // activations.
            QCOMPARE(fake.startCount(), fails ? 0 : 1);
            QCOMPARE(r->state.shell().warmedUp(), !fails);
            QCOMPARE(r->state.configuration().networkType(), fails ? NetworkType::corvanta : NetworkType::blockstream);
            QCOMPARE(lines.contains(QStringLiteral("Corvanta: WarmupApp failed")), fails);
            lines.clear();
            // init() does not run between the passes of this loop, so the start count has to be
            // set back by hand.
            fake.reset();
        }
        // Puts back the silent logger, so that later tests do not write into this test's list.
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [](LogLevel, const QString&) {}, true));
    }

    // The program's own preparations: the icons kept go, the wallet kit's licence notice
    // joins once, and the SVG pictures are parsed (one that does not parse is logged and
    // skipped).
    void theProgramsPreparations()
    {
        AppState state;
        AssetImageProvider provider{state.assets()};
        QSize size;
        (void)provider.requestImage(QString::fromLatin1(wallet::EXO_TOKEN_ASSET_ID.data(),
                                                        static_cast<qsizetype>(wallet::EXO_TOKEN_ASSET_ID.size())),
                                    &size, QSize{24, 24});
        // The request above drew one icon and kept it; clearing the caches then brings this
        // provider's count to 0.
        QCOMPARE(provider.cachedImages(), 1);
        QVERIFY(AssetImageProvider::clearCaches());
        QCOMPARE(provider.cachedImages(), 0);
        QVERIFY(registerLicenceNotices());
        // Registering again succeeds too but adds nothing, as the size of 1 below shows.
        QVERIFY(registerLicenceNotices());
        QCOMPARE(licenceNotices().size(), std::size_t{1});
        QCOMPARE(licenceNotices().front().name, QStringLiteral("Corvanta wallet kit"));
        QVERIFY(licenceNotices().front().text.contains(QStringLiteral("GNU General Public License")));

        QTemporaryDir pictures;
        QVERIFY(QDir{pictures.path()}.mkpath(QStringLiteral("assets")));
        // Three files try the three cases: a valid picture under assets, a broken one beside it
        // and a valid one outside that folder.
        QFile good{pictures.filePath(QStringLiteral("assets/good.svg"))};
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" "
            "height=\"4\"/></svg>");
        good.close();
        QFile bad{pictures.filePath(QStringLiteral("assets/bad.svg"))};
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        QFile elsewhere{pictures.filePath(QStringLiteral("other.svg"))};
        QVERIFY(elsewhere.open(QIODevice::WriteOnly));
        elsewhere.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
        elsewhere.close();
        static QStringList lines;
        lines.clear();
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [](LogLevel, const QString& line) { lines.append(line); }, true));
        // The cache is shared by the whole process and may already hold pictures, so the test
        // compares against this count and not against a fixed number.
        const int before = SvgCache::count();
        // One broken file does not make the preload fail; it is logged by name and the rest are
        // still loaded.
        QVERIFY(SvgCache::preload(pictures.path()));
        // Exactly one more: the broken file is skipped, and other.svg does not count because it
        // lies outside assets.
        QCOMPARE(SvgCache::count(), before + 1);
        // The full path of the file is the key under which its renderer is found.
        QVERIFY(SvgCache::renderer(good.fileName()) != nullptr);
        QVERIFY(lines.filter(QStringLiteral("Error precaching "))
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("bad.svg")));
        // The program's own pictures parse.
        QVERIFY(SvgCache::preload());
        // Without an argument the preload reads the built-in resources, whose keys begin with
        // ":/".
        QVERIFY(SvgCache::renderer(QStringLiteral(":/assets/logo.svg")) != nullptr);
        replaceLoggerForTests(std::make_unique<Logger>(
            QStringLiteral("Corvanta"), [](LogLevel, const QString&) {}, true));
    }

    // The button sets a flag, the listener asks for confirmation, and the flag is cleared
    // whichever answer is given. Without that, a second press would find the flag already set.
    void launchPageDeleteButton()
    {
        auto r = run();
        LaunchPageDeleteWalletListener listener{r->wallet};
        r->state.configuration().setLicenseAccepted();
        // What matters here is that an encrypted phrase is present; its bytes are never opened in
        // this test.
        r->state.configuration().setMnemonicEncrypted(QByteArray{"sealed"});
        WalletFlows& flows = r->state.walletFlows();
        flows.setLaunchPageDeleteWallet();
        QVERIFY(r->answer(Prompts::Kind::DeleteWallet, false));
        // After a no, the wait is for the flag to clear, and the stored phrase must still be
        // there.
        QVERIFY(waitFor([&] { return !flows.launchPageDeleteWallet(); }));
        QVERIFY(r->state.configuration().hasMnemonicEncrypted());
        // A second press asks again; yes deletes.
        flows.setLaunchPageDeleteWallet();
        QVERIFY(r->answer(Prompts::Kind::DeleteWallet, true));
        QVERIFY(waitFor([&] { return !r->state.configuration().hasMnemonicEncrypted(); }));
        // Deleting also takes back the accepted licence. This and the flag are read without
        // another wait, so both must be done by the time the phrase is gone.
        QVERIFY(!r->state.configuration().licenseAccepted());
        QVERIFY(!flows.launchPageDeleteWallet());
    }
};

// This test draws icons and parses SVG pictures, so it uses the main function that can create a
// GUI application.
QTEST_MAIN(RootListenersTest)
#include "root_listeners_test.moc"
