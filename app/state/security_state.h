#pragma once
// Login, PIN, wallet flows, Jade and AMP securities: the app, settings and security
// state as the dispatcher fills it.

#include "app/messages/message_glue.h"
#include "app/security/backup_quiz.h"
#include "app/security/mnemonic_entry.h"
#include "app/security/pin_setup.h"
#include "app/security/pin_unlock.h"
#include "app/state/configuration.h"
#include "app/state/core_state.h"
#include "app/state/family.h"
#include "app/state/prompts.h"

#include "base/error.h"
#include "base/secret.h"

#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QTimer;
class QJSEngine;

namespace corvanta::app {

/// The server login ("serverLogin"), the login the wallet asked for ("loginState"),
/// the first-launch choice ("firstLaunchState") and the wallet's descriptors
/// ("walletDescriptors"). Kept for the run.
///
/// The descriptors are held in wiping buffers and never in a property: a view reads
/// them only through a SecretText element while it shows them.
/// Grows with the login Parts: the login flow's own states.
class Login : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ServerLogin serverLogin READ serverLogin NOTIFY serverLoginChanged)
    Q_PROPERTY(LoginError serverLoginError READ serverLoginError NOTIFY serverLoginChanged)
    /// The library's error text (a translation key), empty when it gave none.
    Q_PROPERTY(QString serverLoginMessage READ serverLoginMessage NOTIFY serverLoginChanged)
    /// The login failed in a way the user's network may explain: the first-launch page
    /// says "Connection issues detected" and holds the wallet buttons back. A failure of
    /// the Jade device is not one.
    Q_PROPERTY(bool connectionProblem READ connectionProblem NOTIFY serverLoginChanged)
    Q_PROPERTY(LoginRequest loginState READ loginState NOTIFY loginStateChanged)
    Q_PROPERTY(FirstLaunch firstLaunch READ firstLaunch NOTIFY firstLaunchChanged)
    Q_PROPERTY(bool hasDescriptors READ hasDescriptors NOTIFY descriptorsChanged)

public:
    enum class ServerLogin { Empty, LoginProcessing, Login, Logout, Error };
    Q_ENUM(ServerLogin)
    /// What a failed login means, by kind.
    enum class LoginError {
        None,
        /// The stored Jade cannot be used as it is (not initialised, unreachable, or set
        /// up for another network): the program forgets it.
        JadeUnusable,
        /// The Jade was reached but failed the login (gone, silent, unlock refused, an
        /// error of its own): it is kept and may be tried again.
        JadeFailed,
        Other,
    };
    Q_ENUM(LoginError)
    enum class LoginRequest { Empty, Login };
    Q_ENUM(LoginRequest)
    enum class FirstLaunch { Empty, CreateWallet, ImportWallet };
    Q_ENUM(FirstLaunch)
    enum class Descriptor { NativeSegwit, NestedSegwit };
    Q_ENUM(Descriptor)

    using Family::Family;
    static Login* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] ServerLogin serverLogin() const { return m_serverLogin; }
    [[nodiscard]] LoginError serverLoginError() const { return m_serverLoginError; }
    [[nodiscard]] const QString& serverLoginMessage() const { return m_serverLoginMessage; }
    [[nodiscard]] bool connectionProblem() const
    {
        return m_serverLogin == ServerLogin::Error && m_serverLoginError == LoginError::Other;
    }
    void setServerLogin(ServerLogin state);
    void setServerLoginError(LoginError kind, const QString& message);

    [[nodiscard]] LoginRequest loginState() const { return m_loginState; }
    /// The Jade of the requested login; empty for a mnemonic login.
    [[nodiscard]] const QString& loginJadeId() const { return m_loginJadeId; }
    void setLoginState(LoginRequest state, const QString& jadeId = {});

    [[nodiscard]] FirstLaunch firstLaunch() const { return m_firstLaunch; }
    void setFirstLaunch(FirstLaunch state);

    [[nodiscard]] bool hasDescriptors() const { return !m_native.empty() || !m_nested.empty(); }
    /// Takes the descriptors into wiping buffers; none unless both are given.
    void setDescriptors(base::SecretBytes native, base::SecretBytes nested);
    [[nodiscard]] const base::SecretBytes& descriptor(Descriptor which) const
    {
        return which == Descriptor::NativeSegwit ? m_native : m_nested;
    }

    void reset() override;

