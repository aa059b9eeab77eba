/*
 * Keeps the state behind what the program is asked from outside and shows on its own: error and
 * info dialogs, signer requests, opened links and connected sessions. Dialogs turns calls into
 * signals and matches each closing to its callback by ticket. Notifications keeps requests as
 * rows, with one timer for the nearest deadline and a shared ticker for countdowns; row changes
 * during normal running go through operation(), which sets that timer again. Links holds values
 * that are taken once. Sessions keeps its auto-sign list limited to local sessions and refreshes
 * the rows when that list changes.
 */
#include "app/state/request_state.h"

#include "app/state/app_state.h"
#include "app/state/prompts.h"

#include "app/logger/logger.h"

#include <QMetaMethod>
#include <QMetaObject>

#include <algorithm>
#include <limits>
#include <utility>

namespace corvanta::app {

Dialogs* Dialogs::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Dialogs>();
}

void Dialogs::showErrorDialog(const QString& text, const QString& button)
{
    showErrorDialog(text, button, nullptr, {});
}

void Dialogs::showErrorDialog(const QString& text, const QString& button, QObject* context,
                              std::function<void()> closed)
{
    note("dialogs", QStringLiteral(".showErrorDialog"));
    const QString shown = errorDialogText(text);
    // Recorded on every path, including the expired-quote one, and in the reworded form the user
    // sees.
    m_lastError = ErrorDialog{shown, button};
    // `had` separates "no context was given", where the callback runs, from "the context has
    // died", where it is skipped; the QPointer is null in both cases.
    const auto finish = [context = QPointer<QObject>{context}, had = context != nullptr, closed] {
        if (closed && (!had || context)) closed();
    };
    // The library's exact words for a swap whose signing time ran out have a dialog of
    // their own; the same words inside a longer text are an ordinary error.
    if (text == QLatin1String("quote expired")) {
        emit quoteExpiredRequested();
        finish();
        return;
    }
    // Ticket 0 tells the view that nobody waits for the closing.
    if (!closed) {
        emit errorDialogRequested(shown, button, 0);
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&Dialogs::errorDialogRequested))) {
        // No view shows it: nothing would ever close it.
        emit errorDialogRequested(shown, button, 0);
        finish();
        return;
    }
    const int ticket = ++m_nextTicket;
    // Stored before the signal: a view may close the dialog while handling it, and
    // errorDialogClosed() must already find the ticket.
    m_waiting[ticket] = Waiter{context, [finish] { finish(); }};
    emit errorDialogRequested(shown, button, ticket);
}

void Dialogs::errorDialogClosed(int ticket)
{
    const auto it = m_waiting.find(ticket);
    if (it == m_waiting.end()) return;
    // Moved out and erased before the call, because the callback may open another error dialog and
    // so change m_waiting. A ticket that is unknown or closed twice is ignored.
    const Waiter waiter = std::move(it->second);
    m_waiting.erase(it);
    waiter.closed();
}

void Dialogs::showInsufficientFunds(const proto::From_ShowInsufficientFunds& funds)
{
    note("dialogs", QStringLiteral(".showInsufficientFunds"));
    m_lastFunds = funds;
    // Amounts travel as decimal text because a QML number is a double, exact for whole numbers
    // only up to 2^53.
    emit insufficientFundsRequested(qtext(funds.asset_id()), QString::number(funds.available()),
                                    QString::number(funds.required()));
}

void Dialogs::showTx(const proto::TransItem& item, bool knownPeg)
{
    note("desktopDialog", QStringLiteral(".showTx"));
    m_lastTx = TxDialog{item, knownPeg};
    emit txDialogRequested(qtext(item.id()), knownPeg);
}

// Forgets only the last shown contents. Waiting tickets stay, so a dialog still on screen can
// report its closing and run its callback.
void Dialogs::reset()
{
    m_lastError.reset();
    m_lastFunds.reset();
    m_lastTx.reset();
}

namespace {

// Maps a request to the roles a view reads. A Connect request has its sign part left at the
// defaults, so networkFee gives the default fee there; `kind` tells the two apart.
std::vector<KeyedRecordList<NotificationData>::Role> requestRoles()
{
    using R = NotificationData;
    return {
        {"id", [](const R& r) { return QVariant{r.id}; }},
        {"reqId", [](const R& r) { return QVariant{r.reqId}; }},
        {"origin", [](const R& r) { return QVariant{r.origin}; }},
        {"kind",
         [](const R& r) {
             return QVariant::fromValue(r.kind == R::Kind::Sign ? Notifications::RequestKind::Sign
                                                                : Notifications::RequestKind::Connect);
         }},
        {"canceled", [](const R& r) { return QVariant{r.canceled}; }},
        {"hasTtl", [](const R& r) { return QVariant{r.ttlMs.has_value()}; }},
        {"networkFee", [](const R& r) { return QVariant{QString::number(r.sign.network_fee())}; }},
    };
}

// The rows are keyed by the local id, not by reqId, so two deliveries with the same reqId make two
// rows.
QString keyOf(int id)
{
    return QString::number(id);
}

}  // namespace

