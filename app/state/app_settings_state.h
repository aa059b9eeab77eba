#pragma once
// The settings pages' own state: the network choice and the environment switch, the
// proxy fields, the small holders of the shell (languages, the view-state key, the
// warm-up and the application's life cycle) and the desktop release notice.

#include "app/security/app_releases.h"
#include "app/security/network_rules.h"
#include "app/state/configuration.h"
#include "app/state/family.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// The network settings page ("networkSettings": the choice being edited, held as a
/// pending model until it is applied), the environment switch ("selectEnvTap",
/// "selectEnvDialog", "selectedEnv") and the network access page's tab
/// ("networkAccessTab"). Kept for the run; the edited model follows the settings.
class NetworkSettings : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ModelKind modelKind READ modelKind NOTIFY modelChanged)
    /// The chosen server set ("blockstream", "corvanta", "personal", "corvantaChina");
    /// empty when the model names none.
    Q_PROPERTY(QString modelNetworkType READ modelNetworkType NOTIFY modelChanged)
    /// The chosen environment; -1 when the model names none.
    Q_PROPERTY(int modelEnv READ modelEnv NOTIFY modelChanged)
    Q_PROPERTY(QString modelHost READ modelHost NOTIFY modelChanged)
    /// Decimal text; empty when none.
    Q_PROPERTY(QString modelPort READ modelPort NOTIFY modelChanged)
    Q_PROPERTY(bool modelUseTls READ modelUseTls NOTIFY modelChanged)
    /// A save button is needed.
    Q_PROPERTY(bool needSave READ needSave NOTIFY modelChanged)
    /// Saving needs a restart (another environment).
    Q_PROPERTY(bool needRestart READ needRestart NOTIFY modelChanged)
    Q_PROPERTY(bool selectEnvDialog READ selectEnvDialog NOTIFY selectEnvDialogChanged)
    Q_PROPERTY(int selectedEnv READ selectedEnv WRITE setSelectedEnv NOTIFY selectedEnvChanged)
    Q_PROPERTY(AccessTab networkAccessTab READ networkAccessTab WRITE setNetworkAccessTab NOTIFY networkAccessTabChanged)
    /// The environments the selection offers: 0 and 5.
    Q_PROPERTY(QVariantList envValues READ envValues CONSTANT)

public:
    enum class ModelKind { Empty, Apply };
    Q_ENUM(ModelKind)
    enum class AccessTab { Server, Proxy };
    Q_ENUM(AccessTab)

    NetworkSettings(StateJournal& journal, Configuration& configuration, QObject* parent = nullptr);
    static NetworkSettings* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const NetworkSettingsModel& model() const { return m_model; }
    [[nodiscard]] ModelKind modelKind() const;
    [[nodiscard]] QString modelNetworkType() const;
    [[nodiscard]] int modelEnv() const { return m_model.env.value_or(-1); }
    [[nodiscard]] QString modelHost() const { return m_model.host.value_or(QString{}); }
    [[nodiscard]] QString modelPort() const;
    [[nodiscard]] bool modelUseTls() const { return m_model.useTls.value_or(false); }
    [[nodiscard]] bool needSave() const;
    [[nodiscard]] bool needRestart() const;

    /// The edited choice: the `empty` case shows the effective settings and stores
    /// nothing; a choice equal to the effective settings becomes that `empty` case;
    /// any other is stored as the pending choice.
    void setModel(const NetworkSettingsModel& choice);
    /// A preset: a server set on an environment.
    Q_INVOKABLE void choosePreset(const QString& networkType, int env);
    /// The user's own Electrum server on the network in use; a port outside 1 to 65535
    /// is not taken.
    Q_INVOKABLE bool choosePersonal(const QString& host, const QString& port, bool useTls);
    /// The `empty` case: the edited choice falls back to the effective settings.
    Q_INVOKABLE void clearChoice();
    /// Stores the edited choice as the pending one.
    Q_INVOKABLE void save();
    /// A pending choice becomes effective (the record, with no choice pending).
    Q_INVOKABLE void applySettings();
    /// The phone's first-launch page shows in `language` (as it opens, or after a change
    /// there): Chinese chooses the regional servers on Liquid and stores the choice.
    Q_INVOKABLE void firstLaunchLanguage(const QString& language);

    // The environment switch.
    /// One tap on the first-launch logo; every eighth asks for the environment dialog.
    Q_INVOKABLE void setTap();
    [[nodiscard]] int tapCount() const { return m_taps; }
    [[nodiscard]] bool selectEnvDialog() const { return m_selectEnvDialog; }
    /// The first-launch page took the request.
    Q_INVOKABLE void clearSelectEnvDialog();
    [[nodiscard]] int selectedEnv() const { return m_selectedEnv.value_or(m_configuration.env()); }
    void setSelectedEnv(int env);
    [[nodiscard]] static QVariantList envValues();
    /// "Liquid", "Local Liquid", "Testnet", "Local Testnet"; empty for another code.
    Q_INVOKABLE [[nodiscard]] static QString envName(int env);

    [[nodiscard]] AccessTab networkAccessTab() const { return m_tab; }
    void setNetworkAccessTab(AccessTab tab);

    /// The proxy page's port check: 1 to 65535, digits only.
    Q_INVOKABLE [[nodiscard]] static bool proxyPortValid(const QString& text);

    /// The edited choice back to the settings; the taps stay (they add up over the run).
    void reset() override;

