// The PIN through the bridge and the fake library: the set-up form and its reply, the
// unlock dialog with the library's scripted answers, the count of wrong PINs (also
// across reopened dialogs) and the wipe at the third.
#include "app/core/options.h"
#include "tests/app/flow_rig.h"
#include "tests/app/log_capture.h"

using namespace corvanta;
using namespace corvanta::app;
using namespace corvanta::app::test;

namespace {

// The replies the tests post in the library's place. Of the error replies only WRONG_PIN raises
// the count of wrong attempts; the tables in replies_data show the network and invalid-data errors
// leaving it alone.
const QByteArray kWrong = R"({"decryptPin":{"error":{"errorMsg":"Wrong pin","errorCode":"WRONG_PIN"}}})";
const QByteArray kNetwork =
    R"({"decryptPin":{"error":{"errorMsg":"Network error: Failed handshake","errorCode":"NETWORK_ERROR"}}})";
const QByteArray kInvalid =
    R"({"decryptPin":{"error":{"errorMsg":"Invalid data: hmac","errorCode":"INVALID_DATA"}}})";
// Built around kPhrase12, so the phrase in the later login request can be compared with the same
// constant.
const QByteArray kRight = QByteArray{R"({"decryptPin":{"mnemonic":")"} + kPhrase12 + R"("}})";

// Expected at one wrong PIN; kLastLeft below is expected at two. The third has no text here,
// because it wipes the wallet.
const QString kTwoLeft = QStringLiteral("Wrong PIN code. Two attempts left.");
const QString kLastLeft = QStringLiteral(
    "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be "
    "recovered using the recovery phrase.");

// Filled by the log capture set up in initTestCase and emptied before each test, so a check for
// exactly one matching line counts that test's lines alone.
QStringList captured;

}  // namespace

// QObject has to stay the first base, as moc requires. The tests share two steps: lockedRun brings
// a run to the open PIN dialog, and enterPin plays one attempt up to the handling of its reply.
class PinStateTest : public QObject, RunFolder {
    Q_OBJECT

    /// A run whose stored wallet is protected by a PIN; the client started, the PIN
    /// dialog of the start-up open.
    std::unique_ptr<ProgramRun> lockedRun()
    {
        auto run = std::make_unique<ProgramRun>(settingsFile(), keys);
        // False on a second call over the same settings file, as after the restart in
        // thirdWrongPinWipes: the stored PIN data is then used as it is and not activated anew.
        if (!run->state.configuration().pinProtection()) {
            // QVERIFY contains a bare return, which would not compile in a function that returns a
            // pointer, hence the lambda called on the spot. A failure is recorded but leaves only
            // the lambda, so lockedRun carries on.
            [&] { QVERIFY(run->state.configuration().activatePinProtection(PinData{"salt", "data", "id", "hmac"})); }();
        }
        // Comes after the PIN is activated, because the start-up opens the PIN dialog only for a
        // protected wallet.
        [&] { QVERIFY(run->wallet.startClient()); }();
        run->waitPrompt(Prompts::Kind::PinBlockade);
        return run;
    }

