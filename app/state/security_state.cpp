/*
 * Keeps the wallet's security state for the UI and signals its changes: login and descriptors,
 * secret texts, PIN setup and unlock, recovery phrase and quiz, the Jade device and AMP
 * securities. Setters mostly write a journal note, store the value, then emit, often only when it
 * differs. Pin feeds keys and replies to machines in security:: and carries out the Effects they
 * return, which is where requests, timers and page changes start. SecretText re-reads Login and
 * WalletFlows when they signal, and Jade watches Login to decide whether registration is enabled.
 */
#include "app/state/security_state.h"

#include "app/state/app_state.h"
#include "app/state/guarded.h"
#include "app/state/symbolic_text.h"

#include "app/logger/logger.h"
#include "liquid/crypto/bip39.h"

#include <QCoreApplication>
#include <QTimer>

#include <openssl/crypto.h>

namespace corvanta::app {

// The engine arguments are ignored: the object comes from AppState and is not constructed here.
Login* Login::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Login>();
}

// A state set through here also clears the error kind and message of an earlier failure, so those
// two are filled only by setServerLoginError.
void Login::setServerLogin(ServerLogin state)
{
    note("serverLogin", QStringLiteral("=ServerLoginState") + enumKey(state));
    // The single | is deliberate: all three assignments must run. With || the first change would
    // end the expression and leave an old error beside the new state.
    const bool changed = assign(m_serverLogin, state) | assign(m_serverLoginError, LoginError::None) |
                         assign(m_serverLoginMessage, QString{});
    if (changed) {
        emit serverLoginChanged();
    }
}

// The failing counterpart of setServerLogin. State, kind and message are stored before the one
// signal, so a handler reads values that belong together.
void Login::setServerLoginError(LoginError kind, const QString& message)
{
    note("serverLogin", QStringLiteral("=ServerLoginStateError"));
    m_serverLogin = ServerLogin::Error;
    m_serverLoginError = kind;
    m_serverLoginMessage = message;
    // Every failed login is news, even with the same text as the last one.
    emit serverLoginChanged();
}

void Login::setLoginState(LoginRequest state, const QString& jadeId)
{
    note("loginState", QStringLiteral("=LoginState") + enumKey(state));
    // Both values are stored before the signal, and | keeps the second assignment from being
    // skipped when the first one changed. The same state for another jadeId therefore still
    // signals.
    if (assign(m_loginState, state) | assign(m_loginJadeId, jadeId)) {
        emit loginStateChanged();
    }
}

void Login::setFirstLaunch(FirstLaunch state)
{
    note("firstLaunchState", QStringLiteral("=FirstLaunchStateType") + enumKey(state));
    if (assign(m_firstLaunch, state)) {
        emit firstLaunchChanged();
    }
}

// Takes over both secrets. The pair is kept whole or not at all: a native descriptor with an empty
// nested one ends with both empty, and the signal still goes out.
void Login::setDescriptors(base::SecretBytes native, base::SecretBytes nested)
{
    note("walletDescriptors", QStringLiteral(".setDescriptors"));
    // The export needs both accounts: with one missing there are none to export.
    if (native.empty() || nested.empty()) {
        native = {};
        nested = {};
    }
    m_native = std::move(native);
    m_nested = std::move(nested);
    // SecretText listens to this signal and refreshes, so a descriptor on display is wiped and
    // read again. It is emitted without comparing old and new.
    emit descriptorsChanged();
}

void Login::reset()
{
    setServerLogin(ServerLogin::Empty);
    setLoginState(LoginRequest::Empty);
    setFirstLaunch(FirstLaunch::Empty);
    // setDescriptors signals even when nothing changes, so it is called only when there is
    // something to drop.
    if (hasDescriptors()) {
        setDescriptors({}, {});
    }
}

SecretText::SecretText(QObject* parent) : QObject{parent} {}

// QString does not clear its memory when it is freed, so the text has to be overwritten before the
// member goes.
SecretText::~SecretText()
{
    wipe();
}

// The text is refreshed before sourceChanged goes out, so a handler of that signal already reads
// the text of the new source.
void SecretText::setSource(Source source)
{
    if (assignSource(source)) {
        refresh();
        emit sourceChanged();
    }
}

// Stores the source without refreshing or signalling. A caller that gets true has to do both, as
// setSource does.
bool SecretText::assignSource(Source source)
{
    if (source == m_source) {
        return false;
    }
    m_source = source;
    return true;
}

// Hiding needs no branch of its own: refresh wipes the old text first and reads a new one only
// while m_shown is true.
void SecretText::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    refresh();
    emit shownChanged();
}

// The index is read by two sources: for MnemonicWord it is the word, for QuizChoice the question.
// For the descriptors a change only causes a re-read of the same text.
void SecretText::setIndex(int index)
{
    if (index == m_index) {
        return;
    }
    m_index = index;
    refresh();
    emit indexChanged();
}

// Used by QuizChoice alone, together with m_index, which names the question.
void SecretText::setChoice(int choice)
{
    if (choice == m_choice) {
        return;
    }
    m_choice = choice;
    refresh();
    emit choiceChanged();
}

// Until this runs, refresh yields an empty text, so the properties may be set in whatever order
// without a secret being read for a half-configured object.
void SecretText::componentComplete()
{
    m_complete = true;
    // Without an AppState nothing is connected, and the refresh below leaves the text empty.
    if (AppState* state = AppState::current()) {
        m_watch = connect(&state->login(), &Login::descriptorsChanged, this, &SecretText::refresh);
        m_watchWords = connect(&state->walletFlows(), &WalletFlows::wordItemsChanged, this, &SecretText::refresh);
        connect(&state->walletFlows(), &WalletFlows::quizChanged, this, &SecretText::refresh);
    }
    // Earlier setter calls could only produce an empty text, so the first real read happens here.
    refresh();
}

