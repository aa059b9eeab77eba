#pragma once
// The settings record: every user setting the program keeps between runs, read from
// the store key by key with the defaults of absent keys and the fallbacks of
// unreadable ones, and written back as one save pass.

#include "app/security/settings_store.h"

#include <QByteArray>
#include <QString>

#include <compare>
#include <map>
#include <optional>

namespace corvanta::app::security {

/// Which server set the client uses.
enum class SettingsNetworkType { blockstream, corvanta, personal, corvantaChina };

/// The member's name ("blockstream", "corvanta", "personal", "corvantaChina").
[[nodiscard]] QString networkTypeName(SettingsNetworkType type);
/// The member named `text`, exactly, or none.
[[nodiscard]] std::optional<SettingsNetworkType> networkTypeFromName(const QString& text);

/// The PIN-protected wallet data. Not secret by itself: the PIN server holds the key.
struct PinData {
    QString salt;
    QString encryptedData;
    QString pinIdentifier;
    QString hmac;

    /// Salt, encrypted data and identifier all set; the HMAC may be empty.
    [[nodiscard]] bool whole() const { return !salt.isEmpty() && !encryptedData.isEmpty() && !pinIdentifier.isEmpty(); }
    friend bool operator==(const PinData&, const PinData&) = default;
};

/// A network choice: `empty` carries no pending change, `apply` one to make effective.
struct NetworkSettingsModel {
    enum class Kind { empty, apply };
    Kind kind = Kind::empty;
    std::optional<SettingsNetworkType> type;
    std::optional<int> env;
    std::optional<QString> host;
    std::optional<int> port;
    std::optional<bool> useTls;

    friend bool operator==(const NetworkSettingsModel&, const NetworkSettingsModel&) = default;
};

/// A SOCKS5 proxy as the page stored it; either part may be missing.
struct ProxySettings {
    std::optional<QString> host;
    std::optional<int> port;
    friend bool operator==(const ProxySettings&, const ProxySettings&) = default;
};

struct DesktopWindowGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool maximized = false;
    std::optional<QString> displayId;
    friend bool operator==(const DesktopWindowGeometry&, const DesktopWindowGeometry&) = default;
};

struct CorvantaSettings {
    /// The stored mnemonic as the mnemonic storage sealed it; empty when none.
    QByteArray mnemonicEncrypted;
    QString jadeId;
    bool licenseAccepted = false;
    /// The local endpoint server may run (on by default: the program's "localEndpoint"
    /// flag is the opt-in, and every local program is asked about before it may act).
    bool enableEndpoint = true;
    bool useBiometricProtection = false;
    int env = 0;
    QString phoneKey;
    QString phoneNumber;
    bool usePinProtection = false;
    std::optional<PinData> pinData;  ///< only whole data is ever held
    SettingsNetworkType networkType = SettingsNetworkType::corvanta;
    QString networkHost;
    int networkPort = 0;
    bool networkUseTls = false;
    qint64 knownNewReleaseBuild = 0;
    bool showAmpOnboarding = false;
    std::optional<NetworkSettingsModel> networkSettingsModel;
    bool hideTxChainingPrompt = false;
    std::optional<ProxySettings> proxySettings;
    bool useProxy = false;
    std::optional<QString> defaultCurrency;
    std::optional<bool> stokrFirstRun;  ///< none: no STOKR notice state stored
    std::optional<DesktopWindowGeometry> desktopWindowGeometry;
    std::map<QString, bool> autosignDomains;  ///< only true entries

    friend bool operator==(const CorvantaSettings&, const CorvantaSettings&) = default;
};

/// What reading the store found besides the record.
struct SettingsRead {
    CorvantaSettings settings;
    /// "mnemonic_encrypted" held something that is no base64: it reads as absent and
    /// start-up takes the reset path.
    bool mnemonicUnreadable = false;
};

/// What the build needs beyond the store.
struct SettingsReadContext {
    /// The view exists and the language is "zh": the default server set is regional.
    bool chineseLocale = false;
};

/// Reads every key; never fails (unreadable values fall back and are logged).
[[nodiscard]] SettingsRead readSettings(const SettingsStore& store, const SettingsReadContext& context = {});

/// The save pass of a record: every key, in the store's order.
[[nodiscard]] SettingsPass settingsPass(const CorvantaSettings& settings);

/// Commits the record's pass; a failure is logged as "The settings round failed"
/// and returned. The store then holds the previous record whole.
base::Result<void> saveSettings(SettingsStore& store, const CorvantaSettings& settings);

// Record changes that touch several fields at once: each is one save pass.

/// PIN data stored and PIN protection on, biometrics off; none when `data` is not whole.
[[nodiscard]] std::optional<CorvantaSettings> withPinProtection(const CorvantaSettings& settings, const PinData& data);
/// The mnemonic sealed again, PIN protection off and the PIN data gone, in one change.
[[nodiscard]] CorvantaSettings withoutPinProtection(const CorvantaSettings& settings, const QByteArray& sealed);
/// Biometrics on, PIN protection off; the PIN data stays.
[[nodiscard]] CorvantaSettings withBiometricProtection(const CorvantaSettings& settings);
/// `replacement` whole, except the PIN fields, which keep their current values.
[[nodiscard]] CorvantaSettings withSettings(const CorvantaSettings& settings, const CorvantaSettings& replacement);
/// Auto-sign on (the domain maps to true) or off (the domain is removed).
[[nodiscard]] CorvantaSettings withAutosign(const CorvantaSettings& settings, const QString& domain, bool on);
/// Defaults everywhere except the environment and the window placement.
[[nodiscard]] CorvantaSettings deletedSettings(const CorvantaSettings& settings);

// JSON forms of the structured keys (also used by the network settings rules).
[[nodiscard]] QString networkSettingsModelJson(const NetworkSettingsModel& model);
/// Errors (invalid_input): not JSON, not an object, an unknown "runtimeType"
/// ("Invalid union type \"x\"!"), an unknown network type or a field of the wrong type.
[[nodiscard]] base::Result<NetworkSettingsModel> networkSettingsModelFromJson(const QString& text);

}  // namespace corvanta::app::security