Notifications::Notifications(StateJournal& journal, Clock& clock, SecondTicker& ticker, QObject* parent)
    : Family{journal, parent}, m_requests{requestRoles(), this}, m_clock{&clock}, m_ticker{ticker}
{
}

Notifications::~Notifications() = default;

Notifications* Notifications::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Notifications>();
}

void Notifications::setClock(Clock& clock)
{
    // The pending timer belongs to the old clock, so it is dropped before the switch; rearm() then
    // sets one on the new clock.
    m_expiry.reset();
    m_clock = &clock;
    rearm();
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

// Wraps a change to the rows so that the expiry timer is set once, after the outermost change. In
// removeMany() with three ids the count goes to 1, then to 2 and back for each removal; rearm()
// returns early each time until the count reaches 0.
template <typename Step>
void Notifications::operation(Step&& step)
{
    ++m_operations;
    // A destructor does the closing work, so the count goes back down even if the step throws. A
    // count left above 0 would keep rearm() from ever setting a timer again.
    struct Done {
        Notifications* self;
        ~Done()
        {
            --self->m_operations;
            self->rearm();
        }
    } done{this};
    step();
}

int Notifications::addNotification(const proto::From_SignerRequest& request)
{
    const qint64 now = m_clock->steady().count();
    const QString reqId = qtext(request.req_id());
    const QString origin = qtext(request.origin());
    std::optional<qint64> ttl;
    if (request.has_ttl_milliseconds()) {
        // Above the signed range it never ends within any run.
        ttl = static_cast<qint64>(std::min<quint64>(request.ttl_milliseconds(), std::numeric_limits<qint32>::max() * 1000ULL));
        // The source value is unsigned, so only a limit of exactly 0 ends here. Such a request
        // gets no id and no row, and requestDelivered is not sent.
        if (*ttl <= 0) {
            note("notifications", QStringLiteral(".dropped ") + reqId);
            logger().w(QStringLiteral("[Notifications] Dropped at delivery: reqId=") + reqId + QStringLiteral(" origin=") +
                       origin + QStringLiteral(" was already 0ms past its deadline on arrival"));
            return 0;
        }
    }
    NotificationData data;
    data.id = ++m_lastId;
    data.kind = request.has_sign() ? NotificationData::Kind::Sign : NotificationData::Kind::Connect;
    data.reqId = reqId;
    data.origin = origin;
    if (request.has_sign()) {
        data.sign = request.sign();
    }
    // The wall-clock time is kept alongside the steady one; the expiry code in this class compares
    // steady time, so a change of the system clock does not move a deadline.
    data.createdAt = QDateTime::currentDateTime();
    data.arrivedMs = now;
    data.ttlMs = ttl;
    note("notifications", QStringLiteral(".add %1 %2").arg(data.id).arg(reqId));
    // Taken out first because `data` is moved into the list inside the step, while the id is still
    // needed for the signal and the return value.
    const int id = data.id;
    operation([&] {
        m_requests.prepend(keyOf(id), std::move(data));
        changed();
    });
    // Sent after the operation has ended, so a listener finds the row in place and the timer set.
    emit requestDelivered(id);
    return id;
}

void Notifications::removeNotification(int id, RemovalReason reason)
{
    note("notifications", QStringLiteral(".remove %1 ").arg(id) + enumValueText(reason));
    operation([&] {
        m_requests.remove(keyOf(id));
        changed();
    });
    emit requestResolved(id, reason);
}

void Notifications::removeMany(const QList<int>& ids, RemovalReason reason)
{
    // The outer operation holds the timer back until the last id is gone, so handlers of
    // requestResolved run before it is set again.
    operation([&] {
        for (int id : ids) {
            removeNotification(id, reason);
        }
    });
}

void Notifications::cancelNotification(const QString& reqId)
{
    note("notifications", QStringLiteral(".cancel ") + reqId);
    // Marks all matching rows, since a reqId may occur more than once. From here they no longer
    // count for the badge, the countdown, the next pending request or the expiry.
    operation([&] {
        for (const auto& [key, row] : m_requests.rows()) {
            if (row.reqId == reqId && !row.canceled) {
                NotificationData copy = row;
                copy.canceled = true;
                m_requests.upsert(key, std::move(copy));
            }
        }
        changed();
    });
    // The views show "Cancelled" for the rest of this event; the entries go after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QList<int> ids;
            for (const auto& [key, row] : m_requests.rows()) {
                if (row.canceled) {
                    ids.append(row.id);
                }
            }
            removeMany(ids, RemovalReason::RemoteCancel);
        },
        Qt::QueuedConnection);
}