void SecretText::wipe()
{
    if (m_text.isEmpty()) {
        return;
    }
    // Overwrite the buffer in place, shared or not (QString would detach on any
    // writing call and wipe only a fresh copy), then let it go.
    auto* data = const_cast<QChar*>(m_text.constData());
    // The size is in bytes, not characters: a text of 12 characters overwrites 24 bytes.
    // OPENSSL_cleanse is used because a plain memset just before a release may be optimised away.
    // It has to come before clear, which gives up the buffer.
    OPENSSL_cleanse(data, static_cast<std::size_t>(m_text.size()) * sizeof(QChar));
    m_text.clear();
}

// Rebuilds the text from its source. The old text is wiped before anything else, so no path
// through here keeps it, and textChanged is emitted even when the new text equals the old.
void SecretText::refresh()
{
    wipe();
    AppState* state = AppState::current();
    if (m_complete && m_shown && state != nullptr) {
        // Stays empty when the source has nothing to give, which then becomes an empty text. It
        // only borrows bytes owned by Login or WalletFlows, so it must not outlive this block.
        std::string_view bytes;
        switch (m_source) {
        case Source::NativeSegwitDescriptor:
            bytes = state->login().descriptor(Login::Descriptor::NativeSegwit).view();
            break;
        case Source::NestedSegwitDescriptor:
            bytes = state->login().descriptor(Login::Descriptor::NestedSegwit).view();
            break;
        case Source::MnemonicWord:
            bytes = state->walletFlows().word(m_index);
            break;
        case Source::QuizChoice:
            // An out-of-range question or choice, or a missing quiz, gives an empty view here and
            // so an empty text.
            bytes = state->walletFlows().quizChoice(m_index, m_choice);
            break;
        }
        // Makes the copy that wipe later overwrites. The bytes at the source stay under the care
        // of their owner.
        m_text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    emit textChanged();
}

namespace {

// The texts of the PIN forms, by their keys (listed here so that the translation
// tools find them).
const char* const PIN_TEXTS[] = {
    QT_TRANSLATE_NOOP("Pin", "PIN code is too short"),
    QT_TRANSLATE_NOOP("Pin", "PIN code doesn't match"),
    QT_TRANSLATE_NOOP("Pin", "Wrong PIN code. Two attempts left."),
    QT_TRANSLATE_NOOP("Pin", "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be "
                             "deleted and can only be recovered using the recovery phrase."),
    QT_TRANSLATE_NOOP("Pin", "Connection failed"),
    QT_TRANSLATE_NOOP("Pin", "Unknown error"),
    QT_TRANSLATE_NOOP("Pin", "Biometric authentication failed"),
    QT_TRANSLATE_NOOP("Pin", "Error setup new PIN code - mnemonic error"),
    QT_TRANSLATE_NOOP("Pin", "Error setup new PIN code"),
    QT_TRANSLATE_NOOP("Pin", "This is taking longer than usual. Close and reopen the app before trying again."),
    QT_TRANSLATE_NOOP("Pin", "Disable PIN protection"),
};

}  // namespace

// Translates the key, then fills its "{}" marks from left to right: "{} of {}" with the arguments
// 2 and 5 becomes "2 of 5". A key without a translation comes back as it is, so the English text
// serves as the fallback.
QString translatedText(const security::UiText& text)
{
    (void)PIN_TEXTS;
    QString out = QCoreApplication::translate("Pin", text.key.toUtf8().constData());
    for (const QString& arg : text.args) {
        const qsizetype at = out.indexOf(QStringLiteral("{}"));
        if (at < 0) {
            // No mark is left, so the remaining arguments are dropped. Marks without an argument
            // stay in the text.
            break;
        }
        out.replace(at, 2, arg);
    }
    return out;
}

// m_unlock is not in the initialiser list because remakeUnlock builds it, once in the body and
// again whenever a store is opened.
Pin::Pin(StateJournal& journal, Configuration& configuration, Prompts& prompts, PageStatus& pageStatus,
         QObject* parent)
    : Family{journal, parent},
      m_configuration{configuration},
      m_prompts{prompts},
      m_pageStatus{pageStatus},
      m_setup{std::make_unique<security::PinSetup>()},
      m_overdue{new QTimer(this)}
{
    // One report per start: applySetup starts the timer again when the machine asks for it.
    m_overdue->setSingleShot(true);
    // Only tells the machine that the wait has run over. The request is not withdrawn here, so a
    // later reply still goes through onEncryptPinReply.
    connect(m_overdue, &QTimer::timeout, this, [this] {
        m_setup->overdueElapsed();
        note("pinSetupAttempt", QStringLiteral("=PinSetupAttemptStateOutstanding(overdue)"));
        emit setupChanged();
    });
    remakeUnlock();
    // The wrong-PIN count lives in the store: a new store brings its own.
    connect(&configuration, &Configuration::storeOpened, this, &Pin::remakeUnlock);
}

Pin::~Pin() = default;

Pin* Pin::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Pin>();
}

// Replaces the whole machine, so digits typed into the old one go with it. The signal makes
// readers of the unlock properties fetch them from the new one.
void Pin::remakeUnlock()
{
    m_unlock = std::make_unique<security::PinUnlock>(m_configuration.store());
    emit unlockChanged();
}

// Changes no state in this class: the key is only announced, and whoever shows the pad decides
// what to do with it.
void Pin::keyPressed(int index)
{
    emit keyPressedOnPad(static_cast<int>(security::pinKeyAt(index)));
}

// The exit of the previous setup is cleared first, so it cannot be taken for the outcome of the
// new one. The page is switched last, once the machine is started and old errors are gone.
void Pin::startSetup(SetupCaller caller)
{
    note("pinHelper", QStringLiteral(".initPinSetup=") + enumKey(caller));
    setSetupExit(SetupExit::Empty);
    if (assign(m_caller, caller)) {
        emit setupCallerChanged();
    }
    // Converted by number, so SetupCaller and security::PinSetupCaller must keep the same values.
    // A caller added in the middle of just one of them would start the wrong setup without a
    // compile error.
    const auto machineCaller = static_cast<security::PinSetupCaller>(static_cast<int>(caller));
    m_setup->start(machineCaller);
    m_setupStoreError.reset();
    emit setupChanged();
    m_pageStatus.set(Status::PinSetup);
}