signals:
    void serverLoginChanged();
    void loginStateChanged();
    void firstLaunchChanged();
    void descriptorsChanged();

private:
    ServerLogin m_serverLogin = ServerLogin::Empty;
    LoginError m_serverLoginError = LoginError::None;
    QString m_serverLoginMessage;
    LoginRequest m_loginState = LoginRequest::Empty;
    QString m_loginJadeId;
    FirstLaunch m_firstLaunch = FirstLaunch::Empty;
    base::SecretBytes m_native;
    base::SecretBytes m_nested;
};

/// QML: the text of a secret while the view shows it, and only then.
///   SecretText { id: d; source: SecretText.NativeSegwitDescriptor; shown: page.visible }
///   SecretText { source: SecretText.MnemonicWord; index: 3; shown: field.visible }
///   SecretText { source: SecretText.QuizChoice; index: 0; choice: 2; shown: true }
/// `text` is empty while `shown` is false; hiding or destroying the element overwrites
/// the copy it held. (QML may keep copies of its own in bindings: a view binds `text`
/// to the one control that shows it, nothing else.)
class SecretText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    /// MnemonicWord: the word's index in the word table; QuizChoice: the question's index.
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    /// QuizChoice: which of the question's three words.
    Q_PROPERTY(int choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    enum class Source { NativeSegwitDescriptor, NestedSegwitDescriptor, MnemonicWord, QuizChoice };
    Q_ENUM(Source)

    explicit SecretText(QObject* parent = nullptr);
    ~SecretText() override;

    [[nodiscard]] Source source() const { return m_source; }
    void setSource(Source source);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);
    [[nodiscard]] int choice() const { return m_choice; }
    void setChoice(int choice);
    [[nodiscard]] const QString& text() const { return m_text; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void shownChanged();
    void indexChanged();
    void choiceChanged();
    void textChanged();

private:
    void refresh();
    void wipe();
    bool assignSource(Source source);
    Source m_source = Source::NativeSegwitDescriptor;
    bool m_shown = false;
    bool m_complete = false;
    int m_index = 0;
    int m_choice = 0;
    QString m_text;
    QMetaObject::Connection m_watch;
    QMetaObject::Connection m_watchWords;
};

/// A PIN form's text, translated, with its "{}" places filled.
[[nodiscard]] QString translatedText(const security::UiText& text);

/// What the PIN families ask of the bridge (installed by CorvantaWallet; tests install
/// doubles). UI thread.
class PinRequests {
public:
    virtual ~PinRequests() = default;
    /// `To.encryptPin` with `pin` and the mnemonic held in memory; false (nothing sent)
    /// while none is held.
    virtual base::Result<bool> sendEncryptPin(const base::SecretBytes& pin) = 0;
    /// The proxy settings, then `To.decryptPin` with the stored PIN data; false (nothing
    /// sent) when no whole PIN data is stored.
    virtual base::Result<bool> sendDecryptPin(const base::SecretBytes& pin) = 0;
    /// The last allowed PIN failed: the wallet is deleted.
    virtual void settingsDeletePromptConfirm() = 0;
};

