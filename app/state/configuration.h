#pragma once
// The user's settings over the key-value store. Only the keys that the program's
// core reads live here so far; every setter saves its key at once.

#include "app/state/family.h"

#include <QSettings>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// The stored choice of trading-server network settings.
enum class NetworkType { blockstream, corvanta, personal, corvantaChina };

/// The stored PIN-protected wallet data (not secret by itself: the PIN server holds
/// the key).
struct PinData {
    QString salt;
    QString encryptedData;
    QString pinIdentifier;
    std::optional<QString> hmac;
};

/// "configuration": the settings store. Kept for the run; `reset` changes nothing
/// (the store is the user's).
class Configuration : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Network code: 0 Liquid, 4 local Liquid, 5 Liquid Testnet, 6 local Testnet.
    Q_PROPERTY(int env READ env NOTIFY envChanged)

public:
    using Family::Family;
    static Configuration* create(QQmlEngine*, QJSEngine*);

    /// Uses `store` for every later read and write (start-up opens it once). Without
    /// a store the settings live in memory for the run.
    void open(std::unique_ptr<QSettings> store);

    [[nodiscard]] QString jadeId() const { return text(QStringLiteral("jade_id")); }
    void setJadeId(const QString& id) { put(QStringLiteral("jade_id"), id); }

    /// Whether a stored (encrypted) mnemonic exists; its bytes stay with the mnemonic
    /// storage.
    [[nodiscard]] bool hasMnemonicEncrypted() const
    {
        return !text(QStringLiteral("mnemonic_encrypted")).isEmpty();
    }
    [[nodiscard]] bool pinProtection() const { return flag(QStringLiteral("pinProtectionField"), false); }
    [[nodiscard]] bool biometricProtection() const
    {
        return flag(QStringLiteral("biometric_protection"), false);
    }
    /// The PIN data when salt, encrypted data and identifier are all stored.
    [[nodiscard]] std::optional<PinData> pinData() const;
    void setPinData(const PinData& data);

    [[nodiscard]] bool showAmpOnboarding() const
    {
        return flag(QStringLiteral("show_amp_onboarding"), false);
    }
    void setShowAmpOnboarding(bool on) { put(QStringLiteral("show_amp_onboarding"), on); }

    /// Network code: 0 Liquid, 4 local Liquid, 5 Liquid Testnet, 6 local Testnet.
    [[nodiscard]] int env() const;
    void setEnv(int env) { put(QStringLiteral("env"), env); }
    /// The chosen fiat currency ("defaultCurrency"); empty while none was chosen.
    [[nodiscard]] QString defaultCurrency() const { return text(QStringLiteral("defaultCurrency")); }
    void setDefaultCurrency(const QString& code) { put(QStringLiteral("defaultCurrency"), code); }

    /// "settingsNetworkTypeFieldNew"; default corvanta (corvantaChina for the "zh" locale).
    [[nodiscard]] NetworkType networkType() const;
    [[nodiscard]] QString networkHost() const { return text(QStringLiteral("settingsHostFieldNew")); }
    /// The stored port as read (may lie outside the port range; the sender checks).
    [[nodiscard]] qint64 networkPort() const { return read(QStringLiteral("settingsPortFieldNew")).toLongLong(); }
    [[nodiscard]] bool networkUseTls() const { return flag(QStringLiteral("settingsUseTLSFieldNew"), false); }
    void setNetwork(NetworkType type, const QString& host, qint64 port, bool useTls);

    [[nodiscard]] bool enableEndpoint() const { return flag(QStringLiteral("enable_endpoint"), true); }

    /// JSON text of the stored desktop window geometry, if any.
    [[nodiscard]] std::optional<QString> desktopWindowGeometryText() const;
    /// Stores the text, or removes the key for none.
    void setDesktopWindowGeometryText(const std::optional<QString>& json);

    void reset() override {}

signals:
    void envChanged();
    /// Any stored value changed.
    void changed();

private:
    [[nodiscard]] QVariant read(const QString& key) const;
    [[nodiscard]] QString text(const QString& key) const { return read(key).toString(); }
    [[nodiscard]] bool flag(const QString& key, bool fallback) const;
    void put(const QString& key, const QVariant& value);
    void remove(const QString& key);

    std::unique_ptr<QSettings> m_store;
    QVariantMap m_memory;
};

}  // namespace corvanta::app