// The exit is an outcome that stays until it is changed. Repeating the same exit is journaled but
// not signalled, which is why startSetup puts it back to Empty.
void Pin::setSetupExit(SetupExit exit)
{
    note("pinSetupExit", QStringLiteral("=PinSetupExitState") + enumKey(exit));
    if (assign(m_exit, exit)) {
        emit setupExitChanged();
    }
}

void Pin::setupBack()
{
    setSetupExit(SetupExit::Back);
}

void Pin::setupSuccess()
{
    setSetupExit(SetupExit::Success);
}

// Clears only the published caller; the setup machine and its digits are left as they are.
void Pin::clearSetupCaller()
{
    note("pinSetupCaller", QStringLiteral("=PinSetupCallerStateEmpty"));
    if (assign(m_caller, SetupCaller::Empty)) {
        emit setupCallerChanged();
    }
}

// The store error is cleared before the effects run, because applySetup may set a new one. The
// signal comes last, so readers see the state after the effects.
void Pin::setupKey(int index)
{
    m_setupStoreError.reset();
    applySetup(m_setup->key(security::pinKeyAt(index)));
    emit setupChanged();
}

namespace {

// The digits as UTF-16 in a buffer that is wiped after use.
struct DigitText {
    // Copies character by character with no decoding, which is enough for digits.
    explicit DigitText(const security::PinDigits& digits) : text(digits.view().begin(), digits.view().end()) {}
    // Cleanses size() units of two bytes each, so four digits overwrite eight bytes. This runs on
    // every way out of the scope that holds the object.
    ~DigitText()
    {
        if (!text.empty()) {
            OPENSSL_cleanse(text.data(), text.size() * sizeof(char16_t));
        }
    }
    // Copies are forbidden so that there is one buffer, and one destructor that wipes it.
    DigitText(const DigitText&) = delete;
    DigitText& operator=(const DigitText&) = delete;
    std::u16string text;
};

// Borrows the characters of the string, so the QString must outlive the view and stay unchanged
// meanwhile.
std::u16string_view viewOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

// Desktop input arrives as the field's whole text rather than as a key. desktopPinKeys works out
// from the old digits and the new text which keys to replay, and these take the same path as the
// keys of the pad.
void Pin::setupDesktopKeyChanged(const QString& typed)
{
    // A copy and not a view, because the loop feeds keys to the machine and so changes the very
    // digits the comparison started from. The field is picked once, before the first key is
    // applied.
    const DigitText current{m_setup->field() == security::PinSetup::Field::first ? m_setup->firstPin()
                                                                                 : m_setup->secondPin()};
    for (security::PinKey key : security::desktopPinKeys(current.text, viewOf(typed))) {
        m_setupStoreError.reset();
        applySetup(m_setup->key(key));
    }
    emit setupChanged();
}

void Pin::setupTap()
{
    m_setup->tap();
    emit setupChanged();
}

// Carries out what the setup machine asks for. Sending has a result that goes back into the
// machine, which may ask for more, hence the calls to itself. It does not emit setupChanged; the
// callers do so once, after the whole chain.
void Pin::applySetup(security::PinSetup::Effects effects)
{
    // Stop is handled before start, so effects that ask for both leave the timer running with its
    // full time.
    if (effects.stopOverdueTimer) {
        m_overdue->stop();
    }
    if (effects.startOverdueTimer) {
        note("pinSetupAttempt", QStringLiteral("=PinSetupAttemptStateOutstanding"));
        m_overdue->start(m_overdueMs);
    }
    if (effects.authenticate) {
        // Biometric protection is never on in this program: nothing to confirm.
        applySetup(m_setup->authenticated(true));
    }
    if (effects.sendEncryptPin) {
        // A missing bridge is turned into an error result, so it takes the same path as a failed
        // send.
        base::Result<bool> sent = m_requests != nullptr
                                      ? m_requests->sendEncryptPin(*effects.sendEncryptPin)
                                      : base::fail(base::ErrorCode::internal, "no bridge for the PIN request");
        // Tests for an error, not for the value. A result that holds false is no failure here: it
        // goes to sent(false), and the machine decides what it means.
        if (!sent) {
            logger().e(QStringLiteral("PIN setup threw on the send path: ") +
                       QString::fromStdString(sent.error().text()));
            applySetup(m_setup->sendFailed());
        } else {
            applySetup(m_setup->sent(*sent));
        }
    }
    if (effects.activatePinProtection) {
        // The success page depends on the store accepting the data. On refusal the page stays, and
        // setupError can show the reason.
        if (m_configuration.activatePinProtection(*effects.activatePinProtection)) {
            m_pageStatus.set(Status::PinSuccess);
        } else {
            // The store refused: the wallet stays as it was, and the user is told.
            m_setupStoreError = security::UiText{security::pin_texts::setupFailed, {}};
        }
    }
}

// Clears an old store error first, since applying this reply may try the store again and set a new
// one.
void Pin::onEncryptPinReply(const proto::From_EncryptPin& reply)
{
    note("pinHelper", QStringLiteral(".onPinData"));
    m_setupStoreError.reset();
    applySetup(m_setup->reply(reply));
    emit setupChanged();
}

Pin::SetupField Pin::setupField() const
{
    return m_setup->field() == security::PinSetup::Field::first ? SetupField::First : SetupField::Second;
}

// Only the length is given out, never the digits.
int Pin::firstPinLength() const
{
    return static_cast<int>(m_setup->firstPin().size());
}

int Pin::secondPinLength() const
{
    return static_cast<int>(m_setup->secondPin().size());
}

// An error of the machine takes precedence over a refusal by the store. The text is translated at
// each read, and it is empty when there is neither.
QString Pin::setupError() const
{
    if (m_setup->error()) {
        return translatedText(*m_setup->error());
    }
    return m_setupStoreError ? translatedText(*m_setupStoreError) : QString{};
}

bool Pin::setupOutstanding() const
{
    return m_setup->outstanding();
}

bool Pin::setupOverdue() const
{
    return m_setup->overdue();
}

bool Pin::firstPinEnabled() const
{
    return m_setup->firstEnabled();
}

bool Pin::secondPinEnabled() const
{
    return m_setup->secondEnabled();
}

// Asks for the PIN in a dialog and reports through done whether it was unlocked. The dialog is
// answered with true by applyUnlock once the machine reports the PIN as accepted.
void Pin::pinBlockadeUnlocked(const BlockadeOptions& options, QObject* context, std::function<void(bool)> done)
{
    note("pinBlockade", QStringLiteral(".pinBlockadeUnlocked"));
    Prompts::Request request;
    request.kind = Prompts::Kind::PinBlockade;
    request.title = options.title;
    request.showBackButton = options.showBackButton;
    request.iconType = options.iconType;
    // With no host to show the dialog, the request is passed on with the caller's own context and
    // callback, and the unlock machine is left untouched.
    if (!m_prompts.hostReady()) {
        logger().w(QStringLiteral("PIN dialog asked for before a root view shows it: not unlocked"));
        m_prompts.ask(request, context, std::move(done));
        return;
    }
    // Digits, messages and outcome of an earlier dialog must be gone before this one appears.
    init();
    // The prompt is tied to this object because the callback uses it. The caller's context goes
    // into guarded together with done, since the caller may have a different lifetime.
    m_prompts.ask(request, this, [this, finish = guarded<bool>(context, std::move(done))](bool unlocked) {
        // Cleared before the caller is told, so what finish starts, perhaps another dialog, does
        // not meet the old digits.
        init();
        finish(unlocked);
    });
}

// Readies the unlock for a fresh entry. Clearing m_outcomeShown makes unlockState return Empty,
// whatever outcome the machine still holds. The decrypted mnemonic is not touched;
// clearDecryptedData does that.
void Pin::init()
{
    m_unlock->init();
    m_unlockNotSent.reset();
    m_outcomeShown = false;
    emit unlockChanged();
}

void Pin::unlockKey(int index)
{
    m_unlockNotSent.reset();
    applyUnlock(m_unlock->key(security::pinKeyAt(index)));
    emit unlockChanged();
}

void Pin::unlockDesktopKeyChanged(const QString& typed)
{
    // A snapshot of the digits before the loop changes them; it is wiped when the method returns.
    const DigitText current{m_unlock->typed()};
    for (security::PinKey key : security::desktopPinKeys(current.text, viewOf(typed))) {
        m_unlockNotSent.reset();
        applyUnlock(m_unlock->key(key));
    }
    emit unlockChanged();
}

// The counterpart of applySetup for unlocking. It emits no unlockChanged of its own, so the
// callers must do that afterwards.
void Pin::applyUnlock(security::PinUnlock::Effects effects)
{
    if (effects.sendDecryptPin) {
        base::Result<bool> sent = m_requests != nullptr
                                      ? m_requests->sendDecryptPin(*effects.sendDecryptPin)
                                      : base::fail(base::ErrorCode::internal, "no bridge for the PIN request");
        // Unlike in setup, a result that holds false also counts as not sent: it means that no PIN
        // data is stored. Both cases have to release the machine, as no reply will come to do it.
        if (!sent || !*sent) {
            // Nothing went out: the field takes keys again and says why.
            m_unlock->notSent();
            // Kept beside the machine's own message. While it is set, protection and
            // protectionMessage report it first; the next key or reply clears it.
            m_unlockNotSent = security::UiText{
                security::pin_texts::unknownError,
                {sent ? QStringLiteral("no PIN data is stored") : QString::fromStdString(sent.error().text())}};
        }
    }
    if (effects.unlocked) {
        // An id of 0 means that no PIN dialog is open, in which case there is nothing to answer.
        if (const int open = m_prompts.newest(Prompts::Kind::PinBlockade); open != 0) {
            m_prompts.answer(open, true);
        }
    }
    if (effects.deleteWallet && m_requests != nullptr) {
        m_requests->settingsDeletePromptConfirm();
    }
}

// Takes over the mnemonic. The result is stored and signalled before the machine sees the reply,
// because that step can answer the dialog, and what the caller does next may need the mnemonic.
void Pin::onDecryptPinReply(const proto::From_DecryptPin& reply, base::SecretBytes mnemonic)
{
    note("pinProtectionHelper", QStringLiteral(".onPinDecrypted"));
    m_unlockNotSent.reset();
    if (reply.has_error()) {
        using E = proto::From_DecryptPin;
        switch (reply.error().error_code()) {
        case E::WRONG_PIN:
            m_decryptResult = DecryptResult::WrongPin;
            break;
        case E::NETWORK_ERROR:
            m_decryptResult = DecryptResult::NetworkError;
            break;
        case E::INVALID_DATA:
            m_decryptResult = DecryptResult::InvalidData;
            break;
        }
        m_decryptError = qtext(reply.error().error_msg());
        // A failed attempt also drops a mnemonic left from an earlier success, so a phrase is held
        // only together with DecryptResult::Success.
        m_decryptedMnemonic = {};
    } else {
        m_decryptResult = DecryptResult::Success;
        m_decryptError.clear();
        m_decryptedMnemonic = std::move(mnemonic);
    }
    emit decryptResultChanged();
    // Must come before applyUnlock. A successful reply answers the dialog, whose callback runs
    // init and clears this flag; setting it afterwards could show the outcome of a dialog that has
    // already closed.
    m_outcomeShown = true;
    applyUnlock(m_unlock->reply(reply));
    emit unlockChanged();
}

// Also drops the decrypted mnemonic, so a caller that still needs the phrase has to take it before
// this call.
void Pin::resetCounter()
{
    note("pinProtectionHelper", QStringLiteral(".resetCounter"));
    m_unlock->resetCounter();
    clearDecryptedData();
    emit unlockChanged();
}

// The mnemonic is dropped in every case, while the signal goes out only if a result or an error
// text was there to clear.
void Pin::clearDecryptedData()
{
    m_decryptedMnemonic = {};
    if (m_decryptResult != DecryptResult::None || !m_decryptError.isEmpty()) {
        m_decryptResult = DecryptResult::None;
        m_decryptError.clear();
        emit decryptResultChanged();
    }
}

int Pin::unlockPinLength() const
{
    return static_cast<int>(m_unlock->typed().size());
}

// A request that never went out is reported as an error here, ahead of whatever the machine says.
Pin::Protection Pin::protection() const
{
    if (m_unlockNotSent) {
        return Protection::Error;
    }
    switch (m_unlock->protection()) {
    case security::PinUnlock::Protection::idle:
        return Protection::Idle;
    case security::PinUnlock::Protection::waiting:
        return Protection::Waiting;
    case security::PinUnlock::Protection::error:
        return Protection::Error;
    }
    return Protection::Idle;
}

// The messages are translated when they are read, so after a language change it is enough to make
// the readers fetch them again.
void Pin::retranslate()
{
    emit setupChanged();
    emit unlockChanged();
}

QString Pin::protectionMessage() const
{
    if (m_unlockNotSent) {
        return translatedText(*m_unlockNotSent);
    }
    return m_unlock->message() ? translatedText(*m_unlock->message()) : QString{};
}

// The machine's outcome is shown only after a reply has arrived since the last init. Before that
// the state is Empty, even if the machine remembers an earlier result.
Pin::UnlockState Pin::unlockState() const
{
    if (!m_outcomeShown) {
        return UnlockState::Empty;
    }
    switch (m_unlock->outcome()) {
    case security::PinUnlock::Outcome::empty:
        return UnlockState::Empty;
    case security::PinUnlock::Outcome::success:
        return UnlockState::Success;
    case security::PinUnlock::Outcome::wrong:
        return UnlockState::Wrong;
    case security::PinUnlock::Outcome::failed:
        return UnlockState::Failed;
    }
    return UnlockState::Empty;
}

int Pin::wrongAttempts() const
{
    return m_unlock->counter();
}

// Puts setup and unlock back to their start. The setup machine is replaced, while the unlock
// machine is kept and initialised.
void Pin::reset()
{
    // Stopped before the machine is replaced: a timeout still pending would otherwise mark the new
    // setup as overdue.
    m_overdue->stop();
    m_setup = std::make_unique<security::PinSetup>();
    m_setupStoreError.reset();
    if (assign(m_caller, SetupCaller::Empty)) {
        emit setupCallerChanged();
    }
    if (assign(m_exit, SetupExit::Empty)) {
        emit setupExitChanged();
    }
    emit setupChanged();
    init();
    // init leaves the decrypted mnemonic alone, so it has to be dropped separately.
    clearDecryptedData();
}

namespace {

std::span<const std::string_view> wordList()
{
    const auto words = liquid::bip39_english_words();
    return {words.data(), words.size()};
}

}  // namespace

WalletFlows::WalletFlows(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_table{std::make_unique<security::MnemonicTable>(wordList())}
{
}

WalletFlows::~WalletFlows() = default;

WalletFlows* WalletFlows::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<WalletFlows>();
}

int WalletFlows::mnemonicWordCount() const
{
    return static_cast<int>(security::splitWords(m_mnemonic.view()).size());
}

// Positions count from 0 and labels from 1: position 0 is shown as "Word #1".
QString WalletFlows::quizWordLabel(int position)
{
    return symbolicText("WalletFlows", QT_TRANSLATE_NOOP("WalletFlows", "WORD_HASH"), "Word #{}",
                        QString::number(position + 1));
}

QString WalletFlows::recoveryPhraseIntroText(int wordCount)
{
    // The lengths a phrase has, listed so that the translation tools find their texts.
    static const char* const INTROS[] = {
        QT_TRANSLATE_NOOP("WalletFlows",
                          "Your 12 word recovery phrase is your wallets backup. Write it down and "
                          "store it somewhere safe, preferably offline."),
        QT_TRANSLATE_NOOP("WalletFlows",
                          "Your 24 word recovery phrase is your wallets backup. Write it down and "
                          "store it somewhere safe, preferably offline."),
    };
    (void)INTROS;
    // The text is also the lookup key, so it must equal one of the listed texts character for
    // character. A count of 12 or 24 finds its translation; another count has none listed and is
    // shown in English.
    const QString key = QStringLiteral(
                            "Your %1 word recovery phrase is your wallets backup. Write it down and store "
                            "it somewhere safe, preferably offline.")
                            .arg(wordCount);
    return QCoreApplication::translate("WalletFlows", key.toUtf8().constData());
}

void WalletFlows::setMnemonic(base::SecretBytes phrase)
{
    // Whether a phrase is held, never which.
    note("mnemonicRepository", phrase.empty() ? QStringLiteral(".clear") : QStringLiteral(".set"));
    m_mnemonic = std::move(phrase);
    emit mnemonicChanged();
    // The table is derived from the phrase, so a new or cleared phrase rebuilds it and puts the
    // current word back to the first.
    rebuildTable();
}

// An empty optional clears the quiz. SecretText listens to quizChanged, so a choice on display is
// wiped and read again.
void WalletFlows::setQuiz(std::optional<security::BackupQuiz> quiz)
{
    note("backupQuiz", quiz ? QStringLiteral(".build") : QStringLiteral(".clear"));
    m_quiz = std::move(quiz);
    emit quizChanged();
}

// The order matters: the place in this list is the question number quizChoice expects, while
// quizSelected and selectQuizAnswer take the position itself. With positions 3, 7 and 11, question
// 1 is the one for position 7.
QVariantList WalletFlows::quizPositions() const
{
    QVariantList out;
    if (m_quiz) {
        for (const auto& question : m_quiz->questions()) {
            out.append(question.position);
        }
    }
    return out;
}

// Without a quiz the answer is -1, the same kind of number as an index, so callers must test for
// it.
int WalletFlows::quizSelected(int position) const
{
    return m_quiz ? m_quiz->selected(position) : -1;
}

void WalletFlows::selectQuizAnswer(int position, int index)
{
    if (!m_quiz) {
        return;
    }
    // The journal gets the position asked about, not the answer chosen.
    note("backupQuiz", QStringLiteral(".select=") + QString::number(position));
    m_quiz->select(position, index);
    emit quizChanged();
}

// Returns a view into the quiz, valid only until setQuiz replaces it. SecretText copies it at
// once.
std::string_view WalletFlows::quizChoice(int question, int choice) const
{
    // Both numbers come from QML and are checked here; a bad one gives an empty view instead of
    // reading past the end.
    if (!m_quiz || question < 0 || question >= static_cast<int>(m_quiz->questions().size()) || choice < 0 ||
        choice >= security::kQuizChoices) {
        return {};
    }
    return m_quiz->questions()[static_cast<std::size_t>(question)].choices[static_cast<std::size_t>(choice)].view();
}

// A new count rebuilds the table from the held phrase and moves back to the first word. Setting
// the current count again does nothing, so it keeps the entries.
void WalletFlows::setWordCount(int count)
{
    if (static_cast<int>(m_table->wordCount()) == count) {
        return;
    }
    note("mnemonicWordsCounter", QLatin1Char('=') + QString::number(count));
    m_table->setWordCount(static_cast<std::size_t>(count));
    rebuildTable();
}

// Shared by changes of phrase and of word count. Both signals go out without comparison, after the
// table and the index are in their final state.
void WalletFlows::rebuildTable()
{
    m_table->rebuild(m_mnemonic);
    m_table->setCurrentIndex(0);
    emit wordItemsChanged();
    emit currentWordIndexChanged();
}

void WalletFlows::invalidateWordItems()
{
    note("mnemonicWordItems", QStringLiteral(".invalidate"));
    rebuildTable();
}

void WalletFlows::setCurrentWordIndex(int index)
{
    if (index == m_table->currentIndex()) {
        return;
    }
    m_table->setCurrentIndex(index);
    emit currentWordIndexChanged();
}

void WalletFlows::validate(const QString& text, int index)
{
    m_table->validate(text, index);
    emit wordItemsChanged();
}

// Words and current index are reported separately: the words only when the text was taken, the
// index whenever it moved.
bool WalletFlows::validateOnSubmit(const QString& text, int index)
{
    const int before = m_table->currentIndex();
    const bool taken = m_table->validateOnSubmit(text, index);
    if (taken) {
        emit wordItemsChanged();
    }
    if (before != m_table->currentIndex()) {
        emit currentWordIndexChanged();
    }
    return taken;
}

void WalletFlows::nextWord(int index)
{
    const int before = m_table->currentIndex();
    m_table->nextWord(index);
    if (before != m_table->currentIndex()) {
        emit currentWordIndexChanged();
    }
}

void WalletFlows::validateAllItems()
{
    m_table->validateAllItems();
    emit wordItemsChanged();
}

QStringList WalletFlows::suggestions(const QString& prefix) const
{
    QStringList out;
    // A named local, because the view passed below points into it and the bytes must last through
    // the call.
    const QByteArray utf8 = prefix.toUtf8();
    for (std::string_view word : m_table->suggestions(std::string_view{utf8.constData(), static_cast<std::size_t>(utf8.size())})) {
        // The English BIP39 words are plain ASCII, so Latin-1 converts them without loss.
        out.append(QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    }
    return out;
}

// A refused text returns false and emits nothing. After an accepted one both signals go out,
// whether or not the index moved.
bool WalletFlows::paste(const QString& text)
{
    if (!m_table->paste(text)) {
        return false;
    }
    emit wordItemsChanged();
    emit currentWordIndexChanged();
    return true;
}

void WalletFlows::setSkipState()
{
    note("skipForNow", QStringLiteral("=SkipForNowStateSkipped"));
    if (assign(m_skipForNow, true)) {
        emit skipForNowChanged();
    }
}

void WalletFlows::resetSkipState()
{
    if (assign(m_skipForNow, false)) {
        emit skipForNowChanged();
    }
}

void WalletFlows::setLaunchPageDeleteWallet()
{
    note("launchPageDeleteWallet", QStringLiteral("=LaunchPageDeleteWalletStateDelete"));
    if (assign(m_deleteWallet, true)) {
        emit launchPageDeleteWalletChanged();
    }
}

void WalletFlows::resetLaunchPageDeleteWallet()
{
    note("launchPageDeleteWallet", QStringLiteral("=LaunchPageDeleteWalletStateEmpty"));
    if (assign(m_deleteWallet, false)) {
        emit launchPageDeleteWalletChanged();
    }
}

// The reply is stored as it came and not compared, so a repeated result is signalled too. It stays
// until reset.
void WalletFlows::processRegisterAmpResult(const proto::From_RegisterAmp& result)
{
    note("walletFlows", QStringLiteral(".processRegisterAmpResult"));
    m_registerAmp = result;
    emit registerAmpResultChanged();
}

// This and the two methods below keep no state: the request exists only as a signal, so an object
// that connects later does not learn of it.
void WalletFlows::cleanupConnectionStates()
{
    note("walletFlows", QStringLiteral(".cleanupConnectionStates"));
    emit connectionStatesCleaned();
}

void WalletFlows::setImportWalletBiometricPrompt()
{
    note("walletFlows", QStringLiteral(".setImportWalletBiometricPrompt"));
    emit importWalletBiometricPromptRequested();
}

void WalletFlows::walletBiometricSkip()
{
    note("walletFlows", QStringLiteral(".walletBiometricSkip"));
    emit walletBiometricSkipRequested();
}

// Forgets what belonged to the wallet: phrase, quiz, the skip and delete choices, and the
// registration result.
void WalletFlows::reset()
{
    clearMnemonic();
    setQuiz(std::nullopt);
    resetSkipState();
    if (assign(m_deleteWallet, false)) {
        emit launchPageDeleteWalletChanged();
    }
    // The AMP ID belonged to the wallet that is gone.
    if (m_registerAmp) {
        m_registerAmp.reset();
        emit registerAmpResultChanged();
    }
}

Jade* Jade::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Jade>();
}

QStringList Jade::portNames() const
{
    QStringList out;
    for (const auto& port : m_ports) {
        out.append(qtext(port.port()));
    }
    return out;
}

QList<JadePortView> Jade::deviceList() const
{
    QList<JadePortView> out;
    for (const auto& port : m_ports) {
        out.append({.jadeId = qtext(port.jade_id()), .port = qtext(port.port())});
    }
    return out;
}

QString Jade::guideUrl()
{
    return QStringLiteral("https://help.blockstream.com/hc/en-us/categories/900000061906-Blockstream-Jade");
}

QString Jade::shopUrl()
{
    return QStringLiteral("https://store.blockstream.com/products/blockstream-jade-hardware-wallet");
}

void Jade::setPorts(const proto::From_JadePorts& ports)
{
    m_ports.assign(ports.ports().begin(), ports.ports().end());
    // An empty list means that a report came and named no device. Devices::Empty is different:
    // reset sets it, and it lasts until the next report.
    m_devices = m_ports.empty() ? Devices::Unavailable : Devices::Available;
    note("jadeDevice", QStringLiteral("=JadeDevicesState") + enumKey(m_devices));
    emit devicesChanged();
}

// Signals even when state and error are unchanged, so a second identical failure is noticed.
// setStatus, in contrast, reports only real changes.
void Jade::setLockState(LockState state, const QString& error)
{
    note("jadeLockState", QStringLiteral("=JadeLockState") + enumKey(state));
    m_lockState = state;
    m_lockError = error;
    emit lockStateChanged();
}

// Signals on each call like setLockState, so verifying again with the same result still reaches
// the view.
void Jade::setVerifyAddress(VerifyAddress state, const QString& error)
{
    note("jadeVerifyAddressState", QStringLiteral("=JadeVerifyAddressState") + enumKey(state));
    m_verify = state;
    m_verifyError = error;
    emit verifyAddressChanged();
}

void Jade::setStatus(Status status)
{
    note("jadeStatus", QStringLiteral("=JadeStatus") + enumKey(status));
    if (assign(m_status, status)) {
        emit statusChanged();
    }
}

std::optional<Jade::Status> Jade::statusOf(proto::From_JadeStatus_Status status)
{
    using S = proto::From_JadeStatus;
    switch (status) {
    case S::IDLE:
        return Status::Idle;
    case S::READ_STATUS:
        return Status::ReadStatus;
    case S::AUTH_USER:
        return Status::AuthUser;
    case S::SIGN_TX:
        return Status::SignTx;
    case S::MASTER_BLINDING_KEY:
        return Status::MasterBlindingKey;
    case S::SIGN_SWAP_OUTPUT:
        return Status::SignSwapOutput;
    case S::SIGN_OFFLINE_SWAP:
        return Status::SignOfflineSwap;
    case S::SIGN_SWAP:
        return Status::SignSwap;
    case S::CONNECTING:
        return Status::Connecting;
    case S::SIGN_MESSAGE:
        return Status::SignMessage;
    }
    // Reached for a value outside the cases above. The caller gets no status and has to decide
    // what to keep.
    return std::nullopt;
}

void Jade::setOnboardingRegistration(Registration state)
{
    note("jadeOnboardingRegistration", QStringLiteral("=JadeOnboardingRegistrationState") + enumKey(state));
    if (assign(m_registration, state)) {
        emit onboardingRegistrationChanged();
        // The registration is one of the two inputs of registerEnabled, so it is worked out again
        // here; the other input arrives through followLogin.
        updateRegisterEnabled();
    }
}

// Keeps a pointer to the login without owning it, so the login must live as long as this object
// uses it. The value is computed at once, because the signal only tells of later changes.
void Jade::followLogin(const Login& login)
{
    m_login = &login;
    connect(&login, &Login::serverLoginChanged, this, &Jade::updateRegisterEnabled);
    updateRegisterEnabled();
}

void Jade::updateRegisterEnabled()
{
    // REGISTER starts a login: not while a registration or another login runs or holds.
    const Login::ServerLogin login = m_login != nullptr ? m_login->serverLogin() : Login::ServerLogin::Empty;
    // Logout counts as free, just like Empty. With the registration Idle and the login at Logout
    // the result is true; other login states, Error among them, give false.
    const bool enabled = m_registration == Registration::Idle &&
        (login == Login::ServerLogin::Empty || login == Login::ServerLogin::Logout);
    if (assign(m_registerEnabled, enabled)) {
        emit registerEnabledChanged();
    }
}

void Jade::setBluetoothPermission(BluetoothPermission state)
{
    note("jadeBluetoothPermissionState", QStringLiteral("=JadeBluetoothPermissionState") + enumKey(state));
    if (assign(m_permission, state)) {
        emit bluetoothPermissionChanged();
    }
}

// Picks the first port whose id contains "jade" in upper or lower case: of "Printer", "JADE-1" and
// "jade-2" it returns the second. The port is returned as a copy, so it does not depend on the
// list afterwards.
std::optional<proto::From_JadePorts_Port> Jade::phonePort(const std::vector<proto::From_JadePorts_Port>& ports)
{
    for (const auto& port : ports) {
        if (qtext(port.jade_id()).contains(QStringLiteral("jade"), Qt::CaseInsensitive)) {
            return port;
        }
    }
    return std::nullopt;
}

// Holds one entry or none, whereas deviceList gives all the ports.
QList<JadePortView> Jade::phoneDeviceList() const
{
    const auto port = phonePort(m_ports);
    if (!port) {
        return {};
    }
    return {{.jadeId = qtext(port->jade_id()), .port = qtext(port->port())}};
}

void Jade::setSelectedDevice(const QString& jadeId)
{
    note("jadeSelectedDevice", QLatin1Char('=') + jadeId);
    if (assign(m_selected, jadeId)) {
        emit selectedDeviceChanged();
    }
}

// Maps a device status to the panel that guides the user. The four transaction and swap signings
// share one panel, while signing a message has its own.
Jade::InfoPanel Jade::infoPanelOf(Status status)
{
    switch (status) {
    case Status::SignMessage:
        return InfoPanel::SignToContinue;
    case Status::Connecting:
        return InfoPanel::Connecting;
    case Status::SignTx:
    case Status::SignSwap:
    case Status::SignSwapOutput:
    case Status::SignOfflineSwap:
        return InfoPanel::Sign;
    case Status::MasterBlindingKey:
        return InfoPanel::MasterBlindingKey;
    case Status::AuthUser:
        return InfoPanel::EnterPin;
    // These two show no panel. They are named instead of covered by a default, so the compiler can
    // warn when a new status is not handled.
    case Status::Idle:
    case Status::ReadStatus:
        break;
    }
    return InfoPanel::None;
}

// The followed login is kept: only the device state is cleared, and registerEnabled is worked out
// again if the registration changes.
void Jade::reset()
{
    m_ports.clear();
    m_devices = Devices::Empty;
    emit devicesChanged();
    setLockState(LockState::Empty);
    setVerifyAddress(VerifyAddress::Empty);
    setStatus(Status::Idle);
    setOnboardingRegistration(Registration::Idle);
    setBluetoothPermission(BluetoothPermission::Empty);
    setSelectedDevice({});
}

Amp* Amp::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Amp>();
}