/// The PIN: its set-up ("pinHelper": the PIN and its confirmation, the one encryption
/// request with its overdue mark, who started it and how it was left) and the unlock
/// ("pinProtectionHelper": the typed PIN, the decryption request, the wrong-PIN count
/// and the PIN dialog, "pinBlockade"). Kept for the run.
///
/// Typed digits live in wiping buffers; views see only how many there are. The
/// decrypted mnemonic of the last unlock ("pinDecryptedData") is held for the removal
/// of the PIN protection and wiped by the wallet clean-up.
class Pin : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Set-up.
    Q_PROPERTY(SetupField setupField READ setupField NOTIFY setupChanged)
    Q_PROPERTY(int firstPinLength READ firstPinLength NOTIFY setupChanged)
    Q_PROPERTY(int secondPinLength READ secondPinLength NOTIFY setupChanged)
    /// The set-up form's message, translated; empty when idle.
    Q_PROPERTY(QString setupError READ setupError NOTIFY setupChanged)
    Q_PROPERTY(bool setupOutstanding READ setupOutstanding NOTIFY setupChanged)
    /// The encryption request has taken longer than 20 seconds.
    Q_PROPERTY(bool setupOverdue READ setupOverdue NOTIFY setupChanged)
    Q_PROPERTY(bool firstPinEnabled READ firstPinEnabled NOTIFY setupChanged)
    Q_PROPERTY(bool secondPinEnabled READ secondPinEnabled NOTIFY setupChanged)
    Q_PROPERTY(SetupCaller setupCaller READ setupCaller NOTIFY setupCallerChanged)
    Q_PROPERTY(SetupExit setupExit READ setupExit NOTIFY setupExitChanged)
    // Unlock.
    Q_PROPERTY(int unlockPinLength READ unlockPinLength NOTIFY unlockChanged)
    Q_PROPERTY(Protection protection READ protection NOTIFY unlockChanged)
    /// The unlock field's message, translated; empty unless the state is Error.
    Q_PROPERTY(QString protectionMessage READ protectionMessage NOTIFY unlockChanged)
    Q_PROPERTY(UnlockState unlockState READ unlockState NOTIFY unlockChanged)
    /// Wrong PINs in a row.
    Q_PROPERTY(int wrongAttempts READ wrongAttempts NOTIFY unlockChanged)
    Q_PROPERTY(DecryptResult decryptResult READ decryptResult NOTIFY decryptResultChanged)
    Q_PROPERTY(QString decryptError READ decryptError NOTIFY decryptResultChanged)

public:
    enum class SetupField { First, Second };
    Q_ENUM(SetupField)
    enum class SetupCaller { Empty, Settings, PinWelcome, NewWalletPinWelcome };
    Q_ENUM(SetupCaller)
    enum class SetupExit { Empty, Back, Success };
    Q_ENUM(SetupExit)
    enum class Protection { Idle, Waiting, Error };
    Q_ENUM(Protection)
    enum class UnlockState { Empty, Success, Wrong, Failed };
    Q_ENUM(UnlockState)
    /// The PIN unlock's answer, by kind.
    enum class DecryptResult { None, Success, WrongPin, NetworkError, InvalidData };
    Q_ENUM(DecryptResult)

    /// How the PIN dialog is shown.
    struct BlockadeOptions {
        QString title;
        bool showBackButton = true;
        Prompts::PinAcceptType iconType = Prompts::PinAcceptType::Unlock;
    };

    Pin(StateJournal& journal, Configuration& configuration, Prompts& prompts, PageStatus& pageStatus,
        QObject* parent = nullptr);
    ~Pin() override;
    static Pin* create(QQmlEngine*, QJSEngine*);

    void setRequests(PinRequests* requests) { m_requests = requests; }
    /// The overdue mark of a set-up request (20 s; tests shorten it).
    void setOverdueIntervalMs(int ms) { m_overdueMs = ms; }

    /// The keypad: publishes the key at `index` (0 to 11; any other index is a
    /// deletion) on `keyPressedOnPad`, which the open PIN view routes.
    Q_INVOKABLE void keyPressed(int index);

    // Set-up.
    Q_INVOKABLE void initPinSetupSettings() { startSetup(SetupCaller::Settings); }
    Q_INVOKABLE void initPinSetupPinWelcome() { startSetup(SetupCaller::PinWelcome); }
    Q_INVOKABLE void initPinSetupNewWalletPinWelcome() { startSetup(SetupCaller::NewWalletPinWelcome); }
    Q_INVOKABLE void setupKey(int index);
    /// A desktop field's text changed to `typed`: the keys that turn the focused
    /// field's digits into it.
    Q_INVOKABLE void setupDesktopKeyChanged(const QString& typed);
    Q_INVOKABLE void setupTap();
    Q_INVOKABLE void setupBack();
    Q_INVOKABLE void setupSuccess();
    /// The root listener is done with the exit.
    void clearSetupCaller();
    /// The library's answer to `To.encryptPin`.
    void onEncryptPinReply(const proto::From_EncryptPin& reply);

    [[nodiscard]] SetupField setupField() const;
    [[nodiscard]] int firstPinLength() const;
    [[nodiscard]] int secondPinLength() const;
    [[nodiscard]] QString setupError() const;
    [[nodiscard]] bool setupOutstanding() const;
    [[nodiscard]] bool setupOverdue() const;
    [[nodiscard]] bool firstPinEnabled() const;
    [[nodiscard]] bool secondPinEnabled() const;
    [[nodiscard]] SetupCaller setupCaller() const { return m_caller; }
    [[nodiscard]] SetupExit setupExit() const { return m_exit; }

    // Unlock.
    /// The PIN dialog; `done` gets whether the right PIN was entered (false at once
    /// when no view shows prompts), while `context` lives.
    void pinBlockadeUnlocked(const BlockadeOptions& options, QObject* context, std::function<void(bool)> done);
    /// Empty field, idle (before the dialog opens and after it closes).
    Q_INVOKABLE void init();
    Q_INVOKABLE void unlockKey(int index);
    Q_INVOKABLE void unlockDesktopKeyChanged(const QString& typed);
    /// The library's answer to `To.decryptPin`; `mnemonic` is the phrase of a success
    /// (already in the wallet's memory).
    void onDecryptPinReply(const proto::From_DecryptPin& reply, base::SecretBytes mnemonic);
    /// The wallet clean-up: the count back to 0, the decrypted phrase wiped.
    void resetCounter();
    /// The phrase of the last successful unlock; empty when none.
    [[nodiscard]] const base::SecretBytes& decryptedMnemonic() const { return m_decryptedMnemonic; }
    [[nodiscard]] bool lastDecryptSucceeded() const { return m_decryptResult == DecryptResult::Success; }
    void clearDecryptedData();

    [[nodiscard]] int unlockPinLength() const;
    [[nodiscard]] Protection protection() const;
    [[nodiscard]] QString protectionMessage() const;
    [[nodiscard]] UnlockState unlockState() const;
    [[nodiscard]] int wrongAttempts() const;
    [[nodiscard]] DecryptResult decryptResult() const { return m_decryptResult; }
    [[nodiscard]] const QString& decryptError() const { return m_decryptError; }

    /// The set-up and the unlock field back to their start; the wrong-PIN count and an
    /// open dialog stay.
    void reset() override;
    /// The set-up's and the unlock's messages are looked up when read.
    void retranslate() override;

