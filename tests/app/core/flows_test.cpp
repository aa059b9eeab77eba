// The wallet life-cycle flows on the fake library: create and import to the login,
// the backup check, the phone back table, the consent before sensitive actions,
// unlock failures, deletion and clean-up, and where the phrase never goes.
#include "app/core/dispatcher.h"
#include "app/core/options.h"
#include "app/core/root_listeners.h"
#include "tests/app/flow_rig.h"
#include "tests/app/log_capture.h"

#include <QFile>

#include <random>
#include <set>

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// Log lines of the running program. The list is handed to captureLog once for the whole binary, so
// init() empties it before each test; a test that counts a message then counts only its own.
QStringList captured;

// Splits at single spaces, so the index of a word in the result is its position in the phrase,
// counted from 0. That is the same counting the quiz positions and the word table use.
QStringList wordsOf(const char* phrase)
{
    return QString::fromLatin1(phrase).split(QLatin1Char(' '));
}

/// What the fake library makes as a new phrase.
const char* const kFakeNewPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

}  // namespace

/// Permission answers set by the test; every question is recorded.
class RecordingPermissions final : public CorvantaPermissionPlatformInterface {
public:
    // The list is kept by reference, not copied: the object itself is handed over to the wallet,
    // and the test reads the recorded calls from its own list afterwards.
    RecordingPermissions(bool scanHeld, bool scanGranted, bool connectHeld, bool connectGranted, QStringList& calls)
        : m_scanHeld{scanHeld}, m_scanGranted{scanGranted}, m_connectHeld{connectHeld},
          m_connectGranted{connectGranted}, m_calls{calls}
    {
    }
    // The four answers are fixed and independent. A granted request does not turn the matching
    // "has" answer to true, so code that asked again after a grant would show up as an extra entry
    // in the list.
    bool hasBluetoothScanPermission() override { return note("hasScan", m_scanHeld); }
    bool requestBluetoothScanPermission() override { return note("requestScan", m_scanGranted); }
    bool hasBluetoothConnectPermission() override { return note("hasConnect", m_connectHeld); }
    bool requestBluetoothConnectPermission() override { return note("requestConnect", m_connectGranted); }

private:
    // Records first and answers second, so the list holds the questions in the order they were
    // asked, refused ones included.
    bool note(const char* call, bool answer)
    {
        m_calls.append(QString::fromLatin1(call));
        return answer;
    }
    bool m_scanHeld, m_scanGranted, m_connectHeld, m_connectGranted;
    QStringList& m_calls;
};

// Each test builds its own ProgramRun from the settings file and key store of RunFolder. Two runs
// in one test that use the same file and keys act as one start of the program and the next, which
// is how the tests check what was really stored. QObject has to stay the first base class, because
// moc requires it.
class FlowsTest : public QObject, RunFolder {
    Q_OBJECT

    /// Answers the quiz of the held phrase: right, or wrong at the question `wrong`.
    static void answerQuiz(ProgramRun& run, int wrong = -1)
    {
        // The view of the held phrase need not end in a null character, so it is copied into a
        // std::string before it is read as a C string. The words are copies too and do not depend
        // on the wallet's buffer.
        const auto words = wordsOf(std::string{run.wallet.mnemonic().view()}.c_str());
        const auto& questions = run.state.walletFlows().quiz()->questions();
        for (int q = 0; q < static_cast<int>(questions.size()); ++q) {
            // The position is the index of the asked word in the phrase, not the number of the
            // question. The selection below is made by position, while the choices are read by
            // question number.
            const int position = questions[static_cast<std::size_t>(q)].position;
            for (int c = 0; c < 3; ++c) {
                const std::string_view choice = run.state.walletFlows().quizChoice(q, c);
                const bool right = QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size())) ==
                                   words[position];
                // With `wrong` at -1 the right side is always false, so the matching choice is
                // taken. At the question `wrong` it is true, and the first choice that does not
                // match is taken. If the right word is choice 1, a right answer selects 1 and a
                // wrong one selects 0.
                if (right != (q == wrong)) {
                    run.wallet.backupNewWalletSelect(position, c);
                    break;
                }
            }
        }
    }

    /// Holds the 12-word phrase and keeps it without a PIN (the biometric step skipped), as
    /// a new wallet is kept; false when it is not stored.
    static bool storePhrase(ProgramRun& run)
    {
        // The wallet has to hold the phrase before the skip, since the skip stores whatever is
        // held at that moment.
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        bool stored = false;
        run.wallet.walletBiometricSkip(nullptr, [&](bool ok) { stored = ok; });
        // The outcome arrives through the callback, which may run after the call has returned,
        // hence the wait. A failed store leaves the flag false, and the wait then ends without
        // success.
        return waitFor([&] { return stored; });
    }