signals:
    void modelChanged();
    void selectEnvDialogChanged();
    void selectedEnvChanged();
    void networkAccessTabChanged();

private:
    void follow();

    Configuration& m_configuration;
    NetworkSettingsModel m_model;
    int m_taps = 0;
    bool m_selectEnvDialog = false;
    std::optional<int> m_selectedEnv;
    AccessTab m_tab = AccessTab::Server;
};

/// Small holders of the shell: the language in use ("locales"), the key of saved view
/// state ("pageStorageKeyData"), the warm-up ("warmupApp") and the application's last
/// life-cycle state ("currentAppLifecycle"). Kept for the run.
class AppShell : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)
    Q_PROPERTY(QString pageStorageKey READ pageStorageKey NOTIFY pageStorageKeyChanged)
    Q_PROPERTY(bool warmedUp READ warmedUp NOTIFY warmedUpChanged)
    Q_PROPERTY(Lifecycle lifecycle READ lifecycle NOTIFY lifecycleChanged)

public:
    enum class Lifecycle { None, Resumed, Inactive, Hidden, Paused, Detached };
    Q_ENUM(Lifecycle)

    explicit AppShell(StateJournal& journal, QObject* parent = nullptr);
    static AppShell* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QString& locale() const { return m_locale; }
    void setLocale(const QString& code);
    /// "ar", "en", "es", "pl", "pt", "ru", "sv", "ur", "zh".
    [[nodiscard]] static QStringList supportedLanguages();
    /// The language's own name ("Svenska"); empty for a code not offered.
    Q_INVOKABLE [[nodiscard]] static QString localeName(const QString& code);
    /// The flag icon of a language ("qrc:/assets/translations/icons/<code>.svg", drawn
    /// 24 x 18), for each supported language.
    Q_INVOKABLE [[nodiscard]] static QString localeIconFile(const QString& code);

    [[nodiscard]] const QString& pageStorageKey() const { return m_pageStorageKey; }
    /// A new key: the views holding saved state under the old one start afresh.
    Q_INVOKABLE void renewPageStorageKey();
    /// Five random values from 0 to 254 in URL-safe base64 (8 characters).
    [[nodiscard]] static QString randomPageStorageKey();

    [[nodiscard]] bool warmedUp() const { return m_warmedUp; }
    void setWarmedUp();

    [[nodiscard]] Lifecycle lifecycle() const { return m_lifecycle; }
    void setLifecycle(Lifecycle state);

    /// Nothing here belongs to a wallet.
    void reset() override {}

signals:
    void localeChanged();
    void pageStorageKeyChanged();
    void warmedUpChanged();
    void lifecycleChanged();

private:
    QString m_locale = QStringLiteral("en");
    QString m_pageStorageKey;
    bool m_warmedUp = false;
    Lifecycle m_lifecycle = Lifecycle::None;
};

/// The desktop release notice ("appReleasesState"): the release list, fetched when a
/// view starts watching it and then every 24 hours while one does, and whether a
/// release newer than this program and than the acknowledged one is to be announced.
class Releases : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool showNewRelease READ showNewRelease NOTIFY stateChanged)
    Q_PROPERTY(QString version READ version NOTIFY stateChanged)
    Q_PROPERTY(QString changes READ changes NOTIFY stateChanged)

public:
    /// `clock` (the App's) runs the daily check.
    Releases(StateJournal& journal, Configuration& configuration, Clock& clock, QObject* parent = nullptr);
    ~Releases() override;
    static Releases* create(QQmlEngine*, QJSEngine*);

    /// Where the list comes from (start-up: HTTPS; tests: a double). Without one the
    /// list stays loading.
    void setFetcher(security::ReleaseFetcher* fetcher) { m_fetcher = fetcher; }
    /// The clock of the next check (AppState::setClock passes the App's on).
    void setClock(Clock& clock) { m_clock = &clock; }
    void setUrl(const QUrl& url) { m_url = url; }

    /// A view starts (true) or stops (false) watching the notice; the check runs while
    /// any view watches and starts afresh with the next one.
    Q_INVOKABLE void watch(bool watching);
    [[nodiscard]] int watchers() const { return m_watchers; }

    [[nodiscard]] bool loading() const;
    [[nodiscard]] bool showNewRelease() const;
    [[nodiscard]] QString version() const;
    [[nodiscard]] QString changes() const;
    [[nodiscard]] std::optional<security::ReleaseList> state() const;
    /// The user acknowledged the announced release: its build is stored.
    Q_INVOKABLE void ackNewDesktopRelease();

    /// Stops a running check.
    void reset() override;

signals:
    void stateChanged();

private:
    Configuration& m_configuration;
    security::ReleaseFetcher* m_fetcher = nullptr;
    Clock* m_clock;
    QUrl m_url = security::releaseListUrl();
    std::unique_ptr<security::ReleaseCheck> m_check;
    int m_watchers = 0;
};

}  // namespace corvanta::app