signals:
    void keyPressedOnPad(int index);
    void setupChanged();
    void setupCallerChanged();
    void setupExitChanged();
    void unlockChanged();
    void decryptResultChanged();

private:
    void startSetup(SetupCaller caller);
    void setSetupExit(SetupExit exit);
    void applySetup(security::PinSetup::Effects effects);
    void applyUnlock(security::PinUnlock::Effects effects);
    void remakeUnlock();

    Configuration& m_configuration;
    Prompts& m_prompts;
    PageStatus& m_pageStatus;
    PinRequests* m_requests = nullptr;
    std::unique_ptr<security::PinSetup> m_setup;
    std::unique_ptr<security::PinUnlock> m_unlock;
    std::optional<security::UiText> m_setupStoreError;
    std::optional<security::UiText> m_unlockNotSent;
    QTimer* m_overdue = nullptr;
    int m_overdueMs = security::kPinSetupOverdueMs;
    SetupCaller m_caller = SetupCaller::Empty;
    SetupExit m_exit = SetupExit::Empty;
    /// The unlock state is shown from the first reply after `init` on.
    bool m_outcomeShown = false;
    DecryptResult m_decryptResult = DecryptResult::None;
    QString m_decryptError;
    base::SecretBytes m_decryptedMnemonic;
};

/// The wallet life-cycle's own state ("walletFlows"): the mnemonic held in memory
/// ("mnemonicRepository"), the backup quiz of a new wallet ("backupQuiz"), the word
/// table of an import ("mnemonicWordItems", with the word count and the field the user
/// is on), the backup-skip and delete-wallet choices of the first pages
/// ("skipForNow", "launchPageDeleteWallet") and the AMP registration result. The flows
/// themselves are CorvantaWallet's. Kept for the run.
///
/// The phrase and the words live in wiping buffers only; views show a word through a
/// SecretText element.
class WalletFlows : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasMnemonic READ hasMnemonic NOTIFY mnemonicChanged)
    Q_PROPERTY(int mnemonicWordCount READ mnemonicWordCount NOTIFY mnemonicChanged)
    /// The recovery-phrase pages' text, naming the held phrase's word count.
    Q_PROPERTY(QString recoveryPhraseIntro READ recoveryPhraseIntro NOTIFY mnemonicChanged)
    /// The quiz's word positions (0-based), ascending; empty without a quiz.
    Q_PROPERTY(QVariantList quizPositions READ quizPositions NOTIFY quizChanged)
    // The import table.
    Q_PROPERTY(int wordCount READ wordCount NOTIFY wordItemsChanged)
    Q_PROPERTY(int wordItemCount READ wordItemCount NOTIFY wordItemsChanged)
    Q_PROPERTY(bool mnemonicIsValid READ mnemonicIsValid NOTIFY wordItemsChanged)
    Q_PROPERTY(int currentWordIndex READ currentWordIndex WRITE setCurrentWordIndex NOTIFY currentWordIndexChanged)
    Q_PROPERTY(bool skipForNow READ skipForNow NOTIFY skipForNowChanged)
    Q_PROPERTY(bool launchPageDeleteWallet READ launchPageDeleteWallet NOTIFY launchPageDeleteWalletChanged)