private slots:
    // Qt Test runs this once, before the first test, so the log capture is installed a single time
    // and stays in place for all of them.
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        captureLog(captured);
    }

    // Qt Test runs this before each test function and again before each row of a data table, so no
    // row sees the files or log lines of the one before.
    void init()
    {
        // The renewal comes before the clearing, so anything logged while the old state is
        // replaced is dropped as well.
        renew();
        captured.clear();
    }

    // Checks properties of the quiz instead of one known result: two phrases with 300 seeds each
    // give 600 quizzes. Each goes through the whole cycle of unanswered, wrong and right.
    void quizOverManySeeds()
    {
        ProgramRun run{settingsFile(), keys};
        // The second phrase is the hard case. It has just two different words, eleven times
        // "abandon" and one "about", so three different choices cannot all come from the phrase,
        // and "abandon" must not be offered twice.
        for (const char* phrase : {kPhrase12, kFakeNewPhrase}) {
            run.wallet.setMnemonic(base::SecretBytes{std::string_view{phrase}});
            const QStringList words = wordsOf(phrase);
            for (std::uint64_t seed = 0; seed < 300; ++seed) {
                // The generator is shared, so copies of the callback draw from one sequence and it
                // outlives this loop step. The fixed seed makes a failing quiz repeatable.
                auto generator = std::make_shared<std::mt19937_64>(seed);
                run.wallet.setQuizRandom([generator] { return (*generator)(); });
                // Starts a new quiz each time, also after the success of the previous seed. If old
                // answers survived, the unanswered check further down would not fail as expected.
                run.wallet.backupNewWalletCheck();
                QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupCheck);
                const auto& questions = run.state.walletFlows().quiz()->questions();
                QCOMPARE(questions.size(), std::size_t{4});
                // Starting at -1 lets position 0 pass as the first question. Each later position
                // must be greater than the one before, so no word is asked twice and the questions
                // follow the order of the phrase.
                int last = -1;
                for (int q = 0; q < 4; ++q) {
                    const int position = questions[static_cast<std::size_t>(q)].position;
                    QVERIFY(position > last && position < 12);
                    last = position;
                    // A set drops duplicates, so a size of 3 after three insertions means that the
                    // choices all differ.
                    std::set<QString> offered;
                    int right = 0;
                    for (int c = 0; c < 3; ++c) {
                        const std::string_view choice = run.state.walletFlows().quizChoice(q, c);
                        const QString word = QString::fromLatin1(choice.data(), static_cast<qsizetype>(choice.size()));
                        offered.insert(word);
                        // Counted rather than flagged, so that a second matching choice would be
                        // noticed as well as a missing one.
                        right += word == words[position] ? 1 : 0;
                    }
                    QCOMPARE(offered.size(), std::size_t{3});
                    QCOMPARE(right, 1);
                }
                // Unanswered, one wrong, then all right.
                run.wallet.backupNewWalletVerify();
                QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupCheckFailed);
                // The remainder moves the wrong answer through all four questions: seed 0 fails
                // the first, seed 3 the last, seed 4 the first again. One wrong answer must be
                // enough, wherever it stands.
                answerQuiz(run, static_cast<int>(seed % 4));
                run.wallet.backupNewWalletVerify();
                QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupCheckFailed);
                // The same quiz is answered again after the failure. The new selection has to
                // replace the wrong one at its position, otherwise the last check could not
                // succeed.
                answerQuiz(run);
                run.wallet.backupNewWalletVerify();
                QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupCheckSucceed);
            }
        }
        // After a failed check the words are shown again.
        run.state.pageStatus().set(Status::NewWalletBackupCheckFailed);
        // False means that there was a page to go back to; true is kept for the root pages, as the
        // atRoot column of goBackTable_data shows.
        QVERIFY(!run.wallet.goBack());
        QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupView);
    }

    // Walks from an empty folder to the first login, then starts a second run on the same settings
    // file and key store to show that the stored wallet is enough for a login.
    void createEndsInLogin()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        QCOMPARE(run.state.pageStatus().status(), Status::NoWallet);
        run.state.login().setFirstLaunch(Login::FirstLaunch::CreateWallet);
        // The same call is made twice. Before the license is accepted it only opens the license
        // page and makes no phrase; after the acceptance it makes the phrase and moves on to the
        // PIN question.
        run.wallet.setReviewLicenseCreateWallet();
        QCOMPARE(run.state.pageStatus().status(), Status::ReviewLicense);
        QVERIFY(run.wallet.mnemonic().empty());
        run.wallet.setLicenseAccepted();
        run.wallet.setReviewLicenseCreateWallet();
        QCOMPARE(run.state.pageStatus().status(), Status::NewWalletPinWelcome);
        QCOMPARE(run.wallet.mnemonic().view(), std::string_view{kFakeNewPhrase});
        // The PIN is declined: stored without one, then the backup.
        run.wallet.newWalletBiometricPrompt();
        // Storing the phrase may end later than the call, so the page is waited for. The backup is
        // offered once the phrase is stored, which the next check confirms.
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NewWalletBackupPrompt; }));
        QVERIFY(run.state.configuration().hasMnemonicEncrypted());
        run.wallet.backupNewWalletEnable();
        QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupView);
        run.wallet.backupNewWalletCheck();
        answerQuiz(run);
        run.wallet.backupNewWalletVerify();
        QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupCheckSucceed);
        // The login request is already in the fake's list when this returns, so the count can be
        // checked without waiting. Exactly one is expected: neither the storing nor the backup
        // check may have sent one before.
        run.wallet.loginAndLoadMainPage();
        const auto logins = requestsOf(fake, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins[0].value(QStringLiteral("mnemonic")).toString(), QString::fromLatin1(kFakeNewPhrase));
        // Proxy and network settings go right before it.
        const QStringList variants = requestVariants(fake);
        // Only the last three requests are compared, since the start-up has sent others before
        // them. The order matters here, not just the presence.
        QCOMPARE(variants.mid(variants.size() - 3),
                 (QStringList{"proxySettings", "networkSettings", "login"}));
        QCOMPARE(run.state.login().loginState(), Login::LoginRequest::Login);

        // The next start opens the stored wallet without asking and logs in with it.
        fake.reset();
        ProgramRun next{settingsFile(), keys};
        QVERIFY(next.wallet.startClient());
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        QCOMPARE(requestsOf(fake, QStringLiteral("login"))[0].value(QStringLiteral("mnemonic")).toString(),
                 QString::fromLatin1(kFakeNewPhrase));
    }

    // The desktop shell asks for these steps when a first-launch PIN set-up ends: a PIN
    // wallet must not gain a copy of its phrase that opens without the PIN.
    void shellRequestsSealOnlyWithoutPin()
    {
        // The first half is the case without a PIN: the shell's request stores the phrase, and
        // storing alone sends no login.
        ProgramRun plain{settingsFile(), keys};
        QVERIFY(plain.wallet.startClient());
        plain.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        plain.state.walletFlows().walletBiometricSkip();
        QVERIFY(waitFor([&] { return plain.state.configuration().hasMnemonicEncrypted(); }));
        QVERIFY(requestsOf(fake, QStringLiteral("login")).isEmpty());

        // Replacing the temporary folder removes the old one with its settings. The second run
        // thus starts without a stored phrase, and the later check that none is stored says
        // something about this run.
        dir = std::make_unique<QTemporaryDir>();
        fake.reset();
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        // The PIN protection has to be active before the shell's two requests, as it is what must
        // stop the first of them from storing the phrase.
        QVERIFY(run.state.configuration().activatePinProtection(PinData{"salt", "data", "id", ""}));
        run.state.walletFlows().walletBiometricSkip();
        run.state.walletFlows().setImportWalletBiometricPrompt();
        // The login is the visible end of the second request, so its arrival shows that both
        // requests were taken up.
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        // Nothing signals that something did not happen. The pause gives a late write or a second
        // login time to appear before the checks that rule them out.
        QTest::qWait(50);
        QVERIFY(!run.state.configuration().hasMnemonicEncrypted());
        QVERIFY(run.state.configuration().pinProtection());
        const auto logins = requestsOf(fake, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins[0].value(QStringLiteral("mnemonic")).toString(), QString::fromLatin1(kPhrase12));
    }

    // The biometric offer's pages: no key store here asks for a fingerprint, so YES stores
    // nothing and stays; NOT NOW stores the phrase and goes on by the page.
    void biometricOfferAnswers_data()
    {
        QTest::addColumn<Status>("page");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("phrase");
        QTest::addColumn<Status>("after");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("new wallet, not now")
            << Status::NewWalletBiometricPrompt << false << true << Status::NewWalletBackupPrompt << true << false;
        QTest::newRow("new wallet, yes") << Status::NewWalletBiometricPrompt << true << true
                                         << Status::NewWalletBiometricPrompt << false << false;
        QTest::newRow("imported, not now") << Status::ImportWalletBiometricPrompt << false << true
                                           << Status::ImportWalletBiometricPrompt << true << true;
        QTest::newRow("imported, yes") << Status::ImportWalletBiometricPrompt << true << true
                                       << Status::ImportWalletBiometricPrompt << false << false;
        // Without a phrase there is nothing to store, so NOT NOW must leave the page where it is
        // and not go on to the backup.
        QTest::newRow("no phrase held") << Status::NewWalletBiometricPrompt << false << false
                                        << Status::NewWalletBiometricPrompt << false << false;
        // An answer that arrives when neither offer page is open must have no effect, even though
        // a phrase is held and could be stored.
        QTest::newRow("another page") << Status::SettingsPage << false << true << Status::SettingsPage << false
                                      << false;
    }

    void biometricOfferAnswers()
    {
        QFETCH(Status, page);
        QFETCH(bool, enable);
        QFETCH(bool, phrase);
        QFETCH(Status, after);
        QFETCH(bool, stored);
        QFETCH(bool, loggedIn);
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        // The run starts on an empty folder, so when this is skipped the wallet holds no phrase at
        // all.
        if (phrase) run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        run.state.pageStatus().set(page);
        run.wallet.answerBiometricPrompt(enable);
        // Most rows expect something not to happen, and this pause gives an unwanted store or
        // login the time to show.
        QTest::qWait(50);
        // In rows without a login the condition is true at once; in the others it waits for the
        // request.
        QVERIFY(waitFor([&] { return !loggedIn || !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        if (!loggedIn) QCOMPARE(run.state.pageStatus().status(), after);
        QCOMPARE(run.state.configuration().hasMnemonicEncrypted(), stored);
        QCOMPARE(requestsOf(fake, QStringLiteral("login")).isEmpty(), !loggedIn);
        // Holds for all rows: a YES that could not be carried out must not leave the protection
        // marked as on.
        QVERIFY(!run.state.configuration().biometricProtection());
        // A YES on an offer page that stores nothing has to tell the user why, so the text of the
        // error is compared too.
        if (enable && page != Status::SettingsPage) {
            QVERIFY(run.state.dialogs().lastErrorDialog().has_value());
            QCOMPARE(run.state.dialogs().lastErrorDialog()->text,
                     QStringLiteral("Biometric authentication is not available on this device."));
        }
    }

    // Leaves the backup prompt by skipping it. The skip is remembered in the wallet flows, and the
    // one login is sent before skipBackup returns, so there is no wait before the count.
    void skippingTheBackupLogsIn()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        run.wallet.setLicenseAccepted();
        run.wallet.setReviewLicenseCreateWallet();
        run.wallet.newWalletBiometricPrompt();
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NewWalletBackupPrompt; }));
        run.wallet.skipBackup();
        QVERIFY(run.state.walletFlows().skipForNow());
        QCOMPARE(requestsOf(fake, QStringLiteral("login")).size(), 1);
    }

    void importKeepsItsWordsAfterBack()
    {
        ProgramRun run{settingsFile(), keys};
        // Declared after the run, so it is destroyed before the wallet it was given.
        PinListener pins{run.wallet};
        QVERIFY(run.wallet.startClient());
        run.wallet.setLicenseAccepted();
        // The desktop's import choice: clean-up, fresh table, then the flow.
        run.wallet.cleanAppStates();
        run.state.walletFlows().invalidateWordItems();
        run.wallet.setReviewLicenseImportWallet();
        run.state.login().setFirstLaunch(Login::FirstLaunch::ImportWallet);
        QCOMPARE(run.state.pageStatus().status(), Status::ImportWallet);
        WalletFlows& flows = run.state.walletFlows();
        const QStringList words = wordsOf(kPhrase12);
        for (int i = 0; i < words.size(); ++i) {
            // The second argument is the place in the table, counted from 0. The words go in one
            // by one, as a user types them, and not through a paste.
            flows.validate(i == 0 ? QStringLiteral("Legal") : words[i], i);  // a capital is lower-cased
        }
        QVERIFY(flows.mnemonicIsValid());
        run.wallet.importTypedMnemonic();
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NewWalletPinWelcome; }));
        // Compares the whole phrase, so it also shows that the capital typed in the first word did
        // not reach the wallet.
        QCOMPARE(run.wallet.mnemonic().view(), std::string_view{kPhrase12});

        // Into the PIN set-up and back out of it: the imported phrase stays.
        run.state.pin().initPinSetupNewWalletPinWelcome();
        run.state.pin().setupBack();
        QCOMPARE(run.state.pageStatus().status(), Status::NewWalletPinWelcome);
        QCOMPARE(run.wallet.mnemonic().view(), std::string_view{kPhrase12});
        // Going back also clears the record of who opened the PIN set-up, so a later set-up does
        // not start with the origin of this one.
        QCOMPARE(run.state.pin().setupCaller(), Pin::SetupCaller::Empty);
        // The import page shows the words again.
        QCOMPARE(flows.wordItemCount(), 12);
        QCOMPARE(flows.word(3), std::string_view{"year"});

        // The PIN is declined: stored without one, and the login uses the imported words.
        run.wallet.newWalletBiometricPrompt();
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        QCOMPARE(requestsOf(fake, QStringLiteral("login"))[0].value(QStringLiteral("mnemonic")).toString(),
                 QString::fromLatin1(kPhrase12));
        QVERIFY(run.state.configuration().hasMnemonicEncrypted());
    }

    void wordTableAndPaste()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        WalletFlows& flows = run.state.walletFlows();
        // Starts from the longer table, so that the count of 12 after the paste can only come from
        // the paste.
        flows.set24Words();
        QCOMPARE(flows.wordItemCount(), 24);
        // Twelve pasted words replace the table, and the fake accepts only 12 or 24 words.
        QVERIFY(flows.paste(QString::fromLatin1(kPhrase12)));
        QCOMPARE(flows.wordItemCount(), 12);
        // The current word is the last one pasted, index 11 of 0 to 11.
        QCOMPARE(flows.currentWordIndex(), 11);
        // With the extra word there are thirteen, which is neither 12 nor 24, so the paste is
        // refused as a whole.
        QVERIFY(!flows.paste(QString::fromLatin1(kPhrase12) + QStringLiteral(" extra")));
        // Empties the last place only. The other eleven words stay valid, which makes this the
        // smallest gap the import has to notice.
        flows.validate(QString{}, 11);
        run.wallet.importTypedMnemonic();  // a word is missing: nothing happens
        QCOMPARE(run.state.pageStatus().status(), Status::NoWallet);
        flows.set12Words();
        // A phrase may repeat a word: eleven times "zoo" followed by "wrong" is valid under
        // BIP-39, so repetition must not count as an error.
        QVERIFY(flows.paste(QStringLiteral("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong")));
        QVERIFY(flows.mnemonicIsValid());
        run.wallet.importTypedMnemonic();
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NewWalletPinWelcome; }));
        QVERIFY(!flows.suggestions(QStringLiteral("ab")).isEmpty());
        // An empty input matches the start of any word. It must give no suggestions instead of the
        // whole word list.
        QVERIFY(flows.suggestions(QString{}).isEmpty());
    }

    // Each row names a page, the page that going back leads to, and whether goBack reports a root
    // page. Root pages keep their page and return true.
    void goBackTable_data()
    {
        QTest::addColumn<Status>("from");
        QTest::addColumn<Status>("to");
        QTest::addColumn<bool>("atRoot");
        QTest::newRow("walletLoading") << Status::WalletLoading << Status::WalletLoading << true;
        QTest::newRow("lockedWalet") << Status::LockedWalet << Status::LockedWalet << true;
        QTest::newRow("txEditMemo") << Status::TxEditMemo << Status::TxDetails << false;
        QTest::newRow("txDetails") << Status::TxDetails << Status::Transactions << false;
        QTest::newRow("importWalletError") << Status::ImportWalletError << Status::ImportWallet << false;
        QTest::newRow("reviewLicense") << Status::ReviewLicense << Status::NoWallet << false;
        QTest::newRow("settingsDescriptors") << Status::SettingsDescriptors << Status::SettingsPage << false;
        QTest::newRow("paymentSend") << Status::PaymentSend << Status::PaymentAmountPage << false;
        QTest::newRow("newWalletBackupView") << Status::NewWalletBackupView << Status::NewWalletBackupPrompt << false;
        QTest::newRow("roziSubmitAmp") << Status::RoziSubmitAmp << Status::AmpRegister << false;
        // This page stays where it is, like a root page, but returns false. The two cases differ
        // only in that result and in the log line checked at the end of the test.
        QTest::newRow("pinSetup (no row)") << Status::PinSetup << Status::PinSetup << false;
        QTest::newRow("assetReceive") << Status::AssetReceive << Status::AssetDetails << false;
        QTest::newRow("swapWaitPegTx") << Status::SwapWaitPegTx << Status::Registered << false;
        QTest::newRow("jadeDevices") << Status::JadeDevices << Status::JadeBluetoothPermission << false;
        QTest::newRow("assetDetails") << Status::AssetDetails << Status::Registered << false;
    }

    void goBackTable()
    {
        QFETCH(Status, from);
        QFETCH(Status, to);
        QFETCH(bool, atRoot);
        ProgramRun run{settingsFile(), keys};
        using Item = UiStateArgs::NavigationItem;
        // A start value that differs from the default and from each target below. A row that must
        // leave the navigation alone can then be told from one that resets or changes it.
        run.state.uiStateArgs().set({3, Item::Swap});
        proto::From_JadePorts ports;
        // One port is enough to make the later check on an empty list meaningful.
        ports.add_ports()->set_port("/dev/ttyACM0");
        run.state.jade().setPorts(ports);
        run.state.pageStatus().set(from);
        QCOMPARE(run.wallet.goBack(), atRoot);
        QCOMPARE(run.state.pageStatus().status(), to);
        const UiStateArgs::Arguments main = run.state.uiStateArgs().arguments();
        // Three pages also move the main navigation when they are left. For example, leaving the
        // receive page turns {3, Swap} into {1, AssetDetails}, and leaving the details turns it
        // into the default.
        if (from == Status::AssetReceive) {
            QCOMPARE(main, (UiStateArgs::Arguments{1, Item::AssetDetails}));
        } else if (from == Status::SwapWaitPegTx) {
            QCOMPARE(main, (UiStateArgs::Arguments{4, Item::Pegs}));
        } else if (from == Status::AssetDetails) {
            QCOMPARE(main, UiStateArgs::Arguments{});
        } else {
            QCOMPARE(main, (UiStateArgs::Arguments{3, Item::Swap}));
        }
        // The found ports are dropped when the device list is left and kept in the other rows, so
        // both directions are checked in one comparison.
        QCOMPARE(run.state.jade().ports().empty(), from == Status::JadeDevices);
        if (from == Status::PinSetup) {
            // On a list of strings, contains() compares whole entries, so the logged line has to
            // match exactly.
            QVERIFY(captured.contains(QStringLiteral("Corvanta: Unhandled goBack status Status.pinSetup")));
        }
    }

    void consentWithoutPin()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        // The phrase has to be stored, not just held, because the consent also compares the phrase
        // in memory with the stored one, as a later step here shows.
        QVERIFY(storePhrase(run));

        // Cancelled, then confirmed: only the confirmation lets the action through.
        std::optional<bool> answer;
        run.wallet.isAuthenticated(CorvantaWallet::AuthPurpose::Send, nullptr, [&](bool ok) { answer = ok; });
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);
        answer.reset();
        run.wallet.isAuthenticated(CorvantaWallet::AuthPurpose::Send, nullptr, [&](bool ok) { answer = ok; });
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(*answer);

        // The recovery phrase page opens only after the confirmation.
        run.state.pageStatus().set(Status::SettingsPage);
        run.wallet.settingsViewBackup();
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        // The refusal leads to no change that could be waited for. Handling the pending events
        // gives a wrongly opened page the chance to appear before the check.
        QCoreApplication::processEvents();
        QCOMPARE(run.state.pageStatus().status(), Status::SettingsPage);
        run.wallet.settingsViewBackup();
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::SettingsBackup; }));

        // A phrase in memory that is not the stored one is refused.
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kFakeNewPhrase}});
        answer.reset();
        run.wallet.isAuthenticated(CorvantaWallet::AuthPurpose::ShowSecret, nullptr, [&](bool ok) { answer = ok; });
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);

        // Deleting from the settings asks too.
        run.wallet.deleteWalletFromSettings();
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        QCoreApplication::processEvents();
        // The stored phrase is what a deletion would remove, so its presence shows that the
        // refusal stopped it.
        QVERIFY(run.state.configuration().hasMnemonicEncrypted());
    }

    // Trading asks the same consent as the wallet's other sensitive actions.
    void tradingAsksTheUsersConsent()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        QVERIFY(storePhrase(run));
        TradingContext& trading = run.state.trading();

        std::optional<bool> answer;
        // This form asks each time: the two calls in this part each need their own answer.
        trading.authorize([&](bool granted) { answer = granted; });
        // True while the question is open and false again once it is answered, also after a
        // refusal.
        QVERIFY(trading.authorizing());
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);
        QVERIFY(!trading.authorizing());
        answer.reset();
        trading.authorize([&](bool granted) { answer = granted; });
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(*answer);

        // On the trading pages a consent holds until they close, but not for the next wallet.
        answer.reset();
        trading.authorizeTrade([&](bool granted) { answer = granted; });
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(*answer);
        answer.reset();
        // The number of the newest question is kept as a mark. If it is unchanged after the second
        // call, that call was granted without asking.
        const int asked = run.state.prompts().newest(Prompts::Kind::Confirm);
        trading.authorizeTrade([&](bool granted) { answer = granted; });
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(*answer);
        QCOMPARE(run.state.prompts().newest(Prompts::Kind::Confirm), asked);
        // Forgets the wallet's state, and the remembered consent with it.
        run.wallet.cleanAppStates();
        answer.reset();
        trading.authorizeTrade([&](bool granted) { answer = granted; });
        // A number above the mark proves that a new question was asked and that this is not the
        // old one, which has been answered already.
        QVERIFY(run.waitPrompt(Prompts::Kind::Confirm) > asked);
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);

        // No view shows questions: nobody could consent, so nothing is granted.
        run.state.prompts().setHostReady(false);
        answer.reset();
        trading.authorize([&](bool granted) { answer = granted; });
        // The test answers nothing here. The refusal has to arrive by itself, since a caller left
        // without an answer would stay in the authorizing state.
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);
    }

    void unlockFailureOffersTryAgainAndReset()
    {
        {
            // This run lives in its own block, so it ends before the next one starts, as when the
            // program is closed and opened again.
            ProgramRun run{settingsFile(), keys};
            QVERIFY(storePhrase(run));
        }
        // The key store lost the key: the stored wallet cannot be opened any more.
        keys.forget();
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        // Gives the number of the question; 0 is taken to mean that none appeared.
        const int first = run.waitPrompt(Prompts::Kind::Confirm);
        QVERIFY(first != 0);
        QCOMPARE(run.state.pageStatus().status(), Status::WalletLoading);
        // In this question "no" is the harmless answer and "yes" the one that deletes the stored
        // wallet.
        run.state.prompts().answer(first, false);  // try again
        // The key is still missing, so the second attempt fails too and must ask again. The higher
        // number shows that it is a new question.
        QVERIFY(waitFor([&] { return run.state.prompts().newest(Prompts::Kind::Confirm) > first; }));
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));  // reset
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NoWallet; }));
        QVERIFY(!run.state.configuration().hasMnemonicEncrypted());
        QVERIFY(requestsOf(fake, QStringLiteral("login")).isEmpty());

        // Without a view to ask, the loading page stays (and nothing is deleted).
        {
            QSettings file{settingsFile(), QSettings::IniFormat};
            // Forty equal bytes in valid base64: the value can be read and counts as a stored
            // phrase, but it cannot be opened. The block closes the settings object, which writes
            // the file before the next run reads it.
            file.setValue(QStringLiteral("mnemonic_encrypted"), QString::fromLatin1(QByteArray(40, 'x').toBase64()));
        }
        // The first part of the test has already logged such lines, so the wait looks for one more
        // than this count.
        const qsizetype failures = captured.filter(QStringLiteral("the stored wallet was not opened")).size();
        ProgramRun quiet{settingsFile(), keys, false};
        QVERIFY(quiet.wallet.startClient());
        QVERIFY(waitFor([&] {
            return captured.filter(QStringLiteral("the stored wallet was not opened")).size() == failures + 1;
        }));
        QCOMPARE(quiet.state.pageStatus().status(), Status::WalletLoading);
        // Loading stays and the stored value stays: a wallet may be deleted only after somebody
        // has answered the question.
        QVERIFY(quiet.state.configuration().hasMnemonicEncrypted());
    }

    void unreadableStoredPhraseCountsAsAbsent()
    {
        {
            QSettings file{settingsFile(), QSettings::IniFormat};
            // Spaces and the exclamation mark do not belong to base64, so this fails at reading.
            // In unlockFailureOffersTryAgainAndReset the value is readable and fails only at
            // opening.
            file.setValue(QStringLiteral("mnemonic_encrypted"), QStringLiteral("not base64 at all!"));
            // A second, intact entry, to show that only the unreadable one is dropped and the rest
            // of the settings survives.
            file.setValue(QStringLiteral("license_accepted"), true);
        }
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.state.configuration().mnemonicUnreadable());
        QVERIFY(run.wallet.startClient());
        QCOMPARE(run.state.pageStatus().status(), Status::NoWallet);
        QVERIFY(run.state.configuration().licenseAccepted());
        // A settings object of its own looks at the stored entries, so the check does not rely on
        // what the configuration says about itself.
        QSettings file{settingsFile(), QSettings::IniFormat};
        QVERIFY(!file.contains(QStringLiteral("mnemonic_encrypted")));
    }

    // Fills in two kinds of state. The environment and the window geometry belong to the
    // installation and must survive; the license, the Jade id, the phrase, the login and the pegs
    // belong to the wallet and must go.
    void deletionWithoutClientCleansUp()
    {
        ProgramRun run{settingsFile(), keys};
        run.state.configuration().setEnv(5);
        run.state.configuration().setDesktopWindowGeometryText(
            QStringLiteral("{\"left\":1,\"top\":2,\"width\":800,\"height\":600,\"maximized\":false,\"displayId\":null}"));
        run.state.configuration().setLicenseAccepted();
        run.state.configuration().setJadeId(QStringLiteral("jade-1"));
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        run.state.login().setLoginState(Login::LoginRequest::Login, {});
        run.state.login().setDescriptors(base::SecretBytes{std::string_view{"d1"}}, base::SecretBytes{std::string_view{"d2"}});
        // The wallet's peg orders and its peg-in deposit address.
        proto::From_UpdatedPegs pegs;
        pegs.set_order_id("peg-1");
        // The id of an item is what knowsPegTx looks for. Without an item that check would pass
        // even if nothing were cleaned.
        pegs.add_items()->set_id("peg-item");
        run.state.pegs().updatePegs(pegs);
        run.state.pegs().setPegAddresses(QStringLiteral("bc1qdeposit"), QStringLiteral("lq1receive"));
        run.state.pageStatus().set(Status::SettingsPage);
        // No client runs: the logout cannot go out, the clean-up happens all the same.
        run.wallet.settingsDeletePromptConfirm();
        QVERIFY(run.state.pegs().pegOrders().empty());
        QVERIFY(!run.state.pegs().knowsPegTx(QStringLiteral("peg-item")));
        QVERIFY(run.state.pegs().pegAddressServer().isEmpty());
        QCOMPARE(run.state.pageStatus().status(), Status::NoWallet);
        QVERIFY(run.wallet.mnemonic().empty());
        QCOMPARE(run.state.login().loginState(), Login::LoginRequest::Empty);
        QVERIFY(!run.state.login().hasDescriptors());
        const Configuration& config = run.state.configuration();
        QCOMPARE(config.env(), 5);
        QVERIFY(config.desktopWindowGeometryText().has_value());
        QVERIFY(!config.licenseAccepted());
        QVERIFY(config.jadeId().isEmpty());
        // One line means that the logout was tried once and its failure was reported, and that it
        // did not hold up the clean-up.
        QVERIFY(captured.filter(QStringLiteral("logout not sent: client is not initialized")).size() == 1);
    }

    // The clean-up of a logout forgets the wallet's pegs but keeps what the server
    // reported: its peg minimums, fee percentages and Bitcoin fee rates.
    void cleanUpKeepsTheServersPegFigures()
    {
        ProgramRun run{settingsFile(), keys};
        proto::From from;
        auto* status = from.mutable_server_status();
        status->set_min_peg_in_amount(100'000);
        status->set_min_peg_out_amount(200'000);
        status->set_server_fee_percent_peg_in(0.1);
        status->set_server_fee_percent_peg_out(0.2);
        auto* rate = status->add_bitcoin_fee_rates();
        rate->set_blocks(2);
        rate->set_value(12.5);
        // The figures come in through the dispatcher, on the path of a server message, and not
        // through setters. True means that the message was handled.
        QVERIFY(run.wallet.dispatcher().dispatch(from));
        Pegs& pegs = run.state.pegs();
        // A value that belongs to the wallet, set beside the server's figures. That it is gone
        // afterwards proves that the clean-up did run.
        pegs.setPegAddresses(QStringLiteral("bc1qpeg"), QStringLiteral("lq1receive"));
        run.wallet.cleanAppStates();
        QCOMPARE(pegs.pegAddressServer(), QString{});
        // Compared as an optional, so a figure that was dropped is not confused with one that is
        // 0.
        QCOMPARE(pegs.pegInMinimumAmount(), std::optional<qint64>{100'000});
        QCOMPARE(pegs.pegOutMinimumAmount(), std::optional<qint64>{200'000});
        QCOMPARE(pegs.pegInServerFeePercent(), 0.1);
        QCOMPARE(pegs.pegOutServerFeePercent(), 0.2);
        QCOMPARE(pegs.bitcoinFeeRateCount(), 1);
        // With a single rate known, the default is that rate: 12.5, given for 2 blocks.
        QCOMPARE(pegs.defaultFeeRate(), 12.5);
    }

    void logoutClearsThePhraseAndTheLastUnlock()
    {
        ProgramRun run{settingsFile(), keys};
        // Set before the client starts, so that the start asks for the PIN instead of opening a
        // phrase from the key store.
        QVERIFY(run.state.configuration().activatePinProtection(PinData{"s", "e", "p", ""}));
        QVERIFY(run.wallet.startClient());
        // With a PIN the phrase comes back in the client's answer to the decryption request; the
        // fake's answer is built here by hand.
        const QByteArray reply = QByteArray{"{\"decryptPin\":{\"mnemonic\":\""} + kPhrase12 + "\"}}";
        // The PIN dialog must be open before digits are typed.
        run.waitPrompt(Prompts::Kind::PinBlockade);
        run.typeUnlockPin(QStringLiteral("123456"));
        QCOMPARE(fake.postJson(reply), 1);
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        // The PIN part keeps a copy of its own from the last unlock. The logout has to clear this
        // one as well as the phrase in the wallet.
        QCOMPARE(run.state.pin().decryptedMnemonic().view(), std::string_view{kPhrase12});
        QCOMPARE(fake.postJson("{\"logout\":{}}"), 1);
        // The clean-up follows from the client's answer and not from a call in this test, so the
        // new page is awaited before the state is checked.
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NoWallet; }));
        QVERIFY(run.wallet.mnemonic().empty());
        QVERIFY(run.state.pin().decryptedMnemonic().empty());
        QCOMPARE(run.state.login().loginState(), Login::LoginRequest::Empty);
    }

    void copiedPhraseLeavesTheClipboardAMinuteLater()
    {
        ProgramRun run{settingsFile(), keys};
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        run.wallet.copyMnemonic();
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        // The copy is made after the confirmation and may come later than the answer, hence the
        // wait.
        QVERIFY(waitFor([&] { return run.platform.clipboard == QLatin1String(kPhrase12); }));
        // The phrase is gone from memory (a logout) before the minute is up: the
        // clipboard is still emptied.
        run.wallet.cleanupConnectionStates();
        QVERIFY(run.wallet.mnemonic().empty());
        // The platform's time is moved by hand, so the test does not wait for real. After 59
        // seconds the text is still there; the one second more makes exactly 60 and empties the
        // clipboard.
        run.platform.advance(std::chrono::seconds{59});
        QCOMPARE(run.platform.clipboard, QLatin1String(kPhrase12));
        run.platform.advance(std::chrono::seconds{1});
        QCOMPARE(run.platform.clipboard, QString{});
        // What the user copied since stays.
        run.wallet.copyForAMinute("xpub-descriptor");
        // The clipboard changes behind the program's back. When the minute ends, it no longer
        // holds what was copied, and so it must not be emptied.
        run.platform.clipboard = QStringLiteral("the user's own text");
        run.platform.advance(std::chrono::seconds{60});
        QCOMPARE(run.platform.clipboard, QStringLiteral("the user's own text"));
    }

    void descriptorsNeedBothAccounts()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        // A successful login whose second descriptor is empty. The login itself counts, but one
        // descriptor out of two does not count as having them.
        QCOMPARE(fake.postJson("{\"login\":{\"success\":{\"nativeSegwitDescriptor\":\"ct(a)\","
                               "\"nestedSegwitDescriptor\":\"\"}}}"),
                 1);
        QVERIFY(waitFor([&] { return run.state.login().serverLogin() == Login::ServerLogin::Login; }));
        QVERIFY(!run.state.login().hasDescriptors());
        // A locked Jade is asked to unlock; the page opens once it is unlocked.
        run.state.configuration().setJadeId(QStringLiteral("jade-1"));
        run.state.pageStatus().set(Status::SettingsPage);
        // Drops the requests of the start and the login, so the list compared below can be exactly
        // the one unlock request.
        fake.clearRequests();
        run.wallet.openWalletDescriptors();
        QCOMPARE(requestVariants(fake), QStringList{"jadeUnlock"});
        QCOMPARE(run.state.pageStatus().status(), Status::SettingsPage);
        run.state.jade().setLockState(Jade::LockState::Unlocked);
        // The page is asked for a second time. With the device unlocked, the same call now opens
        // it directly.
        run.wallet.openWalletDescriptors();
        QCOMPARE(run.state.pageStatus().status(), Status::SettingsDescriptors);
    }

    void localApiServerNeedsConsentToTurnOn()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        QVERIFY(storePhrase(run));
        Configuration& config = run.state.configuration();
        // Sets the start state explicitly, so that the first toggle is known to be a switching on.
        config.setEnableEndpoint(false);

        // From off it asks; a refusal leaves it off.
        run.wallet.toggleEndpoint();
        QVERIFY(run.answer(Prompts::Kind::Confirm, false));
        QCoreApplication::processEvents();
        QVERIFY(!config.enableEndpoint());
        run.wallet.toggleEndpoint();
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return config.enableEndpoint(); }));
        // Turning it off asks nothing.
        run.wallet.toggleEndpoint();
        // Checked right after the call: switching off takes effect at once, without a question to
        // wait for.
        QVERIFY(!config.enableEndpoint());
        // Makes sure that no question was left open, neither by the switching off nor by the steps
        // before it.
        QCOMPARE(run.state.prompts().openPrompts().count(), 0);
        // With a PIN, the PIN dialog asks; closed without the PIN, it stays off.
        QVERIFY(config.activatePinProtection(PinData{"salt", "data", "id", ""}));
        run.wallet.toggleEndpoint();
        QVERIFY(run.answer(Prompts::Kind::PinBlockade, false));
        QCoreApplication::processEvents();
        QVERIFY(!config.enableEndpoint());
    }

    void jadeSearchAsksThePermissionsItLacks_data()
    {
        QTest::addColumn<bool>("install");
        // In the row "held" the two grants are false on purpose: a permission that is already held
        // must not be requested, so these answers must not matter.
        QTest::addColumn<QList<bool>>("answers");  // scan held, scan granted, connect held, connect granted
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("searches");
        // Without an installed platform nothing is asked and the search goes on, so the list of
        // answers can stay empty.
        QTest::newRow("the desktop's") << false << QList<bool>{} << QStringList{} << true;
        QTest::newRow("held") << true << QList<bool>{true, false, true, false} << QStringList{"hasScan", "hasConnect"}
                              << true;
        QTest::newRow("both granted") << true << QList<bool>{false, true, false, true}
                                      << QStringList{"hasScan", "requestScan", "hasConnect", "requestConnect"} << true;
        // The first refusal ends the questions. The connect permission could be granted here, but
        // it must not even be looked at.
        QTest::newRow("scanning refused")
            << true << QList<bool>{false, false, false, true} << QStringList{"hasScan", "requestScan"} << false;
        QTest::newRow("connecting refused") << true << QList<bool>{true, false, false, false}
                                            << QStringList{"hasScan", "hasConnect", "requestConnect"} << false;
    }

    void jadeSearchAsksThePermissionsItLacks()
    {
        QFETCH(bool, install);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, searches);
        ProgramRun run{settingsFile(), keys};
        QStringList calls;
        // The answers are read by index only in this branch, as the desktop's row has none.
        if (install) {
            run.wallet.permissions().install(
                std::make_unique<RecordingPermissions>(answers[0], answers[1], answers[2], answers[3], calls));
        }
        run.wallet.requestJadeBluetoothPermissions();
        // Compares the order as well as the content: scanning comes before connecting, and each
        // "has" before its request.
        QCOMPARE(calls, asked);
        // A refusal leaves the state as it was at the start, so the search does not begin.
        QCOMPARE(run.state.jade().bluetoothPermission(),
                 searches ? Jade::BluetoothPermission::Request : Jade::BluetoothPermission::Empty);
    }

    void thePhraseGoesNowhereElse_data()
    {
        QTest::addColumn<bool>("withPin");
        QTest::newRow("without a PIN") << false;
        QTest::newRow("with a PIN") << true;
    }

    // Runs a whole import with and without a PIN, then searches the settings file, the log and the
    // journal for the words of the phrase.
    void thePhraseGoesNowhereElse()
    {
        QFETCH(bool, withPin);
        ProgramRun run{settingsFile(), keys};
        // Switched on before the flow begins, so that the journal covers all the steps that handle
        // the phrase.
        run.state.journal().setEnabled(true);
        QVERIFY(run.wallet.startClient());
        run.wallet.setLicenseAccepted();
        run.wallet.setReviewLicenseImportWallet();
        run.state.login().setFirstLaunch(Login::FirstLaunch::ImportWallet);
        QVERIFY(run.state.walletFlows().paste(QString::fromLatin1(kPhrase12)));
        run.wallet.importTypedMnemonic();
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NewWalletPinWelcome; }));
        if (withPin) {
            PinListener pins{run.wallet};
            run.state.pin().initPinSetupNewWalletPinWelcome();
            // The PIN is typed twice, first to choose it and then to repeat it.
            run.typeSetupPin(QStringLiteral("123456"));
            run.typeSetupPin(QStringLiteral("123456"));
            // Plays the client's answer to the encryption request. With a PIN the settings keep
            // this data and no phrase sealed by the key store.
            QCOMPARE(fake.postJson("{\"encryptPin\":{\"data\":{\"salt\":\"s\",\"encryptedData\":\"e\",\"pinIdentifier\":\"p\",\"hmac\":\"h\"}}}"), 1);
            QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::PinSuccess; }));
            run.state.pin().setupSuccess();
            QCOMPARE(run.state.pageStatus().status(), Status::NewWalletBackupPrompt);
            run.wallet.loginAndLoadMainPage();
        } else {
            run.wallet.newWalletBiometricPrompt();
            QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        }
        // Opens the quiz as well, since it takes single words out of the phrase and is one more
        // place from which they could reach a log.
        run.wallet.backupNewWalletCheck();
        QFile file{settingsFile()};
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // An empty file would pass the search below without proving anything.
        QVERIFY(!stored.isEmpty());
        // Joined into one text, so that contains() finds a word inside a line; on the list it
        // would only find lines equal to the word.
        const QString logs = captured.join(QLatin1Char('\n'));
        const QString journal = run.state.journal().entries().join(QLatin1Char('\n'));
        // Searches word by word, so that a part of the phrase is found as well as the whole. The
        // message names the word that was found.
        for (const QString& word : wordsOf(kPhrase12)) {
            QVERIFY2(!stored.contains(word.toLatin1()), qPrintable(word));
            QVERIFY2(!logs.contains(word), qPrintable(word));
            QVERIFY2(!journal.contains(word), qPrintable(word));
        }
        // Plain base64 would hide the words from the search above although anybody can turn it
        // back, so this form is ruled out separately.
        QVERIFY(!stored.contains(QByteArray{kPhrase12}.toBase64()));
        // Without a PIN the sealed phrase must be there, which shows that the search looked at a
        // file that does store it. With a PIN the entry must be missing.
        QCOMPARE(stored.contains("mnemonic_encrypted"), !withPin);
    }
};

// Supplies main() with the Qt application and runs the tests. The class is defined in a source
// file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(FlowsTest)
#include "flows_test.moc"