void Notifications::clearAll()
{
    note("notifications", QStringLiteral(".clearAll"));
    // Sent while the rows are still there, so listeners can read what is about to go. No
    // requestResolved follows for the single rows.
    emit cleared();
    operation([&] {
        m_requests.clear();
        changed();
    });
}

void Notifications::sweepExpired()
{
    m_expiry.reset();
    const qint64 now = m_clock->steady().count();
    // The ids are collected first and removed afterwards, because a removal changes the list being
    // walked. A deadline equal to `now` counts as reached.
    QList<int> ids;
    for (const auto& [key, row] : m_requests.rows()) {
        if (!row.canceled && row.deadlineMs() && now >= *row.deadlineMs()) {
            ids.append(row.id);
        }
    }
    removeMany(ids, RemovalReason::Expired);
}

// One timer covers all requests by aiming at the earliest deadline. With deadlines at 5,000 and
// 8,000 ms and the clock at 3,000, it waits 2,000 ms; sweepExpired() then removes the first
// request and the timer is set for the second.
void Notifications::rearm()
{
    if (m_operations > 0) {
        return;
    }
    m_expiry.reset();
    if (const auto deadline = nextExpiryDeadline()) {
        // Past deadlines fall due at once, on the clock's next turn.
        const std::chrono::milliseconds delay{std::max<qint64>(*deadline - m_clock->steady().count(), 0)};
        m_expiry = m_clock->once(delay, [this] { sweepExpired(); });
    }
}

// Stays on the ticker only while some request that is not canceled has a time limit, so views get
// no ticks when there is nothing to count down.
void Notifications::armCountdown()
{
    const bool wanted = std::any_of(m_requests.rows().begin(), m_requests.rows().end(),
                                    [](const auto& row) { return !row.second.canceled && row.second.ttlMs; });
    if (!wanted) {
        m_countdown.reset();
        return;
    }
    if (m_countdown.active()) {
        return;
    }
    m_countdown = m_ticker.subscribe([this] {
        // The number itself means nothing to the count; its change is what tells views to ask
        // secondsLeft() again.
        ++m_tick;
        emit countdownTickChanged();
    });
}

// Has to follow each change of the rows: it announces them, recounts the badge and starts or stops
// the countdown.
void Notifications::changed()
{
    emit requestsChanged();
    emit badgeChanged(pendingBadgeCount());
    armCountdown();
}

const NotificationData* Notifications::notification(int id) const
{
    return m_requests.find(keyOf(id));
}

// Both the id and the reqId must match a request that is not canceled, so an answer meant for
// another or withdrawn request gets null.
const NotificationData* Notifications::pendingRequest(int id, const QString& reqId) const
{
    const NotificationData* entry = notification(id);
    return entry != nullptr && entry->reqId == reqId && !entry->canceled ? entry : nullptr;
}

const NotificationData* Notifications::nextPendingRequest() const
{
    const NotificationData* next = nullptr;
    for (const auto& [key, row] : m_requests.rows()) {
        // New rows are put in front, but ids grow with each delivery, so the lowest id is the
        // oldest waiting request.
        if (!row.canceled && (next == nullptr || row.id < next->id)) {
            next = &row;
        }
    }
    return next;
}

int Notifications::pendingBadgeCount() const
{
    return static_cast<int>(std::count_if(m_requests.rows().begin(), m_requests.rows().end(),
                                          [](const auto& row) { return !row.second.canceled; }));
}

int Notifications::nextPendingId() const
{
    const NotificationData* next = nextPendingRequest();
    return next == nullptr ? 0 : next->id;
}

std::optional<qint64> Notifications::nextExpiryDeadline() const
{
    std::optional<qint64> earliest;
    for (const auto& [key, row] : m_requests.rows()) {
        if (!row.canceled && row.deadlineMs() && (!earliest || *row.deadlineMs() < *earliest)) {
            // Canceled rows are left out: otherwise their deadline could wake the timer, while
            // sweepExpired() skips them.
            earliest = row.deadlineMs();
        }
    }
    return earliest;
}