public:
    explicit WalletFlows(StateJournal& journal, QObject* parent = nullptr);
    ~WalletFlows() override;
    static WalletFlows* create(QQmlEngine*, QJSEngine*);

    // The mnemonic held in memory.
    [[nodiscard]] const base::SecretBytes& mnemonic() const { return m_mnemonic; }
    [[nodiscard]] bool hasMnemonic() const { return !m_mnemonic.empty(); }
    [[nodiscard]] int mnemonicWordCount() const;
    [[nodiscard]] QString recoveryPhraseIntro() const { return recoveryPhraseIntroText(mnemonicWordCount()); }
    /// "Your N word recovery phrase is your wallets backup. ...", translated: the count is
    /// written in before the look-up, so each length is a text of its own.
    [[nodiscard]] static QString recoveryPhraseIntroText(int wordCount);
    /// Takes the phrase (the word table follows it).
    void setMnemonic(base::SecretBytes phrase);
    void clearMnemonic() { setMnemonic({}); }

    // The backup quiz.
    void setQuiz(std::optional<security::BackupQuiz> quiz);
    [[nodiscard]] const std::optional<security::BackupQuiz>& quiz() const { return m_quiz; }
    [[nodiscard]] QVariantList quizPositions() const;
    Q_INVOKABLE [[nodiscard]] int quizSelected(int position) const;
    /// A quiz row's label: the text of the key "WORD_HASH" with the 1-based position.
    Q_INVOKABLE [[nodiscard]] static QString quizWordLabel(int position);
    void selectQuizAnswer(int position, int index);
    /// The word of question `question`'s choice; empty outside the quiz.
    [[nodiscard]] std::string_view quizChoice(int question, int choice) const;

    // The import table.
    [[nodiscard]] const security::MnemonicTable& wordTable() const { return *m_table; }
    [[nodiscard]] int wordCount() const { return static_cast<int>(m_table->wordCount()); }
    [[nodiscard]] int wordItemCount() const { return m_table->length(); }
    [[nodiscard]] bool mnemonicIsValid() const { return m_table->mnemonicIsValid(); }
    [[nodiscard]] int currentWordIndex() const { return m_table->currentIndex(); }
    void setCurrentWordIndex(int index);
    Q_INVOKABLE void set12Words() { setWordCount(12); }
    Q_INVOKABLE void set24Words() { setWordCount(24); }
    Q_INVOKABLE [[nodiscard]] bool wordCorrect(int index) const { return m_table->correct(index); }
    Q_INVOKABLE void validate(const QString& text, int index);
    /// True when the field's word was taken (a complete list word).
    Q_INVOKABLE bool validateOnSubmit(const QString& text, int index);
    Q_INVOKABLE void nextWord(int index);
    Q_INVOKABLE void validateAllItems();
    Q_INVOKABLE [[nodiscard]] QStringList suggestions(const QString& prefix) const;
    /// Pasted text: only 12 or 24 blank-separated words replace the table.
    Q_INVOKABLE bool paste(const QString& text);
    /// The table from the held mnemonic again (or empty): the start of an import.
    Q_INVOKABLE void invalidateWordItems();
    /// The typed phrase (the words trimmed, joined by single blanks).
    [[nodiscard]] base::SecretBytes typedMnemonic() const { return m_table->mnemonic(); }
    /// The word at `index` of the table; empty outside it.
    [[nodiscard]] std::string_view word(int index) const { return m_table->word(index); }

    // First-page choices.
    [[nodiscard]] bool skipForNow() const { return m_skipForNow; }
    Q_INVOKABLE void setSkipState();
    Q_INVOKABLE void resetSkipState();
    [[nodiscard]] bool launchPageDeleteWallet() const { return m_deleteWallet; }
    Q_INVOKABLE void setLaunchPageDeleteWallet();
    void resetLaunchPageDeleteWallet();

    void processRegisterAmpResult(const proto::From_RegisterAmp& result);
    [[nodiscard]] const std::optional<proto::From_RegisterAmp>& registerAmpResult() const { return m_registerAmp; }
    /// After a logout: the connection states of the wallet start again.
    void cleanupConnectionStates();
    /// The wallet's phrase stored as imported (no biometric protection), then the login;
    /// the bridge answers, starting before this call returns.
    void setImportWalletBiometricPrompt();
    /// The wallet registered without biometric protection; the bridge answers, starting
    /// before this call returns.
    void walletBiometricSkip();

    /// The quiz, the table and the choices back to their start; the mnemonic too.
    void reset() override;