    /// Types a PIN into the open dialog and lets the library answer `reply`.
    void enterPin(ProgramRun& run, const QByteArray& reply)
    {
        // A run may hold requests of earlier attempts, so the checks below look for one more than
        // before and not for a fixed number.
        const qsizetype before = requestsOf(fake, QStringLiteral("decryptPin")).size();
        run.typeUnlockPin(QStringLiteral("123456"));
        // Holds as soon as the PIN is typed, with no wait: the request is out and the form blocked
        // before any reply exists.
        QCOMPARE(run.state.pin().protection(), Pin::Protection::Waiting);
        QCOMPARE(requestsOf(fake, QStringLiteral("decryptPin")).size(), before + 1);
        const QJsonObject sent = requestsOf(fake, QStringLiteral("decryptPin")).last();
        QCOMPARE(sent.value(QStringLiteral("pin")).toString(), QStringLiteral("123456"));
        // "id" is the third value of the PinData activated in lockedRun, so this shows that the
        // stored data goes out together with the typed PIN.
        QCOMPARE(sent.value(QStringLiteral("pinIdentifier")).toString(), QStringLiteral("id"));
        // Keys while waiting change nothing.
        run.state.pin().unlockKey(0);
        // Key 11 is enter on the set-up form. Here neither key may lengthen the six typed digits
        // or send a second request.
        run.state.pin().unlockKey(11);
        QCOMPARE(run.state.pin().unlockPinLength(), 6);
        QCOMPARE(requestsOf(fake, QStringLiteral("decryptPin")).size(), before + 1);
        // Created after the typing and before the reply, so that a signal counted here belongs to
        // this reply and not to the steps above.
        QSignalSpy answered{&run.state.pin(), &Pin::decryptResultChanged};
        QCOMPARE(fake.postJson(reply), 1);
        // The reply is handled in the event loop. Once this wait ends, callers can read the
        // attempt count and the message without waiting themselves.
        QVERIFY(waitFor([&] { return answered.count() > 0; }));
    }

private slots:
    void initTestCase()
    {
        (void)FlavorConfig::set(FlavorValues{});
        // Installed once for the whole program; init only empties the list and does not install
        // the capture again.
        captureLog(captured);
    }

    // Qt Test calls this before each test function and also before each data row, so the rows of
    // replies and thirdWrongPinWipes do not see each other's log lines.
    void init()
    {
        renew();
        captured.clear();
    }

    // Walks through the form's rules key by key. No client is started, so whatever the form
    // decides here it decides by itself.
    void setupFormRules()
    {
        ProgramRun run{settingsFile(), keys};
        Pin& pin = run.state.pin();
        pin.initPinSetupPinWelcome();
        QCOMPARE(run.state.pageStatus().status(), Status::PinSetup);
        // Five digits: enter does nothing and says nothing.
        run.typeSetupPin(QStringLiteral("12345"));
        QCOMPARE(pin.setupField(), Pin::SetupField::First);
        QVERIFY(pin.setupError().isEmpty());
        QVERIFY(!pin.secondPinEnabled());
        // A tap switches between the two fields, as the later tap back from the confirmation
        // shows. With five digits the confirmation is disabled, so the first field stays chosen.
        pin.setupTap();
        QCOMPARE(pin.setupField(), Pin::SetupField::First);
        // A sixth digit, then enter: on to the confirmation.
        pin.setupKey(5);
        pin.setupKey(11);
        QCOMPARE(pin.setupField(), Pin::SetupField::Second);
        // Differs from the first PIN in its very first digit. The mismatch is found by the form
        // itself, so no encryptPin request may go out.
        run.typeSetupPin(QStringLiteral("654321"));
        QCOMPARE(pin.setupError(), QStringLiteral("PIN code doesn't match"));
        QCOMPARE(requestsOf(fake, QStringLiteral("encryptPin")).size(), 0);
        // The next key takes the message away; a ninth digit is ignored.
        pin.setupKey(9);
        QVERIFY(pin.setupError().isEmpty());
        QCOMPARE(pin.secondPinLength(), 5);
        // Shortening the PIN under six digits empties the confirmation.
        pin.setupTap();
        QCOMPARE(pin.setupField(), Pin::SetupField::First);
        // The first PIN drops from six digits to five. The five digits left in the confirmation
        // must go too, or they would be compared with a PIN they were not typed for.
        pin.setupKey(9);
        QCOMPARE(pin.firstPinLength(), 5);
        QCOMPARE(pin.secondPinLength(), 0);
        QVERIFY(!pin.secondPinEnabled());
        // The desktop field: from "12" to "123" is two deletions and three digits.
        ProgramRun other{dir->filePath(QStringLiteral("other.conf")), keys};
        other.state.pin().initPinSetupSettings();
        other.state.pin().setupDesktopKeyChanged(QStringLiteral("12"));
        // This text ends in a letter, and the length expected after it is still the 2 of the first
        // text.
        other.state.pin().setupDesktopKeyChanged(QStringLiteral("123a"));
        QCOMPARE(other.state.pin().firstPinLength(), 2);
    }