int Notifications::secondsLeft(int id) const
{
    const NotificationData* entry = notification(id);
    // -1 means there is nothing to count: the id is unknown, the request is canceled or it has no
    // limit.
    if (entry == nullptr || entry->canceled || !entry->deadlineMs()) {
        return -1;
    }
    const qint64 left = *entry->deadlineMs() - m_clock->steady().count();
    // Part seconds are dropped, so 1,999 ms gives 1 and 999 ms gives 0 although the request has
    // not expired yet.
    return left <= 0 ? 0 : static_cast<int>(left / 1000);
}

QList<SignRowView> Notifications::signBalances(int id) const
{
    QList<SignRowView> out;
    if (const NotificationData* entry = notification(id)) {
        for (const auto& balance : entry->sign.balances()) {
            out.append({.assetId = qtext(balance.asset_id()), .amount = QString::number(balance.amount())});
        }
    }
    return out;
}

QList<SignRowView> Notifications::signRecipients(int id) const
{
    QList<SignRowView> out;
    if (const NotificationData* entry = notification(id)) {
        for (const auto& recipient : entry->sign.recipients()) {
            out.append({.address = qtext(recipient.address()),
                        .assetId = qtext(recipient.asset_id()),
                        .amount = QString::number(recipient.amount())});
        }
        // Paid amounts the wallet cannot read: the destination is shown all the same.
        for (const auto& address : entry->sign.unknown_amount_recipients()) {
            // The "0" only fills the field; amountUnknown is what a view must check before showing
            // it as an amount. These rows come after those with known amounts.
            out.append({.address = qtext(address), .amount = QStringLiteral("0"), .amountUnknown = true});
        }
    }
    return out;
}

QString Notifications::networkFee(int id) const
{
    const NotificationData* entry = notification(id);
    return entry == nullptr ? QString{} : QString::number(entry->sign.network_fee());
}

void Notifications::setAccepting(const QString& reqId, bool accepting)
{
    // Asking for the state that already holds does nothing, so a reqId is in the list at most once
    // and no signal is repeated.
    if (accepting == m_accepting.contains(reqId)) {
        return;
    }
    note("signerAcceptance", (accepting ? QStringLiteral("+") : QStringLiteral("-")) + reqId);
    if (accepting) {
        m_accepting.append(reqId);
    } else {
        m_accepting.removeAll(reqId);
    }
    emit acceptingChanged();
}

void Notifications::setShowNotificationMenu(int id)
{
    note("showNotificationMenu", QStringLiteral("=%1").arg(id));
    if (assign(m_showMenu, id)) {
        emit showNotificationMenuChanged();
    }
}

// Works on the rows directly, without operation(): once they are gone there is no deadline to set
// a timer for. Neither cleared nor requestResolved is sent.
void Notifications::reset()
{
    m_expiry.reset();
    m_requests.clear();
    changed();
    if (!m_accepting.isEmpty()) {
        m_accepting.clear();
        emit acceptingChanged();
    }
    setShowNotificationMenu(0);
}

Links* Links::create(QQmlEngine*, QJSEngine*)
{
    return AppState::qmlInstance<Links>();
}

void Links::setStoredLink(const QString& link)
{
    // The link may carry a request id: the journal says only that one is kept.
    note("universalLinkStored", link.isEmpty() ? QStringLiteral("=") : QStringLiteral("=link"));
    if (assign(m_stored, link)) {
        emit storedLinkChanged();
    }
}

QString Links::takeStoredLink()
{
    // Copied before the clearing, so the link is handed out once; a second call returns an empty
    // string and signals nothing.
    QString link = m_stored;
    if (!link.isEmpty()) {
        setStoredLink({});
    }
    return link;
}

void Links::setResult(const LinkResult& result)
{
    // Both tables are indexed by the enum's numeric value. Their order must follow the
    // enumerators, and a new enumerator needs its own entry, or the lookup reads past the end.
    static constexpr const char* NAMES[] = {"empty",  "unknownUri",    "unknownScheme", "unknownHost",
                                            "failed", "failedUriPath", "success"};
    static constexpr const char* DETAILS[] = {"", "(swap)", "(tolvane)"};
    note("universalLinkResultState", QLatin1Char('=') + QLatin1String(NAMES[static_cast<int>(result.result)]) +
                                         QLatin1String(DETAILS[static_cast<int>(result.details)]));
    if (assign(m_result, result)) {
        emit resultChanged();
    }
}

void Links::resetResult()
{
    setResult({});
}

void Links::setPayment(const Payment& payment)
{
    note("paymentAmountPageArguments", QStringLiteral("=link"));
    if (assign(m_payment, payment)) {
        emit paymentChanged();
    }
}

