/*
 * Holds the settings record in memory and commits it whole to the store after each change. A
 * setter builds a changed copy of the record and hands it to assignRecord, which journals the
 * change, swaps the copy in, saves it and then emits the signals whose fields differ. When the
 * store refuses, the new record stays in memory, except in the two PIN methods, which put the
 * previous one back. Opening a store replaces both the in-memory store used since construction and
 * the record.
 */
#include "app/state/configuration.h"

#include "app/logger/logger.h"
#include "app/security/network_rules.h"
#include "app/state/app_state.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace corvanta::app {

namespace {

const QString kGeometryKey = QStringLiteral("desktop_window_geometry");

QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The geometry's JSON form is the store's: read and written by the record's own rules.
std::optional<security::DesktopWindowGeometry> geometryFromText(const QString& json)
{
    // A store with this single key is read as if it were the real one. Only the geometry is taken
    // from the resulting record, and it is empty when the text cannot be read.
    const security::MemorySettingsStore one{{{kGeometryKey, json}}};
    return security::readSettings(one).settings.desktopWindowGeometry;
}

std::optional<QString> geometryText(const std::optional<security::DesktopWindowGeometry>& geometry)
{
    if (!geometry) {
        return std::nullopt;
    }
    CorvantaSettings only;
    only.desktopWindowGeometry = geometry;
    const security::SettingsPass pass = security::settingsPass(only);
    // The pass covers a whole record, so the geometry's entry is picked out by its key. An entry
    // without a value yields no text.
    for (const auto& op : pass.ops()) {
        if (op.key == kGeometryKey && op.value) {
            return op.value->toString();
        }
    }
    return std::nullopt;
}

}  // namespace

// Starting with an in-memory store lets setters save before a real store is opened, since save
// dereferences m_store unconditionally. Changes made that early are not carried over: open
// replaces the record with what it reads.
Configuration::Configuration(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_store{std::make_unique<security::MemorySettingsStore>()}
{
}

Configuration::~Configuration() = default;

Configuration* Configuration::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Configuration>();
}

// The store must not be null, as it is read at once. The object takes ownership and destroys the
// store it held before, so references obtained from store() end here.
void Configuration::open(std::unique_ptr<security::SettingsStore> store, const security::SettingsReadContext& context)
{
    m_store = std::move(store);
    security::SettingsRead read = security::readSettings(*m_store, context);
    m_mnemonicUnreadable = read.mnemonicUnreadable;
    // Compared before the next statement overwrites m_settings, because the old environment is
    // gone after that.
    const bool envDiffers = read.settings.env != m_settings.env;
    m_settings = std::move(read.settings);
    note("configuration", QStringLiteral(".open"));
    // The first pass writes back what was read, with the defaults of absent keys.
    save();
    emit storeOpened();
    // This signal and proxyChanged go out even when the new record equals the old one; only
    // envChanged waits for a difference.
    emit settingsChanged();
    emit proxyChanged();
    if (envDiffers) {
        emit envChanged();
    }
}

void Configuration::open(std::unique_ptr<QSettings> settings)
{
    open(std::make_unique<security::QSettingsStore>(std::move(settings)));
}

bool Configuration::save()
{
    // The flag is set before saveFailed is emitted, so a handler that asks lastSaveOk learns about
    // this pass. It describes the latest pass only, and a later success turns it true again.
    m_lastSaveOk = security::saveSettings(*m_store, m_settings).has_value();
    if (!m_lastSaveOk) {
        emit saveFailed();
    }
    return m_lastSaveOk;
}

bool Configuration::assignRecord(const CorvantaSettings& next, const QString& change)
{
    note("configuration", change);
    const CorvantaSettings previous = std::exchange(m_settings, next);
    const bool ok = save();
    // An equal record has still been journaled and saved by now, so setting the same value again
    // retries a store that refused earlier. Only the change signals are skipped.
    if (previous == m_settings) {
        return ok;
    }
    // Change signals follow the save, so handlers see the new record together with its outcome.
    // After a refused pass saveFailed has therefore already been emitted.
    emit settingsChanged();
    if (previous.env != m_settings.env) {
        emit envChanged();
    }
    // Changing just the proxy port from 1080 to 1081 emits settingsChanged and proxyChanged, but
    // not envChanged.
    if (previous.useProxy != m_settings.useProxy || previous.proxySettings != m_settings.proxySettings) {
        emit proxyChanged();
    }
    return ok;
}