    // Follows one set-up through a reply that is not whole, a retry that succeeds and a late extra
    // reply. It starts from a stored copy of the phrase that opens without a PIN, so that its
    // removal can be seen.
    void setupStoresTheDataAndDropsTheCopyWithoutPin()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        bool stored = false;
        // Stores the phrase without a PIN. The callback comes later, so the test waits for it
        // before it looks at the configuration.
        run.wallet.walletBiometricSkip(&run.wallet, [&](bool ok) { stored = ok; });
        QVERIFY(waitFor([&] { return stored; }));
        QVERIFY(run.state.configuration().hasMnemonicEncrypted());

        Pin& pin = run.state.pin();
        pin.initPinSetupSettings();
        run.typeSetupPin(QStringLiteral("123456"));
        run.typeSetupPin(QStringLiteral("123456"));
        // Two equal entries are enough to send the request; from here until the reply the form is
        // blocked.
        QVERIFY(pin.setupOutstanding());
        QVERIFY(!pin.firstPinEnabled());
        const QJsonObject sent = requestsOf(fake, QStringLiteral("encryptPin")).value(0);
        QCOMPARE(sent.value(QStringLiteral("pin")).toString(), QStringLiteral("123456"));
        QCOMPARE(sent.value(QStringLiteral("mnemonic")).toString(), QString::fromLatin1(kPhrase12));
        // Enter while waiting sends nothing more.
        pin.setupKey(11);
        QCOMPARE(requestsOf(fake, QStringLiteral("encryptPin")).size(), 1);

