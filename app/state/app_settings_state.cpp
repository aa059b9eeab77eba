#include "app/state/app_settings_state.h"

#include "app/logger/logger.h"
#include "app/state/app_state.h"

#include <QRandomGenerator>

namespace corvanta::app {

NetworkSettings::NetworkSettings(StateJournal& journal, Configuration& configuration, QObject* parent)
    : Family{journal, parent}, m_configuration{configuration}, m_model{security::currentNetworkModel(configuration.settings())}
{
    connect(&configuration, &Configuration::settingsChanged, this, &NetworkSettings::follow);
    connect(&configuration, &Configuration::envChanged, this, [this] {
        if (!m_selectedEnv) {
            emit selectedEnvChanged();
        }
    });
}

NetworkSettings* NetworkSettings::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<NetworkSettings>();
}

void NetworkSettings::follow()
{
    // The holder is rebuilt from the settings whenever they change.
    const NetworkSettingsModel next = security::currentNetworkModel(m_configuration.settings());
    if (next == m_model) {
        return;
    }
    m_model = next;
    emit modelChanged();
}

NetworkSettings::ModelKind NetworkSettings::modelKind() const
{
    return m_model.kind == NetworkSettingsModel::Kind::apply ? ModelKind::Apply : ModelKind::Empty;
}

QString NetworkSettings::modelNetworkType() const
{
    return m_model.type ? security::networkTypeName(*m_model.type) : QString{};
}

QString NetworkSettings::modelPort() const
{
    return m_model.port ? QString::number(*m_model.port) : QString{};
}

bool NetworkSettings::needSave() const
{
    return security::networkSettingsNeedSave(m_model, m_configuration.settings());
}

bool NetworkSettings::needRestart() const
{
    return security::networkSettingsNeedRestart(m_model, m_configuration.env());
}

void NetworkSettings::setModel(const NetworkSettingsModel& choice)
{
    const NetworkSettingsModel next = security::chosenNetworkModel(choice, m_configuration.settings());
    note("networkSettings", QStringLiteral(".setModel=") +
                                (next.kind == NetworkSettingsModel::Kind::apply ? QStringLiteral("apply")
                                                                                : QStringLiteral("empty")));
    const bool store = choice.kind == NetworkSettingsModel::Kind::apply;
    if (next != m_model) {
        m_model = next;
        emit modelChanged();
    }
    if (store) {
        save();
    }
}

void NetworkSettings::choosePreset(const QString& networkType, int env)
{
    const auto type = security::networkTypeFromName(networkType);
    if (!type) {
        logger().w(QStringLiteral("unknown server set: ") + networkType);
        return;
    }
    setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, *type, env, {}, {}, {}});
}

bool NetworkSettings::choosePersonal(const QString& host, const QString& port, bool useTls)
{
    const auto number = security::proxyPortFromText(port);
    if (!number) {
        return false;
    }
    // The user's own server serves the network in use: a Testnet user stays on Testnet.
    setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, NetworkType::personal, m_configuration.env(),
                                  host, *number, useTls});
    return true;
}

void NetworkSettings::clearChoice()
{
    setModel(NetworkSettingsModel{});
}

void NetworkSettings::save()
{
    note("networkSettings", QStringLiteral(".save"));
    // The edited model is stored as it is; the settings then give it back unchanged.
    m_configuration.setNetworkSettingsModel(m_model);
}

void NetworkSettings::applySettings()
{
    auto applied = security::appliedNetworkSettings(m_configuration.settings(), m_model);
    if (!applied) {
        return;
    }
    note("networkSettings", QStringLiteral(".applySettings"));
    m_configuration.setSettings(*applied);
}

void NetworkSettings::firstLaunchLanguage(const QString& language)
{
    if (language != QLatin1String("zh")) {
        return;
    }
    setModel(NetworkSettingsModel{NetworkSettingsModel::Kind::apply, NetworkType::corvantaChina, 0, {}, {}, {}});
    save();
}

void NetworkSettings::setTap()
{
    ++m_taps;
    if (m_taps > 7) {
        m_taps = 0;
        note("selectEnvDialog", QStringLiteral("=true"));
        if (assign(m_selectEnvDialog, true)) {
            emit selectEnvDialogChanged();
        }
    }
}

void NetworkSettings::clearSelectEnvDialog()
{
    if (assign(m_selectEnvDialog, false)) {
        emit selectEnvDialogChanged();
    }
    // The dialog starts from the environment in use.
    if (m_selectedEnv) {
        m_selectedEnv.reset();
        emit selectedEnvChanged();
    }
}

void NetworkSettings::setSelectedEnv(int env)
{
    note("selectedEnv", QLatin1Char('=') + QString::number(env));
    if (m_selectedEnv == env) {
        return;
    }
    m_selectedEnv = env;
    emit selectedEnvChanged();
}

QVariantList NetworkSettings::envValues()
{
    return {0, 5};
}

QString NetworkSettings::envName(int env)
{
    return security::envName(env).value_or(QString{});
}