signals:
    void mnemonicChanged();
    void quizChanged();
    void wordItemsChanged();
    void currentWordIndexChanged();
    void skipForNowChanged();
    void launchPageDeleteWalletChanged();
    void registerAmpResultChanged();
    void connectionStatesCleaned();
    void importWalletBiometricPromptRequested();
    void walletBiometricSkipRequested();

private:
    void setWordCount(int count);
    void rebuildTable();

    base::SecretBytes m_mnemonic;
    std::optional<security::BackupQuiz> m_quiz;
    std::unique_ptr<security::MnemonicTable> m_table;
    bool m_skipForNow = false;
    bool m_deleteWallet = false;
    std::optional<proto::From_RegisterAmp> m_registerAmp;
};

/// A Jade found on a port.
class JadePortView {
    Q_GADGET
    QML_VALUE_TYPE(jadePort)
    Q_PROPERTY(QString jadeId MEMBER jadeId CONSTANT)
    Q_PROPERTY(QString port MEMBER port CONSTANT)

public:
    QString jadeId{};
    QString port{};
};

/// The Jade: the ports found ("jadeDevice"), the unlock ("jadeLockState"), an address
/// check on the device ("jadeVerifyAddressState"), what it is doing ("jadeStatus") and
/// the onboarding registration ("jadeOnboardingRegistration"). Kept for the run.
///
/// Grows with the Jade Parts: the chosen device, dialogs and the one-time authorisation.
class Jade : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Devices devices READ devices NOTIFY devicesChanged)
    /// The serial ports of the Jades found.
    Q_PROPERTY(QStringList portNames READ portNames NOTIFY devicesChanged)
    /// The Jades found, in the library's order.
    Q_PROPERTY(QList<corvanta::app::JadePortView> deviceList READ deviceList NOTIFY devicesChanged)
    /// The device maker's getting-started guide and its shop page.
    Q_PROPERTY(QString guideUrl READ guideUrl CONSTANT)
    Q_PROPERTY(QString shopUrl READ shopUrl CONSTANT)
    Q_PROPERTY(LockState lockState READ lockState NOTIFY lockStateChanged)
    Q_PROPERTY(QString lockError READ lockError NOTIFY lockStateChanged)
    Q_PROPERTY(VerifyAddress verifyAddress READ verifyAddress NOTIFY verifyAddressChanged)
    Q_PROPERTY(QString verifyAddressError READ verifyAddressError NOTIFY verifyAddressChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(Registration onboardingRegistration READ onboardingRegistration NOTIFY onboardingRegistrationChanged)
    /// Phone: whether the Bluetooth permissions were granted and the search is wanted.
    Q_PROPERTY(BluetoothPermission bluetoothPermission READ bluetoothPermission NOTIFY bluetoothPermissionChanged)
    /// Phone: the one device listed, the first port whose id names a Jade; empty when no
    /// port does.
    Q_PROPERTY(QList<corvanta::app::JadePortView> phoneDeviceList READ phoneDeviceList NOTIFY devicesChanged)
    /// The Jade id of the device the user chose to log in with; empty before.
    Q_PROPERTY(QString selectedDeviceId READ selectedDeviceId NOTIFY selectedDeviceChanged)
    /// What the device waits for, as the phone's working dialog shows it.
    Q_PROPERTY(InfoPanel infoPanel READ infoPanel NOTIFY statusChanged)
    /// A device's REGISTER (a login with it) is offered: no registration and no server
    /// login runs.
    Q_PROPERTY(bool registerEnabled READ registerEnabled NOTIFY registerEnabledChanged)

public:
    enum class Devices { Empty, Available, Unavailable };
    Q_ENUM(Devices)
    enum class LockState { Empty, Locked, Unlocked, Error };
    Q_ENUM(LockState)
    enum class VerifyAddress { Empty, Success, Error };
    Q_ENUM(VerifyAddress)
    enum class Status {
        Idle,
        ReadStatus,
        AuthUser,
        SignTx,
        MasterBlindingKey,
        SignSwapOutput,
        SignOfflineSwap,
        SignSwap,
        Connecting,
        SignMessage,
    };
    Q_ENUM(Status)
    enum class Registration { Idle, Processing, Done };
    Q_ENUM(Registration)
    enum class BluetoothPermission { Empty, Request };
    Q_ENUM(BluetoothPermission)
    /// The phone dialog's panels: nothing, a waiting ring with "Please sign to continue"
    /// or "Connecting to JADE", the signature, the blinding-key export, the PIN.
    enum class InfoPanel { None, SignToContinue, Connecting, Sign, MasterBlindingKey, EnterPin };
    Q_ENUM(InfoPanel)

    using Family::Family;
    static Jade* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] Devices devices() const { return m_devices; }
    [[nodiscard]] const std::vector<proto::From_JadePorts_Port>& ports() const { return m_ports; }
    [[nodiscard]] QStringList portNames() const;
    [[nodiscard]] QList<JadePortView> deviceList() const;
    [[nodiscard]] static QString guideUrl();
    [[nodiscard]] static QString shopUrl();
    /// Available with the ports, or Unavailable when there are none.
    void setPorts(const proto::From_JadePorts& ports);

    [[nodiscard]] LockState lockState() const { return m_lockState; }
    [[nodiscard]] const QString& lockError() const { return m_lockError; }
    void setLockState(LockState state, const QString& error = {});

    [[nodiscard]] VerifyAddress verifyAddress() const { return m_verify; }
    [[nodiscard]] const QString& verifyAddressError() const { return m_verifyError; }
    void setVerifyAddress(VerifyAddress state, const QString& error = {});

    [[nodiscard]] Status status() const { return m_status; }
    void setStatus(Status status);
    /// The device status of the protocol; an unknown value fails (and changes nothing).
    [[nodiscard]] static std::optional<Status> statusOf(proto::From_JadeStatus_Status status);

    [[nodiscard]] Registration onboardingRegistration() const { return m_registration; }
    void setOnboardingRegistration(Registration state);

    [[nodiscard]] BluetoothPermission bluetoothPermission() const { return m_permission; }
    void setBluetoothPermission(BluetoothPermission state);

    /// The phone lists at most one device: the first port whose Jade id contains "jade"
    /// in any case; none when no port does.
    [[nodiscard]] static std::optional<proto::From_JadePorts_Port> phonePort(
        const std::vector<proto::From_JadePorts_Port>& ports);
    [[nodiscard]] QList<JadePortView> phoneDeviceList() const;
    [[nodiscard]] bool phoneDeviceAvailable() const { return phonePort(m_ports).has_value(); }

    [[nodiscard]] const QString& selectedDeviceId() const { return m_selected; }
    void setSelectedDevice(const QString& jadeId);

    [[nodiscard]] static InfoPanel infoPanelOf(Status status);
    [[nodiscard]] InfoPanel infoPanel() const { return infoPanelOf(m_status); }

    /// Makes `registerEnabled` follow the server login too (AppState, once both exist).
    void followLogin(const Login& login);
    [[nodiscard]] bool registerEnabled() const { return m_registerEnabled; }

    void reset() override;

