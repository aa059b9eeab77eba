#pragma once
// The user's settings: one record (`security::CorvantaSettings`) read from the
// key-value store when it is opened, and written back whole, as one save pass, after
// every change. Nothing else writes the store's settings keys.

#include "app/security/settings_record.h"
#include "app/security/settings_store.h"
#include "app/state/family.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QSettings;
class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

using CorvantaSettings = security::CorvantaSettings;
using NetworkType = security::SettingsNetworkType;
using PinData = security::PinData;
using ProxySettings = security::ProxySettings;
using NetworkSettingsModel = security::NetworkSettingsModel;

/// "configuration": the settings record and its only writer. Kept for the run; `reset`
/// changes nothing (the settings are the user's).
///
/// Every change replaces the record and commits one save pass at once; a pass the store
/// refuses leaves the store with the previous record whole, keeps the new record in
/// memory (the next change writes every key again) and is logged ("The settings round
/// failed"). Until `open` the record lives in an in-memory store.
class Configuration : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Network code: 0 Liquid, 4 local Liquid, 5 Liquid Testnet, 6 local Testnet.
    Q_PROPERTY(int env READ env NOTIFY envChanged)
    Q_PROPERTY(bool isTestnet READ isTestnet NOTIFY envChanged)
    Q_PROPERTY(bool usePinProtection READ pinProtection NOTIFY settingsChanged)
    Q_PROPERTY(bool useBiometricProtection READ biometricProtection NOTIFY settingsChanged)
    Q_PROPERTY(bool licenseAccepted READ licenseAccepted NOTIFY settingsChanged)
    Q_PROPERTY(bool enableEndpoint READ enableEndpoint NOTIFY settingsChanged)
    Q_PROPERTY(bool showAmpOnboarding READ showAmpOnboarding NOTIFY settingsChanged)
    /// A Jade id is stored: the wallet is a Jade wallet.
    Q_PROPERTY(bool isJadeWallet READ isJadeWallet NOTIFY settingsChanged)
    /// Only a software wallet can be protected by a PIN.
    Q_PROPERTY(bool isPinAvailable READ isPinAvailable NOTIFY settingsChanged)
    /// Biometric protection is never offered: the key store cannot ask for it.
    Q_PROPERTY(bool isBiometricAvailable READ isBiometricAvailable CONSTANT)
    Q_PROPERTY(QString defaultCurrency READ defaultCurrency NOTIFY settingsChanged)
    Q_PROPERTY(bool useProxy READ useProxy NOTIFY proxyChanged)
    /// The stored proxy host; empty when none.
    Q_PROPERTY(QString proxyHost READ proxyHost NOTIFY proxyChanged)
    /// The stored proxy port as decimal text; empty when none.
    Q_PROPERTY(QString proxyPort READ proxyPortText NOTIFY proxyChanged)
    Q_PROPERTY(int knownNewReleaseBuild READ knownNewReleaseBuildInt NOTIFY settingsChanged)
    Q_PROPERTY(bool stokrFirstRun READ stokrFirstRun NOTIFY settingsChanged)