void NetworkSettings::setNetworkAccessTab(AccessTab tab)
{
    note("networkAccessTab", QStringLiteral("=NetworkAccessTabState") + enumKey(tab));
    if (assign(m_tab, tab)) {
        emit networkAccessTabChanged();
    }
}

bool NetworkSettings::proxyPortValid(const QString& text)
{
    return security::proxyPortFromText(text).has_value();
}

void NetworkSettings::reset()
{
    follow();
    if (assign(m_selectEnvDialog, false)) {
        emit selectEnvDialogChanged();
    }
    if (m_selectedEnv) {
        m_selectedEnv.reset();
        emit selectedEnvChanged();
    }
    setNetworkAccessTab(AccessTab::Server);
}

AppShell::AppShell(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_pageStorageKey{randomPageStorageKey()}
{
}

AppShell* AppShell::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<AppShell>();
}

void AppShell::setLocale(const QString& code)
{
    note("locales", QLatin1Char('=') + code);
    if (assign(m_locale, code)) {
        emit localeChanged();
    }
}

QStringList AppShell::supportedLanguages()
{
    return {QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("pl"), QStringLiteral("pt"),
            QStringLiteral("ru"), QStringLiteral("sv"), QStringLiteral("ur"), QStringLiteral("zh")};
}

QString AppShell::localeName(const QString& code)
{
    static const std::pair<const char*, const char*> names[] = {
        {"ar", "اَلْعَرَبِيَّةُ"}, {"en", "English"}, {"es", "Español"}, {"pl", "Polski"},   {"pt", "Português"},
        {"ru", "Русский"},        {"sv", "Svenska"}, {"ur", "اُردُو"},    {"zh", "中国人"},
    };
    for (const auto& [key, name] : names) {
        if (code == QLatin1String(key)) {
            return QString::fromUtf8(name);
        }
    }
    return {};
}

QString AppShell::localeIconFile(const QString& code)
{
    // The program's resource (a flag of the language's likely country, from Debian's
    // iso-flags-svg), as a URL the views can show.
    return QStringLiteral("qrc:/assets/translations/icons/") + code + QStringLiteral(".svg");
}

QString AppShell::randomPageStorageKey()
{
    QByteArray bytes(5, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(QRandomGenerator::system()->bounded(255));
    }
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

void AppShell::renewPageStorageKey()
{
    note("pageStorageKeyData", QStringLiteral(".invalidate"));
    m_pageStorageKey = randomPageStorageKey();
    emit pageStorageKeyChanged();
}

void AppShell::setWarmedUp()
{
    note("warmupApp", QStringLiteral("=WarmupAppState.initialized()"));
    if (assign(m_warmedUp, true)) {
        emit warmedUpChanged();
    }
}

void AppShell::setLifecycle(Lifecycle state)
{
    note("currentAppLifecycle", QLatin1Char('=') + enumKey(state));
    if (assign(m_lifecycle, state)) {
        emit lifecycleChanged();
    }
}

Releases::Releases(StateJournal& journal, Configuration& configuration, Clock& clock, QObject* parent)
    : Family{journal, parent}, m_configuration{configuration}, m_clock{&clock}
{
    connect(&configuration, &Configuration::settingsChanged, this, &Releases::stateChanged);
}

Releases::~Releases() = default;

Releases* Releases::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Releases>();
}

void Releases::watch(bool watching)
{
    if (!watching) {
        if (m_watchers > 0 && --m_watchers == 0) {
            reset();
        }
        return;
    }
    if (m_watchers++ > 0 || m_fetcher == nullptr) {
        return;
    }
    note("appReleasesState", QStringLiteral(".build"));
    m_check = std::make_unique<security::ReleaseCheck>(*m_fetcher, *m_clock, m_url, [this] {
        note("appReleasesState", QStringLiteral(".update"));
        emit stateChanged();
    });
    m_check->start();
}

std::optional<security::ReleaseList> Releases::state() const
{
    return m_check ? m_check->state() : std::nullopt;
}

bool Releases::loading() const
{
    return !state().has_value();
}

bool Releases::showNewRelease() const
{
    return security::showNewRelease(state(), m_configuration.knownNewReleaseBuild());
}

QString Releases::version() const
{
    const auto list = state();
    if (!list || !*list || !(*list)->desktop) {
        return {};
    }
    return (*list)->desktop->version.value_or(QString{});
}

QString Releases::changes() const
{
    const auto list = state();
    if (!list || !*list || !(*list)->desktop) {
        return {};
    }
    return (*list)->desktop->changes.value_or(QString{});
}

void Releases::ackNewDesktopRelease()
{
    if (const auto build = security::acknowledgedBuild(state())) {
        m_configuration.setKnownNewReleaseBuild(*build);
    }
}

void Releases::reset()
{
    const bool had = m_check != nullptr;
    m_check.reset();
    m_watchers = 0;
    if (had) {
        emit stateChanged();
    }
}

}  // namespace corvanta::app