signals:
    void devicesChanged();
    void lockStateChanged();
    void verifyAddressChanged();
    void statusChanged();
    void onboardingRegistrationChanged();
    void bluetoothPermissionChanged();
    void selectedDeviceChanged();
    void registerEnabledChanged();

private:
    void updateRegisterEnabled();

    const Login* m_login = nullptr;
    bool m_registerEnabled = true;
    Devices m_devices = Devices::Empty;
    std::vector<proto::From_JadePorts_Port> m_ports;
    LockState m_lockState = LockState::Empty;
    QString m_lockError;
    VerifyAddress m_verify = VerifyAddress::Empty;
    QString m_verifyError;
    Status m_status = Status::Idle;
    Registration m_registration = Registration::Idle;
    BluetoothPermission m_permission = BluetoothPermission::Empty;
    QString m_selected;
};

/// AMP securities: the STOKR and ROZi asset ids ("stokrSecurities", "roziSecurities")
/// with their tickers, whether the wallet's AMP ID is registered for them ("stokrGaid",
/// "roziGaid"), and the ROZi registration's progress ("roziLogin" with the Auth eID
/// request id) and its last failure for the user ("roziRegisterFailed").
class Amp : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stokrSecurities READ stokrSecurities NOTIFY securitiesChanged)
    Q_PROPERTY(QStringList roziSecurities READ roziSecurities NOTIFY securitiesChanged)
    Q_PROPERTY(GaidState stokrGaid READ stokrGaid NOTIFY gaidChanged)
    Q_PROPERTY(GaidState roziGaid READ roziGaid NOTIFY gaidChanged)
    Q_PROPERTY(QStringList stokrTokens READ stokrTokens NOTIFY securitiesChanged)
    Q_PROPERTY(QStringList roziTokens READ roziTokens NOTIFY securitiesChanged)
    Q_PROPERTY(RoziLogin roziLogin READ roziLogin NOTIFY roziLoginChanged)
    Q_PROPERTY(QString roziRequestId READ roziRequestId NOTIFY roziLoginChanged)
    Q_PROPERTY(QString roziRegisterFailed READ roziRegisterFailed WRITE setRoziRegisterFailed NOTIFY
                   roziRegisterFailedChanged)