public:
    explicit Configuration(StateJournal& journal, QObject* parent = nullptr);
    ~Configuration() override;
    static Configuration* create(QQmlEngine*, QJSEngine*);

    /// Reads every key of `store` into the record and writes it back at once (the
    /// first save pass: absent keys get their defaults, unreadable ones their
    /// fallbacks). Start-up opens the store once.
    void open(std::unique_ptr<security::SettingsStore> store, const security::SettingsReadContext& context = {});
    /// The store on a QSettings (the program's own file, or a test's).
    void open(std::unique_ptr<QSettings> settings);

    [[nodiscard]] const CorvantaSettings& settings() const { return m_settings; }
    [[nodiscard]] security::SettingsStore& store() { return *m_store; }
    /// The stored mnemonic was not readable when the store was opened: it counts as
    /// absent, and the client start takes the reset path.
    [[nodiscard]] bool mnemonicUnreadable() const { return m_mnemonicUnreadable; }
    /// Whether the last save pass reached the store.
    [[nodiscard]] bool lastSaveOk() const { return m_lastSaveOk; }
    /// Calls `done` with whether the settings are stored, once every change made so
    /// far is, in a later turn of the event loop; not at all when `context` is gone.
    void whenSaved(QObject* context, std::function<void(bool ok)> done) const;

    // Readers.
    [[nodiscard]] int env() const { return m_settings.env; }
    [[nodiscard]] bool isTestnet() const;
    [[nodiscard]] const QString& jadeId() const { return m_settings.jadeId; }
    [[nodiscard]] bool isJadeWallet() const { return !m_settings.jadeId.isEmpty(); }
    [[nodiscard]] bool isPinAvailable() const { return !isJadeWallet(); }
    [[nodiscard]] static bool isBiometricAvailable() { return false; }
    [[nodiscard]] bool hasMnemonicEncrypted() const { return !m_settings.mnemonicEncrypted.isEmpty(); }
    [[nodiscard]] bool pinProtection() const { return m_settings.usePinProtection; }
    [[nodiscard]] bool biometricProtection() const { return m_settings.useBiometricProtection; }
    [[nodiscard]] bool licenseAccepted() const { return m_settings.licenseAccepted; }
    [[nodiscard]] bool enableEndpoint() const { return m_settings.enableEndpoint; }
    [[nodiscard]] bool showAmpOnboarding() const { return m_settings.showAmpOnboarding; }
    /// The PIN data; only whole data is ever held.
    [[nodiscard]] const std::optional<PinData>& pinData() const { return m_settings.pinData; }
    [[nodiscard]] NetworkType networkType() const { return m_settings.networkType; }
    [[nodiscard]] const QString& networkHost() const { return m_settings.networkHost; }
    [[nodiscard]] int networkPort() const { return m_settings.networkPort; }
    [[nodiscard]] bool networkUseTls() const { return m_settings.networkUseTls; }
    [[nodiscard]] bool useProxy() const { return m_settings.useProxy; }
    [[nodiscard]] QString proxyHost() const;
    [[nodiscard]] QString proxyPortText() const;
    /// The chosen fiat currency; empty while none was chosen.
    [[nodiscard]] QString defaultCurrency() const { return m_settings.defaultCurrency.value_or(QString{}); }
    [[nodiscard]] qint64 knownNewReleaseBuild() const { return m_settings.knownNewReleaseBuild; }
    [[nodiscard]] int knownNewReleaseBuildInt() const { return static_cast<int>(m_settings.knownNewReleaseBuild); }
    [[nodiscard]] bool stokrFirstRun() const { return m_settings.stokrFirstRun.value_or(true); }
    /// JSON text of the stored desktop window geometry, if any.
    [[nodiscard]] std::optional<QString> desktopWindowGeometryText() const;

    // Changes: each replaces the record and commits one save pass.
    void setMnemonicEncrypted(const QByteArray& sealed);
    void setJadeId(const QString& id);
    Q_INVOKABLE void setLicenseAccepted();
    Q_INVOKABLE void setEnableEndpoint(bool on);
    void setUseBiometricProtection(bool on);
    void activateBiometricProtection();
    /// PIN data whole: stored with PIN protection on, biometrics off, and the copy of
    /// the mnemonic sealed without a PIN removed (the PIN data now carries it). False
    /// (nothing changed) for data that is not whole or a pass the store refused.
    bool activatePinProtection(const PinData& data);
    /// The mnemonic sealed again without a PIN, PIN protection off and the PIN data
    /// gone, in one pass. False when the store refused it.
    bool deactivatePinProtection(const QByteArray& sealed);
    void setEnv(int env);
    void setKnownNewReleaseBuild(qint64 build);
    Q_INVOKABLE void setShowAmpOnboarding(bool on = false);
    void setNetworkSettingsModel(const std::optional<NetworkSettingsModel>& model);
    Q_INVOKABLE void setDefaultCurrency(const QString& code);
    Q_INVOKABLE void setUseProxy(bool on);
    void setProxySettings(const std::optional<ProxySettings>& proxy);
    /// The proxy page's fields after an edit.
    Q_INVOKABLE void setProxyFields(const QString& host, const QString& port);
    Q_INVOKABLE void setStokrSettingsModel();
    void setAutosignForDomain(const QString& domain, bool on);
    void setDesktopWindowGeometry(const std::optional<security::DesktopWindowGeometry>& geometry);
    /// Stores the geometry given as its JSON text, or removes it for none (an
    /// unreadable text removes it too).
    void setDesktopWindowGeometryText(const std::optional<QString>& json);
    /// The whole record, except the PIN fields, which keep their current values.
    void setSettings(const CorvantaSettings& settings);
    /// Tests and the network rules' own helper: the effective server set.
    void setNetwork(NetworkType type, const QString& host, int port, bool useTls);
    /// Every setting back to its default except the environment and the window
    /// placement; `done` (in a later turn, while `context` lives) says whether it is stored.
    void deleteConfig(QObject* context = nullptr, std::function<void(bool ok)> done = {});

    void reset() override {}

signals:
    void envChanged();
    /// Any field changed.
    void settingsChanged();
    /// The proxy or its switch changed.
    void proxyChanged();
    /// A store was opened (a new record was read).
    void storeOpened();
    /// A save pass was refused: the store holds the settings before it.
    void saveFailed();

private:
    /// Replaces the record and commits it; false when the store refused the pass.
    bool assignRecord(const CorvantaSettings& next, const QString& change);
    bool save();

    std::unique_ptr<security::SettingsStore> m_store;
    CorvantaSettings m_settings;
    bool m_mnemonicUnreadable = false;
    bool m_lastSaveOk = true;
};

}  // namespace corvanta::app
