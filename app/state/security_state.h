#pragma once
// Login, PIN, wallet flows, Jade and AMP securities: the app, settings and security
// state as the dispatcher fills it.

#include "app/messages/message_glue.h"
#include "app/state/configuration.h"
#include "app/state/family.h"

#include "base/secret.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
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
    void setServerLogin(ServerLogin state);
    void setServerLoginError(LoginError kind, const QString& message);

    [[nodiscard]] LoginRequest loginState() const { return m_loginState; }
    /// The Jade of the requested login; empty for a mnemonic login.
    [[nodiscard]] const QString& loginJadeId() const { return m_loginJadeId; }
    void setLoginState(LoginRequest state, const QString& jadeId = {});

    [[nodiscard]] FirstLaunch firstLaunch() const { return m_firstLaunch; }
    void setFirstLaunch(FirstLaunch state);

    [[nodiscard]] bool hasDescriptors() const { return !m_native.empty() || !m_nested.empty(); }
    /// Takes the descriptors into wiping buffers.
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
/// `text` is empty while `shown` is false; hiding or destroying the element overwrites
/// the copy it held. (QML may keep copies of its own in bindings: a view binds `text`
/// to the one control that shows it, nothing else.)
class SecretText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    enum class Source { NativeSegwitDescriptor, NestedSegwitDescriptor };
    Q_ENUM(Source)

    explicit SecretText(QObject* parent = nullptr);
    ~SecretText() override;

    [[nodiscard]] Source source() const { return m_source; }
    void setSource(Source source);
    [[nodiscard]] bool shown() const { return m_shown; }
    void setShown(bool shown);
    [[nodiscard]] const QString& text() const { return m_text; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void shownChanged();
    void textChanged();

private:
    void refresh();
    void wipe();
    bool assignSource(Source source);
    Source m_source = Source::NativeSegwitDescriptor;
    bool m_shown = false;
    bool m_complete = false;
    QString m_text;
    QMetaObject::Connection m_watch;
};

/// PIN results: the encrypted wallet data of a PIN set-up ("pinHelper") and the
/// answer to a PIN unlock ("pinProtectionHelper"). The decrypted mnemonic never comes
/// here: the wallet keeps it in its wiping buffer.
///
/// Grows with the PIN Parts: the PIN entry, set-up steps and the blockade.
class Pin : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PinDataState pinDataState READ pinDataState NOTIFY pinDataChanged)
    Q_PROPERTY(QString pinDataError READ pinDataError NOTIFY pinDataChanged)
    Q_PROPERTY(DecryptResult decryptResult READ decryptResult NOTIFY decryptResultChanged)
    Q_PROPERTY(QString decryptError READ decryptError NOTIFY decryptResultChanged)

public:
    enum class PinDataState { Empty, Data, Error };
    Q_ENUM(PinDataState)
    /// The PIN unlock's answer, by kind.
    enum class DecryptResult { None, Success, WrongPin, NetworkError, InvalidData };
    Q_ENUM(DecryptResult)

    using Family::Family;
    static Pin* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] PinDataState pinDataState() const { return m_pinDataState; }
    [[nodiscard]] const QString& pinDataError() const { return m_pinDataError; }
    /// The encrypted data while the state is Data (not secret: the PIN server holds the key).
    [[nodiscard]] const std::optional<PinData>& pinData() const { return m_pinData; }
    void setPinData(const PinData& data);
    void setPinDataError(const QString& error);

    [[nodiscard]] DecryptResult decryptResult() const { return m_decryptResult; }
    [[nodiscard]] const QString& decryptError() const { return m_decryptError; }
    void setDecryptResult(DecryptResult result, const QString& error = {});

    void reset() override;

signals:
    void pinDataChanged();
    void decryptResultChanged();

private:
    PinDataState m_pinDataState = PinDataState::Empty;
    QString m_pinDataError;
    std::optional<PinData> m_pinData;
    DecryptResult m_decryptResult = DecryptResult::None;
    QString m_decryptError;
};