// The outcome is captured at the call, so a save made before the callback runs does not alter what
// it is told. Without a context the timer is tied to this object and the callback is dropped if
// the object goes first. The const_cast is there because the timer takes a non-const context.
void Configuration::whenSaved(QObject* context, std::function<void(bool ok)> done) const
{
    if (!done) {
        return;
    }
    // Passes are committed as they are made: by now every change is stored or refused.
    QTimer::singleShot(0, context != nullptr ? context : const_cast<Configuration*>(this),
                       [ok = m_lastSaveOk, done = std::move(done)] { done(ok); });
}

bool Configuration::isTestnet() const
{
    return security::envIsTestnet(m_settings.env);
}

QString Configuration::proxyHost() const
{
    return m_settings.proxySettings ? m_settings.proxySettings->host.value_or(QString{}) : QString{};
}

QString Configuration::proxyPortText() const
{
    // Either the whole proxy record or just its port may be absent, and both read as empty text;
    // port 9050 reads as "9050".
    if (!m_settings.proxySettings || !m_settings.proxySettings->port) {
        return {};
    }
    return QString::number(*m_settings.proxySettings->port);
}

std::optional<QString> Configuration::desktopWindowGeometryText() const
{
    return geometryText(m_settings.desktopWindowGeometry);
}

void Configuration::setMnemonicEncrypted(const QByteArray& sealed)
{
    CorvantaSettings next = m_settings;
    next.mnemonicEncrypted = sealed;
    // Never the bytes themselves: whether a sealed mnemonic is stored is all the journal says.
    assignRecord(next, sealed.isEmpty() ? QStringLiteral(".setMnemonicEncrypted(empty)")
                                        : QStringLiteral(".setMnemonicEncrypted"));
}

// An empty id makes isJadeWallet false and so makes the PIN available again.
void Configuration::setJadeId(const QString& id)
{
    CorvantaSettings next = m_settings;
    next.jadeId = id;
    assignRecord(next, QStringLiteral(".setJadeId=") + id);
}

void Configuration::setLicenseAccepted()
{
    CorvantaSettings next = m_settings;
    next.licenseAccepted = true;
    assignRecord(next, QStringLiteral(".setLicenseAccepted"));
}

void Configuration::setEnableEndpoint(bool on)
{
    CorvantaSettings next = m_settings;
    next.enableEndpoint = on;
    assignRecord(next, QStringLiteral(".setEnableEndpoint=") + flagText(on));
}

// Changes this one flag, whereas activateBiometricProtection commits the record that
// withBiometricProtection builds.
void Configuration::setUseBiometricProtection(bool on)
{
    CorvantaSettings next = m_settings;
    next.useBiometricProtection = on;
    assignRecord(next, QStringLiteral(".setUseBiometricProtection=") + flagText(on));
}

void Configuration::activateBiometricProtection()
{
    assignRecord(security::withBiometricProtection(m_settings), QStringLiteral(".activateBiometricProtection"));
}

// Data that is not whole leaves record and store untouched and only adds a journal entry.
// Otherwise the new record is committed first and judged by the store's answer, so on a refusal
// listeners can get settingsChanged twice, for the new record and for the restored one.
bool Configuration::activatePinProtection(const PinData& data)
{
    auto next = security::withPinProtection(m_settings, data);
    if (!next) {
        note("configuration", QStringLiteral(".activatePinProtection(not whole)"));
        return false;
    }
    // The PIN data carries the mnemonic from now on; a copy that opens without the PIN
    // would defeat it.
    next->mnemonicEncrypted.clear();
    // This has to be a copy: assignRecord overwrites m_settings, and the way back needs the sealed
    // mnemonic that was just cleared from `next`.
    const CorvantaSettings previous = m_settings;
    if (assignRecord(*next, QStringLiteral(".activatePinProtection"))) {
        return true;
    }
    // The store still holds the wallet without a PIN: so does the record, or the user
    // would believe in a protection the next start does not have.
    assignRecord(previous, QStringLiteral(".activatePinProtection(refused)"));
    return false;
}

bool Configuration::deactivatePinProtection(const QByteArray& sealed)
{
    const CorvantaSettings previous = m_settings;
    if (assignRecord(security::withoutPinProtection(m_settings, sealed),
                     QStringLiteral(".deactivatePinProtection"))) {
        return true;
    }
    // Brings the PIN record back into memory to match the store. The method returns false whatever
    // this pass gives, and lastSaveOk then describes this pass, so a caller must go by the return
    // value.
    assignRecord(previous, QStringLiteral(".deactivatePinProtection(refused)"));
    return false;
}

void Configuration::setEnv(int env)
{
    CorvantaSettings next = m_settings;
    next.env = env;
    assignRecord(next, QStringLiteral(".setEnv=") + QString::number(env));
}