void Amp::setSecurities(const QStringList& stokr, const QStringList& rozi)
{
    // Joining the lists costs time and is wanted only for the journal, so it is skipped when none
    // is kept.
    if (journaling()) {
        note("stokrSecurities", QLatin1Char('=') + stokr.join(QLatin1Char(',')));
        note("roziSecurities", QLatin1Char('=') + rozi.join(QLatin1Char(',')));
    }
    // With | both lists are stored even if the first one changed, and one signal covers both.
    if (assign(m_stokr, stokr) | assign(m_rozi, rozi)) {
        emit securitiesChanged();
    }
}

// Shares gaidChanged with setRoziGaid, so a handler cannot tell from the signal which of the two
// changed.
void Amp::setStokrGaid(GaidState state)
{
    note("stokrGaid", QStringLiteral("=StokrGaidState") + enumKey(state));
    if (assign(m_stokrGaid, state)) {
        emit gaidChanged();
    }
}

void Amp::setRoziGaid(GaidState state)
{
    note("roziGaid", QStringLiteral("=RoziGaidState") + enumKey(state));
    if (assign(m_roziGaid, state)) {
        emit gaidChanged();
    }
}

// The tokens share securitiesChanged with the lists of setSecurities, so replacing both kinds can
// signal twice.
void Amp::setSecurityTokens(const QStringList& stokr, const QStringList& rozi)
{
    if (assign(m_stokrTokens, stokr) | assign(m_roziTokens, rozi)) {
        emit securitiesChanged();
    }
}