/// The wallet life-cycle flows' entry points ("walletFlows"). Each call is a request
/// the flows answer; until they arrive the requests are only signalled.
///
/// Grows with the wallet life-cycle flows: create, import, back up, protect, unlock.
class WalletFlows : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Family::Family;
    static WalletFlows* create(QQmlEngine*, QJSEngine*);

    /// Log in with the stored Jade.
    void login(const QString& jadeId);
    /// Unlock the stored wallet (PIN or key store).
    void unlockWallet();
    void processRegisterAmpResult(const proto::From_RegisterAmp& result);
    [[nodiscard]] const std::optional<proto::From_RegisterAmp>& registerAmpResult() const { return m_registerAmp; }
    /// After a logout: the connection states of the wallet start again.
    void cleanupConnectionStates();
    /// Store the wallet's recovery phrase as imported (no biometric protection), then
    /// log in. Whoever answers does so before this call returns.
    void setImportWalletBiometricPrompt();
    /// Register the wallet without biometric protection. Answered before it returns.
    void walletBiometricSkip();
    void reset() override { m_registerAmp.reset(); }

signals:
    void loginRequested(const QString& jadeId);
    void unlockRequested();
    void registerAmpResultChanged();
    void connectionStatesCleaned();
    void importWalletBiometricPromptRequested();
    void walletBiometricSkipRequested();

private:
    std::optional<proto::From_RegisterAmp> m_registerAmp;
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
    Q_PROPERTY(LockState lockState READ lockState NOTIFY lockStateChanged)
    Q_PROPERTY(QString lockError READ lockError NOTIFY lockStateChanged)
    Q_PROPERTY(VerifyAddress verifyAddress READ verifyAddress NOTIFY verifyAddressChanged)
    Q_PROPERTY(QString verifyAddressError READ verifyAddressError NOTIFY verifyAddressChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(Registration onboardingRegistration READ onboardingRegistration NOTIFY onboardingRegistrationChanged)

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

    using Family::Family;
    static Jade* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] Devices devices() const { return m_devices; }
    [[nodiscard]] const std::vector<proto::From_JadePorts_Port>& ports() const { return m_ports; }
    [[nodiscard]] QStringList portNames() const;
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

    void reset() override;

signals:
    void devicesChanged();
    void lockStateChanged();
    void verifyAddressChanged();
    void statusChanged();
    void onboardingRegistrationChanged();

private:
    Devices m_devices = Devices::Empty;
    std::vector<proto::From_JadePorts_Port> m_ports;
    LockState m_lockState = LockState::Empty;
    QString m_lockError;
    VerifyAddress m_verify = VerifyAddress::Empty;
    QString m_verifyError;
    Status m_status = Status::Idle;
    Registration m_registration = Registration::Idle;
};

/// AMP securities: the STOKR and ROZi asset ids ("stokrSecurities", "roziSecurities")
/// and whether the wallet's AMP ID is registered for them ("stokrGaid", "roziGaid").
///
/// Grows with the AMP registration Parts: the STOKR and ROZi flows.
class Amp : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList stokrSecurities READ stokrSecurities NOTIFY securitiesChanged)
    Q_PROPERTY(QStringList roziSecurities READ roziSecurities NOTIFY securitiesChanged)
    Q_PROPERTY(GaidState stokrGaid READ stokrGaid NOTIFY gaidChanged)
    Q_PROPERTY(GaidState roziGaid READ roziGaid NOTIFY gaidChanged)

public:
    enum class GaidState { Empty, Registered, Unregistered };
    Q_ENUM(GaidState)

    using Family::Family;
    static Amp* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QStringList& stokrSecurities() const { return m_stokr; }
    [[nodiscard]] const QStringList& roziSecurities() const { return m_rozi; }
    void setSecurities(const QStringList& stokr, const QStringList& rozi);

    [[nodiscard]] GaidState stokrGaid() const { return m_stokrGaid; }
    [[nodiscard]] GaidState roziGaid() const { return m_roziGaid; }
    void setStokrGaid(GaidState state);
    void setRoziGaid(GaidState state);

    void reset() override;

signals:
    void securitiesChanged();
    void gaidChanged();

private:
    QStringList m_stokr;
    QStringList m_rozi;
    GaidState m_stokrGaid = GaidState::Empty;
    GaidState m_roziGaid = GaidState::Empty;
};

}  // namespace corvanta::app
