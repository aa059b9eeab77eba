#include "app/state/request_state.h"

#include "app/state/app_state.h"
#include "app/state/prompts.h"

namespace corvanta::app {

Dialogs* Dialogs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Dialogs>();
}

void Dialogs::showErrorDialog(const QString& text, const QString& button)
{
    note("dialogs", QStringLiteral(".showErrorDialog"));
    const QString shown = errorDialogText(text);
    m_lastError = ErrorDialog{shown, button};
    emit errorDialogRequested(shown, button);
}

void Dialogs::showInsufficientFunds(const proto::From_ShowInsufficientFunds& funds)
{
    note("dialogs", QStringLiteral(".showInsufficientFunds"));
    m_lastFunds = funds;
    emit insufficientFundsRequested(qtext(funds.asset_id()), QString::number(funds.available()),
                                    QString::number(funds.required()));
}

void Dialogs::showTx(const proto::TransItem& item, bool knownPeg)
{
    note("desktopDialog", QStringLiteral(".showTx"));
    m_lastTx = TxDialog{item, knownPeg};
    emit txDialogRequested(qtext(item.id()), knownPeg);
}

void Dialogs::reset()
{
    m_lastError.reset();
    m_lastFunds.reset();
    m_lastTx.reset();
}

namespace {

std::vector<KeyedRecordList<proto::From_SignerRequest>::Role> requestRoles()
{
    using R = proto::From_SignerRequest;
    return {
        {"reqId", [](const R& r) { return QVariant{qtext(r.req_id())}; }},
        {"origin", [](const R& r) { return QVariant{qtext(r.origin())}; }},
        {"kind",
         [](const R& r) {
             return QVariant::fromValue(r.has_sign() ? Notifications::RequestKind::Sign
                                                     : Notifications::RequestKind::Connect);
         }},
    };
}

std::vector<KeyedRecordList<proto::Session>::Role> sessionRoles()
{
    using S = proto::Session;
    return {
        {"sessionId", [](const S& s) { return QVariant{qtext(s.session_id())}; }},
        {"domain", [](const S& s) { return QVariant{qtext(s.domain())}; }},
        {"isLocal", [](const S& s) { return QVariant{s.is_local()}; }},
    };
}

}  // namespace

Notifications::Notifications(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_requests{requestRoles(), this}
{
}

Notifications* Notifications::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Notifications>();
}

void Notifications::showNotification(const QString& title, const QString& body)
{
    note("localNotifications", QStringLiteral(".showNotification"));
    emit notificationRequested(title, body);
}

void Notifications::requestTxFromBackend()
{
    note("notificationHelper", QStringLiteral(".requestTxFromBackend"));
    emit txFromBackendWanted();
}

void Notifications::addNotification(const proto::From_SignerRequest& request)
{
    note("notifications", QStringLiteral(".addNotification"));
    m_requests.upsert(qtext(request.req_id()), request);
}

void Notifications::cancelNotification(const QString& reqId)
{
    note("notifications", QStringLiteral(".cancelNotification"));
    m_requests.remove(reqId);
}

void Notifications::reset()
{
    m_requests.clear();
}

Links* Links::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Links>();
}

void Links::setLaunchLink(const QString& link)
{
    note("universalLinkLaunch", QLatin1Char('=') + link);
    if (assign(m_launchLink, link)) {
        emit launchLinkChanged();
    }
}

void Links::handleAppUri(const QString& link)
{
    note("universalLink", QStringLiteral(".handleAppUri"));
    m_handled.append(link);
    emit appUriReceived(link);
}

void Links::reset()
{
    setLaunchLink({});
    m_handled.clear();
}

Sessions::Sessions(StateJournal& journal, QObject* parent) : Family{journal, parent}, m_sessions{sessionRoles(), this}
{
}

Sessions* Sessions::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Sessions>();
}

bool Sessions::hasDomain(const QString& domain) const
{
    return std::any_of(m_sessions.rows().begin(), m_sessions.rows().end(),
                       [&](const auto& row) { return qtext(row.second.domain()) == domain; });
}

void Sessions::replaceSessions(const proto::From_SessionList& list)
{
    note("sessions", QStringLiteral("=entries(%1)").arg(list.sessions_size()));
    std::vector<std::pair<QString, proto::Session>> rows;
    for (const auto& session : list.sessions()) {
        rows.emplace_back(qtext(session.session_id()), session);
    }
    m_sessions.replaceAll(std::move(rows));
}

void Sessions::addSession(const proto::Session& session)
{
    const QString id = qtext(session.session_id());
    if (m_sessions.contains(id)) {
        return;
    }
    note("sessions", QLatin1Char('+') + id);
    m_sessions.upsert(id, session);
}

void Sessions::removeSession(const QString& sessionId)
{
    note("sessions", QLatin1Char('-') + sessionId);
    m_sessions.remove(sessionId);
}

void Sessions::setAutosignDomains(const QStringList& domains)
{
    note("autosignDomains", QLatin1Char('=') + domains.join(QLatin1Char(',')));
    if (assign(m_autosign, domains)) {
        emit autosignDomainsChanged();
    }
}

void Sessions::removeAutosign(const QString& domain)
{
    QStringList next = m_autosign;
    next.removeAll(domain);
    setAutosignDomains(next);
}

void Sessions::reset()
{
    m_sessions.clear();
    setAutosignDomains({});
}

}  // namespace corvanta::app
