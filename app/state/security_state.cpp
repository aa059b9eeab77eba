#include "app/state/security_state.h"

#include "app/state/app_state.h"

#include <QMetaEnum>

#include <openssl/crypto.h>

namespace corvanta::app {

namespace {

template <typename E>
QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

}  // namespace

Login* Login::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Login>();
}

void Login::setServerLogin(ServerLogin state)
{
    note("serverLogin", QStringLiteral("=ServerLoginState") + keyOf(state));
    const bool changed = assign(m_serverLogin, state) | assign(m_serverLoginError, LoginError::None) |
                         assign(m_serverLoginMessage, QString{});
    if (changed) {
        emit serverLoginChanged();
    }
}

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
    note("loginState", QStringLiteral("=LoginState") + keyOf(state));
    if (assign(m_loginState, state) | assign(m_loginJadeId, jadeId)) {
        emit loginStateChanged();
    }
}

void Login::setFirstLaunch(FirstLaunch state)
{
    note("firstLaunchState", QStringLiteral("=FirstLaunchStateType") + keyOf(state));
    if (assign(m_firstLaunch, state)) {
        emit firstLaunchChanged();
    }
}

void Login::setDescriptors(base::SecretBytes native, base::SecretBytes nested)
{
    note("walletDescriptors", QStringLiteral(".setDescriptors"));
    m_native = std::move(native);
    m_nested = std::move(nested);
    emit descriptorsChanged();
}

void Login::reset()
{
    setServerLogin(ServerLogin::Empty);
    setLoginState(LoginRequest::Empty);
    setFirstLaunch(FirstLaunch::Empty);
    if (hasDescriptors()) {
        setDescriptors({}, {});
    }
}

SecretText::SecretText(QObject* parent) : QObject{parent} {}

SecretText::~SecretText()
{
    wipe();
}

void SecretText::setSource(Source source)
{
    if (assignSource(source)) {
        refresh();
        emit sourceChanged();
    }
}

bool SecretText::assignSource(Source source)
{
    if (source == m_source) {
        return false;
    }
    m_source = source;
    return true;
}

void SecretText::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    refresh();
    emit shownChanged();
}

void SecretText::componentComplete()
{
    m_complete = true;
    if (AppState* state = AppState::current()) {
        m_watch = connect(&state->login(), &Login::descriptorsChanged, this, &SecretText::refresh);
    }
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
    OPENSSL_cleanse(data, static_cast<std::size_t>(m_text.size()) * sizeof(QChar));
    m_text.clear();
}

void SecretText::refresh()
{
    wipe();
    AppState* state = AppState::current();
    if (m_complete && m_shown && state != nullptr) {
        const Login::Descriptor which = m_source == Source::NativeSegwitDescriptor ? Login::Descriptor::NativeSegwit
                                                                                   : Login::Descriptor::NestedSegwit;
        const std::string_view bytes = state->login().descriptor(which).view();
        m_text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    emit textChanged();
}

Pin* Pin::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Pin>();
}

void Pin::setPinData(const PinData& data)
{
    note("pinHelper", QStringLiteral(".onPinData"));
    m_pinDataState = PinDataState::Data;
    m_pinDataError.clear();
    m_pinData = data;
    emit pinDataChanged();
}

void Pin::setPinDataError(const QString& error)
{
    note("pinHelper", QStringLiteral(".onPinData"));
    m_pinDataState = PinDataState::Error;
    m_pinDataError = error;
    m_pinData.reset();
    emit pinDataChanged();
}

void Pin::setDecryptResult(DecryptResult result, const QString& error)
{
    note("pinProtectionHelper", QStringLiteral(".onPinDecrypted"));
    m_decryptResult = result;
    m_decryptError = error;
    emit decryptResultChanged();
}

void Pin::reset()
{
    m_pinDataState = PinDataState::Empty;
    m_pinDataError.clear();
    m_pinData.reset();
    m_decryptResult = DecryptResult::None;
    m_decryptError.clear();
    emit pinDataChanged();
    emit decryptResultChanged();
}

WalletFlows* WalletFlows::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<WalletFlows>();
}

void WalletFlows::login(const QString& jadeId)
{
    note("walletFlows", QStringLiteral(".login"));
    emit loginRequested(jadeId);
}

void WalletFlows::unlockWallet()
{
    note("walletFlows", QStringLiteral(".unlockWallet"));
    emit unlockRequested();
}

void WalletFlows::processRegisterAmpResult(const proto::From_RegisterAmp& result)
{
    note("walletFlows", QStringLiteral(".processRegisterAmpResult"));
    m_registerAmp = result;
    emit registerAmpResultChanged();
}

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

void Jade::setPorts(const proto::From_JadePorts& ports)
{
    m_ports.assign(ports.ports().begin(), ports.ports().end());
    m_devices = m_ports.empty() ? Devices::Unavailable : Devices::Available;
    note("jadeDevice", QStringLiteral("=JadeDevicesState") + keyOf(m_devices));
    emit devicesChanged();
}

void Jade::setLockState(LockState state, const QString& error)
{
    note("jadeLockState", QStringLiteral("=JadeLockState") + keyOf(state));
    m_lockState = state;
    m_lockError = error;
    emit lockStateChanged();
}

void Jade::setVerifyAddress(VerifyAddress state, const QString& error)
{
    note("jadeVerifyAddressState", QStringLiteral("=JadeVerifyAddressState") + keyOf(state));
    m_verify = state;
    m_verifyError = error;
    emit verifyAddressChanged();
}

void Jade::setStatus(Status status)
{
    note("jadeStatus", QStringLiteral("=JadeStatus") + keyOf(status));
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
    return std::nullopt;
}

void Jade::setOnboardingRegistration(Registration state)
{
    note("jadeOnboardingRegistration", QStringLiteral("=JadeOnboardingRegistrationState") + keyOf(state));
    if (assign(m_registration, state)) {
        emit onboardingRegistrationChanged();
    }
}

void Jade::reset()
{
    m_ports.clear();
    m_devices = Devices::Empty;
    emit devicesChanged();
    setLockState(LockState::Empty);
    setVerifyAddress(VerifyAddress::Empty);
    setStatus(Status::Idle);
    setOnboardingRegistration(Registration::Idle);
}

Amp* Amp::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Amp>();
}

void Amp::setSecurities(const QStringList& stokr, const QStringList& rozi)
{
    note("stokrSecurities", QLatin1Char('=') + stokr.join(QLatin1Char(',')));
    note("roziSecurities", QLatin1Char('=') + rozi.join(QLatin1Char(',')));
    if (assign(m_stokr, stokr) | assign(m_rozi, rozi)) {
        emit securitiesChanged();
    }
}

void Amp::setStokrGaid(GaidState state)
{
    note("stokrGaid", QStringLiteral("=StokrGaidState") + keyOf(state));
    if (assign(m_stokrGaid, state)) {
        emit gaidChanged();
    }
}

void Amp::setRoziGaid(GaidState state)
{
    note("roziGaid", QStringLiteral("=RoziGaidState") + keyOf(state));
    if (assign(m_roziGaid, state)) {
        emit gaidChanged();
    }
}

void Amp::reset()
{
    setSecurities({}, {});
    setStokrGaid(GaidState::Empty);
    setRoziGaid(GaidState::Empty);
}

}  // namespace corvanta::app