Links::Payment Links::takePayment()
{
    // The stored payment is emptied before the signal, so a listener that calls takePayment()
    // again gets an empty one. Taking when nothing is stored stays silent.
    Payment taken = std::exchange(m_payment, Payment{});
    if (taken != Payment{}) {
        note("paymentAmountPageArguments", QStringLiteral(".take"));
        emit paymentChanged();
    }
    return taken;
}

void Links::reset()
{
    setStoredLink({});
    setResult({});
    if (assign(m_payment, Payment{})) {
        emit paymentChanged();
    }
}

namespace {

// The autosign role asks the Sessions object instead of the row, because the flag is not part of
// the session message. That is why setAutosign() has to write the rows again to make views reread
// it.
std::vector<KeyedRecordList<proto::Session>::Role> sessionRoles(const Sessions* sessions)
{
    using S = proto::Session;
    return {
        {"sessionId", [](const S& s) { return QVariant{qtext(s.session_id())}; }},
        {"domain", [](const S& s) { return QVariant{qtext(s.domain())}; }},
        {"isLocal", [](const S& s) { return QVariant{s.is_local()}; }},
        {"autosign", [sessions](const S& s) { return QVariant{sessions->isAutosign(qtext(s.session_id()))}; }},
    };
}

}  // namespace

Sessions::Sessions(StateJournal& journal, QObject* parent)
    : Family{journal, parent}, m_sessions{sessionRoles(this), this}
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
        const QString id = qtext(session.session_id());
        // Ids are unique in the list: a repeated one keeps its first place.
        if (std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.first == id; })) {
            rows.emplace_back(id, session);
        }
    }
    // The rows are replaced before the auto-sign list is filtered, because isLocal() looks
    // sessions up in them.
    m_sessions.replaceAll(std::move(rows));
    QStringList kept;
    // A grant survives only if its session is in the new list and still local: with grants for a
    // and b and a list holding only a local a, just a remains.
    for (const QString& id : m_autosign) {
        if (isLocal(id)) {
            kept.append(id);
        }
    }
    setAutosign(kept);
}

void Sessions::addSession(const proto::Session& session)
{
    const QString id = qtext(session.session_id());
    // A known id keeps its stored session, even if the new message differs; replaceSessions() is
    // the way to refresh it.
    if (m_sessions.contains(id)) {
        return;
    }
    note("sessions", QLatin1Char('+') + id);
    m_sessions.upsert(id, session);
}

void Sessions::removeSession(const QString& sessionId)
{
    note("sessions", QLatin1Char('-') + sessionId);
    // The grant goes with the session, so one added later under the same id starts without
    // auto-sign.
    revokeAutosign(sessionId);
    m_sessions.remove(sessionId);
}

bool Sessions::isLocal(const QString& sessionId) const
{
    const proto::Session* session = m_sessions.find(sessionId);
    return session != nullptr && session->is_local();
}

bool Sessions::grantAutosign(const QString& sessionId)
{
    // A remote site could have its requests signed unseen: auto-sign is for programs
    // on this computer only.
    if (!isLocal(sessionId)) {
        return false;
    }
    if (!m_autosign.contains(sessionId)) {
        setAutosign(m_autosign + QStringList{sessionId});
    }
    return true;
}

void Sessions::revokeAutosign(const QString& sessionId)
{
    if (m_autosign.contains(sessionId)) {
        QStringList next = m_autosign;
        next.removeAll(sessionId);
        setAutosign(next);
    }
}

// An origin alone does not tell which of its sessions sent a request, so every session of that
// domain must have auto-sign. With two sessions and one grant the answer is false, and it is also
// false when no session matches.
bool Sessions::autosignForOrigin(const QString& origin) const
{
    bool any = false;
    for (const auto& [id, session] : m_sessions.rows()) {
        if (qtext(session.domain()) != origin) {
            continue;
        }
        if (!m_autosign.contains(id)) {
            return false;
        }
        any = true;
    }
    return any;
}

void Sessions::setAutosign(const QStringList& sessionIds)
{
    if (m_autosign == sessionIds) {
        return;
    }
    note("autosignSessions", QLatin1Char('=') + sessionIds.join(QLatin1Char(',')));
    // Must be set before the rows are written again, since the autosign role reads the current
    // list.
    m_autosign = sessionIds;
    // The rows' "autosign" role follows.
    for (const auto& [id, session] : std::vector{m_sessions.rows()}) {
        m_sessions.upsert(id, session);
    }
    emit autosignChanged();
}

void Sessions::reset()
{
    // With the rows cleared first, setAutosign() has none left to write again.
    m_sessions.clear();
    setAutosign({});
}

}  // namespace corvanta::app
