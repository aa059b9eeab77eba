#include "app/state/configuration.h"

#include "app/state/app_state.h"

#include <QLocale>

namespace corvanta::app {

Configuration* Configuration::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Configuration>();
}

void Configuration::open(std::unique_ptr<QSettings> store)
{
    m_store = std::move(store);
    emit changed();
    emit envChanged();
}

QVariant Configuration::read(const QString& key) const
{
    return m_store ? m_store->value(key) : m_memory.value(key);
}

bool Configuration::flag(const QString& key, bool fallback) const
{
    const QVariant value = read(key);
    return value.isValid() ? value.toBool() : fallback;
}

void Configuration::put(const QString& key, const QVariant& value)
{
    note("configuration", QLatin1Char('.') + key + QLatin1Char('=') + value.toString());
    if (m_store) {
        m_store->setValue(key, value);
        m_store->sync();
    } else {
        m_memory.insert(key, value);
    }
    emit changed();
    if (key == QLatin1String("env")) {
        emit envChanged();
    }
}

void Configuration::remove(const QString& key)
{
    note("configuration", QLatin1Char('.') + key + QStringLiteral(" removed"));
    if (m_store) {
        m_store->remove(key);
        m_store->sync();
    } else {
        m_memory.remove(key);
    }
    emit changed();
}

std::optional<PinData> Configuration::pinData() const
{
    PinData data{text(QStringLiteral("pinSalt")), text(QStringLiteral("pinEncryptedData")),
                 text(QStringLiteral("pinIdentifierField")), std::nullopt};
    if (data.salt.isEmpty() || data.encryptedData.isEmpty() || data.pinIdentifier.isEmpty()) {
        return std::nullopt;
    }
    if (const QVariant hmac = read(QStringLiteral("pinHmac")); hmac.isValid()) {
        data.hmac = hmac.toString();
    }
    return data;
}

void Configuration::setPinData(const PinData& data)
{
    put(QStringLiteral("pinSalt"), data.salt);
    put(QStringLiteral("pinEncryptedData"), data.encryptedData);
    put(QStringLiteral("pinIdentifierField"), data.pinIdentifier);
    if (data.hmac) {
        put(QStringLiteral("pinHmac"), *data.hmac);
    } else {
        remove(QStringLiteral("pinHmac"));
    }
}

int Configuration::env() const
{
    bool ok = false;
    const int value = read(QStringLiteral("env")).toInt(&ok);
    return ok ? value : 0;
}

namespace {
constexpr const char* NETWORK_TYPE_NAMES[] = {"blockstream", "corvanta", "personal", "corvantaChina"};
}

NetworkType Configuration::networkType() const
{
    const QString stored = text(QStringLiteral("settingsNetworkTypeFieldNew"));
    for (int i = 0; i < 4; ++i) {
        if (stored == QLatin1String(NETWORK_TYPE_NAMES[i])) {
            return static_cast<NetworkType>(i);
        }
    }
    return QLocale{}.name().startsWith(QStringLiteral("zh")) ? NetworkType::corvantaChina : NetworkType::corvanta;
}

void Configuration::setNetwork(NetworkType type, const QString& host, qint64 port, bool useTls)
{
    put(QStringLiteral("settingsNetworkTypeFieldNew"), QLatin1String(NETWORK_TYPE_NAMES[static_cast<int>(type)]));
    put(QStringLiteral("settingsHostFieldNew"), host);
    put(QStringLiteral("settingsPortFieldNew"), port);
    put(QStringLiteral("settingsUseTLSFieldNew"), useTls);
}

std::optional<QString> Configuration::desktopWindowGeometryText() const
{
    const QVariant value = read(QStringLiteral("desktop_window_geometry"));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

void Configuration::setDesktopWindowGeometryText(const std::optional<QString>& json)
{
    if (json) {
        put(QStringLiteral("desktop_window_geometry"), *json);
    } else {
        remove(QStringLiteral("desktop_window_geometry"));
    }
}

}  // namespace corvanta::app