        // Data without a PIN identifier is not whole: nothing is stored.
        QCOMPARE(fake.postJson(R"({"encryptPin":{"data":{"salt":"s","encryptedData":"e","pinIdentifier":""}}})"), 1);
        // A refused reply ends the attempt as well. Were it left outstanding, enter would stay
        // blocked and the retry below could not be sent.
        QVERIFY(waitFor([&] { return !pin.setupOutstanding(); }));
        QCOMPARE(pin.setupError(), QStringLiteral("Error setup new PIN code"));
        QVERIFY(!run.state.configuration().pinProtection());
        // Enter sends again; whole data without an HMAC is stored.
        pin.setupKey(11);
        QCOMPARE(requestsOf(fake, QStringLiteral("encryptPin")).size(), 2);
        QCOMPARE(fake.postJson(R"({"encryptPin":{"data":{"salt":"s","encryptedData":"e","pinIdentifier":"p"}}})"), 1);
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::PinSuccess; }));
        const Configuration& config = run.state.configuration();
        QVERIFY(config.pinProtection());
        QVERIFY(!config.biometricProtection());
        // The reply has no HMAC, which is stored as an empty fourth field. The PIN identifier, in
        // contrast, may not be empty, as the first reply showed.
        QCOMPARE(*config.pinData(), (PinData{"s", "e", "p", ""}));
        // The PIN now guards the phrase: no copy that opens without it is left.
        QVERIFY(!config.hasMnemonicEncrypted());
        // Looks the keys up by name in the settings file, since the record in memory would not
        // show a leftover entry. The INI format gives values back as text, hence the comparison
        // with "true".
        QSettings file{settingsFile(), QSettings::IniFormat};
        QVERIFY(!file.contains(QStringLiteral("mnemonic_encrypted")));
        QCOMPARE(file.value(QStringLiteral("pinProtectionField")).toString(), QStringLiteral("true"));
        // The typed digits are dropped once the PIN is stored.
        QCOMPARE(pin.firstPinLength(), 0);

        // A second reply finds no attempt: nothing changes.
        QCOMPARE(fake.postJson(R"({"encryptPin":{"data":{"salt":"x","encryptedData":"y","pinIdentifier":"z"}}})"), 1);
        // An ignored reply changes no state that could be waited for, so the log line is the sign
        // that it was handled. Only then does the salt still being "s", and not "x", prove
        // something.
        QVERIFY(waitFor([&] { return captured.filter(QStringLiteral("PIN reply with no attempt outstanding")).size() == 1; }));
        QCOMPARE(config.pinData()->salt, QStringLiteral("s"));
    }

    // Being overdue is only a mark. It neither cancels the request nor unblocks the form; the
    // reply does that, and clears the mark too.
    void setupOverdueMark()
    {
        ProgramRun run{settingsFile(), keys};
        QVERIFY(run.wallet.startClient());
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        Pin& pin = run.state.pin();
        // A short interval keeps the test quick. It is set before the PIN is typed, so that it
        // already applies when the request goes out.
        pin.setOverdueIntervalMs(30);
        pin.initPinSetupSettings();
        run.typeSetupPin(QStringLiteral("123456"));
        run.typeSetupPin(QStringLiteral("123456"));
        QVERIFY(pin.setupOutstanding() && !pin.setupOverdue());
        QVERIFY(waitFor([&] { return pin.setupOverdue(); }));
        // Still one request, input still blocked, until the reply.
        pin.setupKey(11);
        QCOMPARE(requestsOf(fake, QStringLiteral("encryptPin")).size(), 1);
        // Here the error is plain text, not an object as in the decryptPin replies. The form shows
        // its general message and not the library's wording.
        QCOMPARE(fake.postJson("{\"encryptPin\":{\"error\":\"Network error: x\"}}"), 1);
        QVERIFY(waitFor([&] { return !pin.setupOutstanding(); }));
        QVERIFY(!pin.setupOverdue());
        QCOMPARE(pin.setupError(), QStringLiteral("Error setup new PIN code"));
    }

    // Two failures in turn on one form: first no phrase is set, then there is a phrase but no
    // client. Neither may leave the form waiting for a reply that cannot come.
    void setupWithoutPhraseOrClientFails()
    {
        ProgramRun run{settingsFile(), keys};
        Pin& pin = run.state.pin();
        pin.initPinSetupSettings();
        run.typeSetupPin(QStringLiteral("123456"));
        run.typeSetupPin(QStringLiteral("123456"));
        QCOMPARE(pin.setupError(), QStringLiteral("Error setup new PIN code - mnemonic error"));
        QVERIFY(!pin.setupOutstanding());
        // Takes away the first obstacle only. The digits are still there, so the enter below gets
        // as far as the sending.
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        pin.setupKey(11);  // no client runs: the request cannot go out
        QCOMPARE(pin.setupError(), QStringLiteral("Error setup new PIN code"));
        // The exception from the send is caught, logged and turned into the form's error. Exactly
        // one line also shows that the attempt without a phrase stopped before sending.
        QVERIFY(captured.filter(QStringLiteral("PIN setup threw on the send path: client is not initialized")).size() == 1);
    }

    // Storing a PIN is all or nothing: when one key is refused, the PIN must not be half stored
    // and the copy without a PIN must not be lost.
    void setupRefusedByTheStoreChangesNothing()
    {
        ProgramRun run{settingsFile(), keys};
        auto memory = std::make_unique<security::MemorySettingsStore>();
        // Taken before the pointer is moved into the configuration, which then owns the store; the
        // reference is the test's way to script it and look inside.
        security::MemorySettingsStore& store = *memory;
        run.state.configuration().open(std::move(memory));
        QVERIFY(run.wallet.startClient());
        run.state.configuration().setMnemonicEncrypted(QByteArray{"sealed"});
        run.wallet.setMnemonic(base::SecretBytes{std::string_view{kPhrase12}});
        // Set after the sealed phrase is stored, so only the writing of the PIN data meets the
        // refusal.
        store.refuse(QStringLiteral("pinSalt"));
        run.state.pin().initPinSetupSettings();
        run.typeSetupPin(QStringLiteral("123456"));
        run.typeSetupPin(QStringLiteral("123456"));
        QCOMPARE(fake.postJson(R"({"encryptPin":{"data":{"salt":"s","encryptedData":"e","pinIdentifier":"p"}}})"), 1);
        QVERIFY(waitFor([&] { return !run.state.pin().setupError().isEmpty(); }));
        QCOMPARE(run.state.pin().setupError(), QStringLiteral("Error setup new PIN code"));
        QCOMPARE(run.state.pageStatus().status(), Status::PinSetup);
        // Record and store both still hold the wallet without a PIN.
        QVERIFY(!run.state.configuration().pinProtection());
        QCOMPARE(run.state.configuration().settings().mnemonicEncrypted, QByteArray{"sealed"});
        // The record holds the raw bytes and the store their Base64 text: "sealed" is kept as
        // "c2VhbGVk".
        QCOMPARE(store.values().value(QStringLiteral("mnemonic_encrypted")).toString(),
                 QString::fromLatin1(QByteArray{"sealed"}.toBase64()));
        QVERIFY(!store.values().contains(QStringLiteral("pinSalt")));
    }

    // Five digits are refused on the spot. That is no wrong attempt: the count stays 0, the
    // library hears nothing, and the field is emptied for a new try.
    void tooShortPinSendsNothing()
    {
        auto run = lockedRun();
        QVERIFY(run->state.prompts().newest(Prompts::Kind::PinBlockade) != 0);
        run->typeUnlockPin(QStringLiteral("12345"));
        QCOMPARE(run->state.pin().protectionMessage(), QStringLiteral("PIN code is too short"));
        QCOMPARE(run->state.pin().protection(), Pin::Protection::Error);
        QCOMPARE(run->state.pin().unlockPinLength(), 0);
        QCOMPARE(run->state.pin().wrongAttempts(), 0);
        QVERIFY(requestsOf(fake, QStringLiteral("decryptPin")).isEmpty());
        // The next key clears the message.
        run->state.pin().unlockKey(0);
        QCOMPARE(run->state.pin().protection(), Pin::Protection::Idle);
        QVERIFY(run->state.pin().protectionMessage().isEmpty());
    }

    void replies_data()
    {
        // The three lists run in parallel: entry i holds the reply to attempt i, then the message
        // and the count expected after it.
        QTest::addColumn<QList<QByteArray>>("replies");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("counters");
        // The right PIN sets the count back to 0, so the wrong one after it is a first attempt
        // again: 1, 0, 1.
        QTest::newRow("wrong, right, wrong") << QList<QByteArray>{kWrong, kRight, kWrong}
                                             << QStringList{kTwoLeft, {}, kTwoLeft} << QList<int>{1, 0, 1};
        // A failed connection neither counts nor resets: the count stays at 1, and the next wrong
        // PIN makes it 2 and brings the last warning.
        QTest::newRow("wrong, network, wrong")
            << QList<QByteArray>{kWrong, kNetwork, kWrong}
            << QStringList{kTwoLeft, QStringLiteral("Connection failed"), kLastLeft} << QList<int>{1, 1, 2};
        QTest::newRow("invalid data does not count")
            << QList<QByteArray>{kInvalid, kWrong} << QStringList{QStringLiteral("Unknown error"), kTwoLeft}
            << QList<int>{0, 1};
    }

    void replies()
    {
        QFETCH(QList<QByteArray>, replies);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, counters);
        auto run = lockedRun();
        for (qsizetype i = 0; i < replies.size(); ++i) {
            // newest answers 0 when no dialog of that kind is open. In these rows that happens
            // only after kRight.
            if (run->state.prompts().newest(Prompts::Kind::PinBlockade) == 0) {
                // The right PIN closed the dialog: the next sensitive action opens it again.
                run->wallet.isAuthenticated(CorvantaWallet::AuthPurpose::Send, nullptr, {});
                QVERIFY(run->waitPrompt(Prompts::Kind::PinBlockade) != 0);
            }
            enterPin(*run, replies[i]);
            QCOMPARE(run->state.pin().wrongAttempts(), counters[i]);
            QCOMPARE(run->state.pin().protectionMessage(), messages[i]);
            if (replies[i] == kRight) {
                QCOMPARE(run->state.pin().decryptResult(), Pin::DecryptResult::Success);
                // The dialog closes with true and the start-up logs in with the phrase.
                QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
                QCOMPARE(requestsOf(fake, QStringLiteral("login")).last().value(QStringLiteral("mnemonic")).toString(),
                         QString::fromLatin1(kPhrase12));
            } else {
                QCOMPARE(run->state.pin().unlockState(), Pin::UnlockState::Wrong);
                // A failed attempt leaves the dialog open, so the next round types into the same
                // one.
                QVERIFY(run->state.prompts().newest(Prompts::Kind::PinBlockade) != 0);
            }
        }
    }

    void thirdWrongPinWipes_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("in one dialog") << false;
        QTest::newRow("across reopened dialogs and a restart") << true;
    }

    // The count must not be escaped by closing the dialog or restarting the program. Both rows
    // make two wrong attempts, and the second row puts both detours before the third.
    void thirdWrongPinWipes()
    {
        QFETCH(bool, reopen);
        auto run = lockedRun();
        enterPin(*run, kWrong);
        enterPin(*run, kWrong);
        QCOMPARE(run->state.pin().protectionMessage(), kLastLeft);
        if (reopen) {
            // Closing the dialog leaves the locked page; the start-up offers it once more.
            QVERIFY(run->answer(Prompts::Kind::PinBlockade, false));
            // This wait is for the dialog offered again; after the next refusal no prompt is left
            // and the locked page stays.
            QVERIFY(waitFor([&] { return run->state.prompts().newest(Prompts::Kind::PinBlockade) != 0; }));
            QCOMPARE(run->state.pageStatus().status(), Status::LockedWalet);
            QCOMPARE(run->state.pin().wrongAttempts(), 2);
            QVERIFY(run->answer(Prompts::Kind::PinBlockade, false));
            QVERIFY(waitFor([&] { return run->state.prompts().openPrompts().rows().empty(); }));
            QCOMPARE(run->state.pageStatus().status(), Status::LockedWalet);
            // A restart keeps the count, and the unlock dialog warns before the next PIN.
            run.reset();
            fake.reset();
            run = lockedRun();
            QCOMPARE(run->state.pin().wrongAttempts(), 2);
            QCOMPARE(run->state.pin().protection(), Pin::Protection::Error);
            // Shown before any key is pressed: the warning comes from the stored count and not
            // from a reply.
            QCOMPARE(run->state.pin().protectionMessage(), kLastLeft);
        }
        enterPin(*run, kWrong);
        QVERIFY(waitFor([&] { return run->state.pageStatus().status() == Status::NoWallet; }));
        QVERIFY(run->state.prompts().openPrompts().rows().empty());
        const Configuration& config = run->state.configuration();
        QVERIFY(!config.pinProtection());
        QVERIFY(!config.pinData());
        // The count goes with the wallet; left at 2, it would let a single wrong PIN wipe the next
        // one.
        QCOMPARE(run->state.pin().wrongAttempts(), 0);
        QSettings file{settingsFile(), QSettings::IniFormat};
        QVERIFY(!file.contains(QStringLiteral("pinSalt")));
        QCOMPARE(file.value(QStringLiteral("pinProtectionField")).toString(), QStringLiteral("false"));
        QCOMPARE(requestVariants(fake).last(), QStringLiteral("logout"));
    }

    void unlockWithoutWholePinDataOffersTheReset()
    {
        // Protection is switched on but only the salt is there, so pinData() is empty although
        // pinProtection() is true.
        auto memory = std::make_unique<security::MemorySettingsStore>(
            QVariantMap{{QStringLiteral("pinProtectionField"), true}, {QStringLiteral("pinSalt"), QStringLiteral("s")}});
        ProgramRun run{settingsFile(), keys};
        run.state.configuration().open(std::move(memory));
        QVERIFY(run.state.configuration().pinProtection());
        QVERIFY(!run.state.configuration().pinData());
        QVERIFY(run.wallet.startClient());
        // No PIN dialog that could never answer: the error and the way out.
        const int prompt = run.waitPrompt(Prompts::Kind::Confirm);
        QVERIFY(prompt != 0);
        QCOMPARE(run.state.prompts().newest(Prompts::Kind::PinBlockade), 0);
        const auto* open = run.state.prompts().openPrompts().find(QString::number(prompt));
        QVERIFY(open->request.text.contains(QStringLiteral("PIN data")));
        // Try again asks again; reset goes to the first page with the settings deleted.
        run.state.prompts().answer(prompt, false);
        // Prompt numbers grow, so a higher one proves that a new question was asked and that this
        // is not the one just answered.
        QVERIFY(waitFor([&] { return run.state.prompts().newest(Prompts::Kind::Confirm) > prompt; }));
        QVERIFY(run.answer(Prompts::Kind::Confirm, true));
        QVERIFY(waitFor([&] { return run.state.pageStatus().status() == Status::NoWallet; }));
        QVERIFY(!run.state.configuration().pinProtection());
        QCOMPARE(requestVariants(fake).last(), QStringLiteral("logout"));
    }

    // The trading authorisation answers through a callback: true after the right PIN, false when
    // the dialog is closed.
    void tradingAsksForThePin()
    {
        auto run = lockedRun();
        enterPin(*run, kRight);
        // The start-up's own unlocking has to be finished first, so that the dialog awaited below
        // is the one trading opens.
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        TradingContext& trading = run->state.trading();
        // Empty means no answer yet, which a plain bool could not tell from a refusal.
        std::optional<bool> answer;
        trading.authorize([&](bool granted) { answer = granted; });
        QVERIFY(run->waitPrompt(Prompts::Kind::PinBlockade) != 0);
        enterPin(*run, kRight);
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(*answer);
        // The dialog closed without a PIN: refused.
        answer.reset();
        trading.authorize([&](bool granted) { answer = granted; });
        const int prompt = run->waitPrompt(Prompts::Kind::PinBlockade);
        QVERIFY(prompt != 0);
        run->state.prompts().answer(prompt, false);
        QVERIFY(waitFor([&] { return answer.has_value(); }));
        QVERIFY(!*answer);
    }

    void pinBlockadeWithoutAViewAnswersFalse()
    {
        ProgramRun run{settingsFile(), keys, false};
        bool answered = false;
        // Starts as true, so the false checked below must have come from the callback.
        bool result = true;
        run.state.pin().pinBlockadeUnlocked({}, nullptr, [&](bool ok) {
            answered = true;
            result = ok;
        });
        QVERIFY(waitFor([&] { return answered; }));
        QVERIFY(!result);
        QVERIFY(run.state.prompts().openPrompts().rows().empty());
    }

    // Removing the PIN needs the PIN itself, since the phrase has to be decrypted before it can be
    // stored again in a form that opens without one.
    void disablePinProtectionSealsThePhraseAgain()
    {
        auto run = lockedRun();
        enterPin(*run, kRight);
        QVERIFY(waitFor([&] { return !requestsOf(fake, QStringLiteral("login")).isEmpty(); }));
        bool done = false;
        bool off = false;
        run->wallet.disablePinProtection(nullptr, [&](bool ok) {
            done = true;
            off = ok;
        });
        const int prompt = run->waitPrompt(Prompts::Kind::PinBlockade);
        QVERIFY(prompt != 0);
        const auto* open = run->state.prompts().openPrompts().find(QString::number(prompt));
        // Title and icon belong to the request, so the dialog tells the user that this PIN entry
        // removes the protection.
        QCOMPARE(open->request.title, QStringLiteral("Disable PIN protection"));
        QCOMPARE(open->request.iconType, Prompts::PinAcceptType::Disable);
        enterPin(*run, kRight);
        QVERIFY(waitFor([&] { return done; }));
        QVERIFY(off);
        const Configuration& config = run->state.configuration();
        QVERIFY(!config.pinProtection());
        QVERIFY(!config.pinData());
        QVERIFY(config.hasMnemonicEncrypted());
        // The decrypted phrase is not kept for longer than the removal needs.
        QVERIFY(run->state.pin().decryptedMnemonic().empty());
        // What is stored opens to the same phrase, without a PIN.
        bool opened = false;
        // Opening answers through a callback, so the result is awaited. A stored copy that merely
        // exists would not be enough; it must give back kPhrase12.
        run->wallet.mnemonicStorage().open(config.settings().mnemonicEncrypted, [&](base::Result<base::SecretBytes> p) {
            opened = p && p->view() == kPhrase12;
        });
        QVERIFY(waitFor([&] { return opened; }));
    }
};

QTEST_MAIN(PinStateTest)
#include "pin_state_test.moc"