public:
    enum class GaidState { Empty, Registered, Unregistered, Loading };
    Q_ENUM(GaidState)
    enum class RoziLogin { Loading, LoginDialog, Login, Logged, GaidWaiting, GaidAdded, GaidError };
    Q_ENUM(RoziLogin)

    using Family::Family;
    static Amp* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QStringList& stokrSecurities() const { return m_stokr; }
    [[nodiscard]] const QStringList& roziSecurities() const { return m_rozi; }
    void setSecurities(const QStringList& stokr, const QStringList& rozi);

    [[nodiscard]] GaidState stokrGaid() const { return m_stokrGaid; }
    [[nodiscard]] GaidState roziGaid() const { return m_roziGaid; }
    void setStokrGaid(GaidState state);
    void setRoziGaid(GaidState state);

    [[nodiscard]] const QStringList& stokrTokens() const { return m_stokrTokens; }
    [[nodiscard]] const QStringList& roziTokens() const { return m_roziTokens; }
    void setSecurityTokens(const QStringList& stokr, const QStringList& rozi);
    /// Securities that joined behind the known ones, with their tokens: the same notes
    /// and notifications as setting the longer lists, without copying the known entries.
    void appendSecurities(const QStringList& stokr, const QStringList& stokrTokens, const QStringList& rozi,
                          const QStringList& roziTokens);

    [[nodiscard]] RoziLogin roziLogin() const { return m_roziLogin; }
    [[nodiscard]] const QString& roziRequestId() const { return m_roziRequestId; }
    /// `requestId` only with `Login`.
    void setRoziLogin(RoziLogin state, const QString& requestId = {});
    /// The ROZi "REGISTER" press: the login step opens.
    Q_INVOKABLE void requestRoziLogin() { setRoziLogin(RoziLogin::LoginDialog); }
    /// A ROZi step left: the registration page ends the conversation.
    Q_INVOKABLE void requestRoziLoading() { setRoziLogin(RoziLogin::Loading); }
    [[nodiscard]] const QString& roziRegisterFailed() const { return m_roziRegisterFailed; }
    void setRoziRegisterFailed(const QString& text);

    void reset() override;

signals:
    void securitiesChanged();
    void gaidChanged();
    void roziLoginChanged();
    void roziRegisterFailedChanged();

private:
    QStringList m_stokr;
    QStringList m_rozi;
    QStringList m_stokrTokens;
    QStringList m_roziTokens;
    RoziLogin m_roziLogin = RoziLogin::Loading;
    QString m_roziRequestId;
    QString m_roziRegisterFailed;
    GaidState m_stokrGaid = GaidState::Empty;
    GaidState m_roziGaid = GaidState::Empty;
};

}  // namespace corvanta::app
