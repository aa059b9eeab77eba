#pragma once
// What asks for the user: dialogs, notifications and connected-session requests,
// incoming links, and the connected sessions themselves.

#include "app/messages/message_glue.h"
#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// Requests for dialogs ("dialogs", "desktopDialog"). The family only tells: the
/// dialog facade of the views opens them (state never opens a dialog).
///
/// Grows with the dialog facade: routes, results and friendlier error texts.
class Dialogs : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct ErrorDialog {
        QString text;
        /// The button's translation key; empty for the default.
        QString button;
    };
    struct TxDialog {
        proto::TransItem item;
        /// A peg whose transaction the pegs store knows.
        bool knownPeg = false;
    };

    using Family::Family;
    static Dialogs* create(QQmlEngine*, QJSEngine*);

    void showErrorDialog(const QString& text, const QString& button = {});
    [[nodiscard]] const std::optional<ErrorDialog>& lastErrorDialog() const { return m_lastError; }
    void showInsufficientFunds(const proto::From_ShowInsufficientFunds& funds);
    [[nodiscard]] const std::optional<proto::From_ShowInsufficientFunds>& lastInsufficientFunds() const
    {
        return m_lastFunds;
    }
    void showTx(const proto::TransItem& item, bool knownPeg);
    [[nodiscard]] const std::optional<TxDialog>& lastTxDialog() const { return m_lastTx; }

    void reset() override;

signals:
    void errorDialogRequested(const QString& text, const QString& button);
    /// Amounts in smallest units as decimal text.
    void insufficientFundsRequested(const QString& assetId, const QString& available, const QString& required);
    void txDialogRequested(const QString& txid, bool knownPeg);

private:
    std::optional<ErrorDialog> m_lastError;
    std::optional<proto::From_ShowInsufficientFunds> m_lastFunds;
    std::optional<TxDialog> m_lastTx;
};

/// Notifications: local notifications to show ("localNotifications"), the request for
/// transactions a push message named ("notificationHelper") and the connect and sign
/// requests of connected sessions waiting for the user ("notifications").
///
/// Grows with the notification Parts: showing them, the answers, auto-sign and the
/// window-attention requests of pending requests.
class Notifications : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: reqId, origin, kind (RequestKind).
    Q_PROPERTY(corvanta::app::KeyedList* requests READ requestList CONSTANT)

public:
    enum class RequestKind { Connect, Sign };
    Q_ENUM(RequestKind)

    explicit Notifications(StateJournal& journal, QObject* parent = nullptr);
    static Notifications* create(QQmlEngine*, QJSEngine*);

    void showNotification(const QString& title, const QString& body);
    void requestTxFromBackend();

    [[nodiscard]] KeyedList* requestList() { return &m_requests; }
    [[nodiscard]] const KeyedRecordList<proto::From_SignerRequest>& requests() const { return m_requests; }
    /// A connect or sign request for the user to answer (replaces one of the same id).
    void addNotification(const proto::From_SignerRequest& request);
    void cancelNotification(const QString& reqId);

    void reset() override;

signals:
    void notificationRequested(const QString& title, const QString& body);
    void txFromBackendWanted();

private:
    KeyedRecordList<proto::From_SignerRequest> m_requests;
};

/// Incoming links: the link the program was launched with, kept until the wallet is
/// ready ("universalLinkLaunch"), and links handed on for handling ("universalLink").
///
/// Grows with the link Parts: the link handler and its result states.
class Links : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString launchLink READ launchLink NOTIFY launchLinkChanged)

public:
    using Family::Family;
    static Links* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QString& launchLink() const { return m_launchLink; }
    void setLaunchLink(const QString& link);
    void handleAppUri(const QString& link);
    [[nodiscard]] const QStringList& handledLinks() const { return m_handled; }

    void reset() override;

signals:
    void launchLinkChanged();
    void appUriReceived(const QString& link);

private:
    QString m_launchLink;
    QStringList m_handled;
};

/// Connected sessions ("sessions", by session id) and the domains whose sign requests
/// are answered without asking ("autosignDomains").
///
/// Grows with the session Parts: auto-sign settings and their limit.
class Sessions : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: sessionId, domain, isLocal.
    Q_PROPERTY(corvanta::app::KeyedList* sessions READ sessionList CONSTANT)
    Q_PROPERTY(QStringList autosignDomains READ autosignDomains NOTIFY autosignDomainsChanged)

public:
    explicit Sessions(StateJournal& journal, QObject* parent = nullptr);
    static Sessions* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* sessionList() { return &m_sessions; }
    [[nodiscard]] const KeyedRecordList<proto::Session>& sessions() const { return m_sessions; }
    [[nodiscard]] bool hasDomain(const QString& domain) const;
    void replaceSessions(const proto::From_SessionList& list);
    /// Adds a session not yet listed.
    void addSession(const proto::Session& session);
    void removeSession(const QString& sessionId);

    [[nodiscard]] const QStringList& autosignDomains() const { return m_autosign; }
    [[nodiscard]] bool isAutosign(const QString& domain) const { return m_autosign.contains(domain); }
    void setAutosignDomains(const QStringList& domains);
    void removeAutosign(const QString& domain);

    void reset() override;

signals:
    void autosignDomainsChanged();

private:
    KeyedRecordList<proto::Session> m_sessions;
    QStringList m_autosign;
};

}  // namespace corvanta::app