void Configuration::setKnownNewReleaseBuild(qint64 build)
{
    CorvantaSettings next = m_settings;
    next.knownNewReleaseBuild = build;
    assignRecord(next, QStringLiteral(".setKnownNewReleaseBuild=") + QString::number(build));
}

void Configuration::setShowAmpOnboarding(bool on)
{
    CorvantaSettings next = m_settings;
    next.showAmpOnboarding = on;
    assignRecord(next, QStringLiteral(".setShowAmpOnboarding=") + flagText(on));
}

void Configuration::setNetworkSettingsModel(const std::optional<NetworkSettingsModel>& model)
{
    CorvantaSettings next = m_settings;
    next.networkSettingsModel = model;
    assignRecord(next, QStringLiteral(".setNetworkSettingsModel"));
}

void Configuration::setDefaultCurrency(const QString& code)
{
    CorvantaSettings next = m_settings;
    // An empty code is kept as no choice at all instead of an empty string; defaultCurrency()
    // turns it back into empty text.
    next.defaultCurrency = code.isEmpty() ? std::nullopt : std::optional{code};
    assignRecord(next, QStringLiteral(".setDefaultCurrency=") + code);
}

void Configuration::setUseProxy(bool on)
{
    CorvantaSettings next = m_settings;
    next.useProxy = on;
    assignRecord(next, QStringLiteral(".setUseProxy=") + flagText(on));
}

void Configuration::setProxySettings(const std::optional<ProxySettings>& proxy)
{
    CorvantaSettings next = m_settings;
    next.proxySettings = proxy;
    assignRecord(next, QStringLiteral(".setProxySettings"));
}

void Configuration::setProxyFields(const QString& host, const QString& port)
{
    // The proxy is built from these two texts alone, so a field the caller wants to keep must be
    // passed in again.
    setProxySettings(security::proxyFromFields(host, port));
}

void Configuration::setStokrSettingsModel()
{
    CorvantaSettings next = m_settings;
    // An unset value reads as true in stokrFirstRun(), so an explicit false has to be stored to
    // end the first run.
    next.stokrFirstRun = false;
    assignRecord(next, QStringLiteral(".setStokrSettingsModel"));
}

void Configuration::setAutosignForDomain(const QString& domain, bool on)
{
    assignRecord(security::withAutosign(m_settings, domain, on),
                 QStringLiteral(".setAutosignForDomain=") + domain + (on ? QStringLiteral(":true") : QStringLiteral(":false")));
}

void Configuration::setDesktopWindowGeometry(const std::optional<security::DesktopWindowGeometry>& geometry)
{
    CorvantaSettings next = m_settings;
    next.desktopWindowGeometry = geometry;
    assignRecord(next, QStringLiteral(".setDesktopWindowGeometry"));
}

void Configuration::setDesktopWindowGeometryText(const std::optional<QString>& json)
{
    // Stays empty for missing and for unreadable text alike, and either way the stored geometry is
    // dropped. Only the unreadable case is logged.
    std::optional<security::DesktopWindowGeometry> geometry;
    if (json) {
        geometry = geometryFromText(*json);
        if (!geometry) {
            logger().w(QStringLiteral("window geometry not stored: its text is unreadable"));
        }
    }
    setDesktopWindowGeometry(geometry);
}

void Configuration::setSettings(const CorvantaSettings& settings)
{
    // The current record goes in as well because the PIN fields are taken from it. A caller
    // holding an older copy of the settings therefore cannot undo a PIN change.
    assignRecord(security::withSettings(m_settings, settings), QStringLiteral(".setSettings"));
}

void Configuration::setNetwork(NetworkType type, const QString& host, int port, bool useTls)
{
    // All four fields go into one pass, so the store does not end up with the host of one server
    // and the port of another.
    CorvantaSettings next = m_settings;
    next.networkType = type;
    next.networkHost = host;
    next.networkPort = port;
    next.networkUseTls = useTls;
    assignRecord(next, QStringLiteral(".setNetwork=") + security::networkTypeName(type));
}

void Configuration::deleteConfig(QObject* context, std::function<void(bool ok)> done)
{
    const CorvantaSettings deleted = security::deletedSettings(m_settings);
    assignRecord(deleted, QStringLiteral(".deleteConfig"));
    // A second pass of the same record: a first one the store refused is tried again.
    assignRecord(deleted, QStringLiteral(".deleteConfig"));
    // What gets reported is the second pass: refused and then accepted gives done(true). That pass
    // emits no settingsChanged, since the record already equals the deleted one.
    if (done) {
        whenSaved(context, std::move(done));
    }
}

}  // namespace corvanta::app