// Adds to the lists without looking for duplicates, so callers must pass only new entries.
// Securities and tokens are handled one after the other, each with its own signal, and empty input
// does nothing.
void Amp::appendSecurities(const QStringList& stokr, const QStringList& stokrTokens, const QStringList& rozi,
                           const QStringList& roziTokens)
{
    if (!stokr.isEmpty() || !rozi.isEmpty()) {
        m_stokr.append(stokr);
        m_rozi.append(rozi);
        if (journaling()) {
            // The journal gets the whole list after the addition, not just the new part: "a"
            // followed by "b" is noted as "=a,b".
            note("stokrSecurities", QLatin1Char('=') + m_stokr.join(QLatin1Char(',')));
            note("roziSecurities", QLatin1Char('=') + m_rozi.join(QLatin1Char(',')));
        }
        emit securitiesChanged();
    }
    if (!stokrTokens.isEmpty() || !roziTokens.isEmpty()) {
        m_stokrTokens.append(stokrTokens);
        m_roziTokens.append(roziTokens);
        emit securitiesChanged();
    }
}

void Amp::setRoziLogin(RoziLogin state, const QString& requestId)
{
    note("roziLogin", QStringLiteral("=RoziLoginState") + enumKey(state));
    // The request id is kept only in the Login state and is emptied in the others, so an old id
    // cannot outlast its request. A new id in the same state still signals.
    if (assign(m_roziLogin, state) | assign(m_roziRequestId, state == RoziLogin::Login ? requestId : QString{})) {
        emit roziLoginChanged();
    }
}

// An empty text means that there is no failure, which is how reset clears it.
void Amp::setRoziRegisterFailed(const QString& text)
{
    note("roziRegisterFailed", QLatin1Char('=') + text);
    if (assign(m_roziRegisterFailed, text)) {
        emit roziRegisterFailedChanged();
    }
}

void Amp::reset()
{
    setSecurities({}, {});
    setSecurityTokens({}, {});
    setStokrGaid(GaidState::Empty);
    setRoziGaid(GaidState::Empty);
    // The starting state here is Loading rather than an empty one; the change also drops the
    // request id.
    setRoziLogin(RoziLogin::Loading);
    setRoziRegisterFailed({});
}

}  // namespace corvanta::app
