/*
 * Links the notification service, the application state and the wallet. A clicked payload goes
 * through onClicked to onNotificationData, which opens the request or transaction it names. If the
 * transaction is not found, the payload waits in m_pending until a reported item matches it in
 * onNewTransItem, after which the caller removes it. m_asked remembers the ids already requested,
 * which keeps questions to the library from repeating.
 */
#include "app/notify/notification_helper.h"

#include "app/logger/logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace corvanta::app {

namespace {

// The transaction's own id comes first, then the sending id of a peg. Whenever onNewTransItem
// opens an item, this gives the id it matched, so removePending clears the right entries.
QString txidOf(const proto::TransItem& item)
{
    if (item.has_tx()) {
        return qtext(item.tx().txid());
    }
    return item.has_peg() ? qtext(item.peg().txid_send()) : QString{};
}

}  // namespace

NotificationHelper::NotificationHelper(AppState& state, CorvantaWallet& wallet, LocalNotificationService& service,
                                       bool desktop, QObject* parent)
    : QObject{parent}, m_state{state}, m_wallet{wallet}, m_service{service}, m_desktop{desktop}
{
    logger().d(QStringLiteral("Initialize notifications"));
    Notifications& notifications = state.notifications();
    connect(&notifications, &Notifications::notificationRequested, this,
            [this](const QString& title, const QString& body) { m_service.showNotification(title, body); });
    connect(&notifications, &Notifications::txFromBackendWanted, this, &NotificationHelper::requestTxFromBackend);
    if (desktop) {
        connect(&notifications, &Notifications::requestDelivered, this, &NotificationHelper::announce);
    }
    connect(&service.sink(), &NotificationSink::activated, this, &NotificationHelper::onClicked);
    connect(&state.transactions(), &Transactions::lastUpdateChanged, this, [this] {
        for (const proto::TransItem& item : m_state.transactions().lastUpdate()) {
            // True also comes back when nothing is waiting; the removal then has nothing to do.
            if (onNewTransItem(item)) {
                removePending(txidOf(item));
            }
        }
    });
    connect(&state.transactions(), &Transactions::transactionShown, this, [this] {
        const auto& shown = m_state.transactions().shownTransaction();
        if (!shown || !onNewTransItem(*shown)) {
            return;
        }
        removePending(txidOf(*shown));
        proto::To to;
        // Selects the show_transaction message without setting a txid, in contrast to ask(). It is
        // also sent when no payload was waiting, because onNewTransItem returns true for an empty
        // list.
        to.mutable_show_transaction();
        (void)m_wallet.sendMsg(to);
    });
}

void NotificationHelper::announce(int id)
{
    const NotificationData* entry = m_state.notifications().notification(id);
    // The request may have gone by the time its delivery is handled; there is then nothing to
    // announce.
    if (entry == nullptr) {
        return;
    }
    const bool sign = entry->kind == NotificationData::Kind::Sign;
    FcmPayload payload;
    payload.type = sign ? FcmPayloadType::tolvaneSign : FcmPayloadType::tolvaneConnect;
    // The id travels as a JSON number inside the data text, for example {"notificationId":7}, and
    // onNotificationData reads it back when the notification is clicked.
    payload.data = QString::fromUtf8(
        QJsonDocument{QJsonObject{{QStringLiteral("notificationId"), id}}}.toJson(QJsonDocument::Compact));
    const QString title = sign ? tr("Pendrel: Signature Required") : tr("Pendrel: Connection Requested");
    // Copied because the sink may answer much later, when the entry could already be gone.
    const QString reqId = entry->reqId;
    const QString origin = entry->origin;
    const QString kind = jsonText(*payload.type);
    // Serves as the context of a single connection; deleting it after the answer leaves nothing
    // behind for this announcement.
    auto* once = new QObject{this};
    // Connected before the notification is shown, because a sink can refuse at once: without a
    // session bus, FreedesktopNotifications emits shown from inside show().
    connect(&m_service.sink(), &NotificationSink::shown, once,
            [once, reqId, origin, id, kind](bool accepted, const QString& error) {
                const QString what = QStringLiteral("reqId=") + reqId + QStringLiteral(" origin=") + origin +
                                     QStringLiteral(" id=") + QString::number(id) + QStringLiteral(" type=") + kind;
                if (accepted) {
                    logger().d(QStringLiteral("[Notifications] OS notification submitted for ") + what +
                               QStringLiteral("; Notification Center accepted the submission, which does not prove a "
                                              "banner was displayed"));
                } else {
                    logger().e(QStringLiteral("[Notifications] Cannot post the OS notification for ") + what +
                               QStringLiteral(": ") + error);
                }
                once->deleteLater();
            },
            Qt::SingleShotConnection);
    m_service.showNotification(title, {}, toJsonString(payload));
}

void NotificationHelper::onClicked(const QString& payloadText)
{
    // The window is raised before the payload is looked at, so a click on a notification without
    // one still brings the program forward.
    if (m_desktop) {
        logger().d(QStringLiteral("[LocalNotificationService][init]: Desktop notification received"));
        if (m_bringToFront) {
            m_bringToFront();
        }
    }
    if (payloadText.isEmpty()) {
        return;
    }
    // Only the desktop accepts the "word:txid" form as well; elsewhere the text must be JSON, and
    // a failure is logged.
    const auto payload = m_desktop ? readClickedPayload(payloadText) : readPayload(payloadText);
    if (!payload) {
        if (!m_desktop) {
            logger().e(QStringLiteral("[LocalNotificationService][init]: Cannot parse payload: ") + payloadText);
        }
        return;
    }
    onNotificationData(*payload);
}

// False means that the payload has no type or that its transaction is not known yet; only the
// second case leaves it waiting.
bool NotificationHelper::onNotificationData(const FcmPayload& payload)
{
    logger().d(QStringLiteral("Notification data: ") + textOf(payload));
    if (!payload.type) {
        return false;
    }
    if (*payload.type == FcmPayloadType::tolvaneConnect || *payload.type == FcmPayloadType::tolvaneSign) {
        const QJsonDocument data = QJsonDocument::fromJson(payload.data.value_or(QString{}).toUtf8());
        const QJsonValue id = data.object().value(QStringLiteral("notificationId"));
        const double number = id.toDouble(-1);
        // Only a whole number names a request; a request gone meanwhile opens nothing.
        if (!data.isObject() || !id.isDouble() || number != static_cast<double>(static_cast<int>(number)) ||
            m_state.notifications().notification(static_cast<int>(number)) == nullptr) {
            // Counts as handled although nothing opens: waiting would not help, since entries in
            // m_pending are matched by transaction id alone.
            return true;
        }
        // Pop-ups close before the menu is chosen; in the other order the request to close them
        // all would cover the menu too.
        emit closePopupsRequested();
        m_state.notifications().setShowNotificationMenu(static_cast<int>(number));
        return true;
    }
    const QString txid = payload.txid.value_or(QString{});
    // The wallet's own transactions are searched before the peg orders, and the first match, the
    // oldest, wins.
    for (const proto::TransItem* entry : m_state.transactions().store().walletTransactionsOldestFirst()) {
        const proto::TransItem& item = *entry;
        if (item.has_tx() && qtext(item.tx().txid()) == txid) {
            bool knownPeg = false;
            // An item can carry both a transaction and a peg, and either side of the peg being
            // known is enough.
            if (item.has_peg()) {
                knownPeg = m_state.pegs().knowsPegTx(qtext(item.peg().txid_recv())) ||
                           m_state.pegs().knowsPegTx(qtext(item.peg().txid_send()));
            }
            return openTransaction(item, payload, knownPeg);
        }
    }
    for (const auto& [order, pegs] : m_state.pegs().pegOrders()) {
        for (const proto::TransItem& item : pegs) {
            if (item.has_peg() && qtext(item.peg().txid_send()) == txid) {
                return openTransaction(item, payload, m_state.pegs().knowsPegTx(txid));
            }
        }
    }
    logger().d(QStringLiteral("onNotificationData payload not found: ") + textOf(payload));
    // Payloads are compared by all their fields, so clicking the same notification twice queues it
    // once. Two types for one txid wait separately, but removePending clears both together.
    if (std::find(m_pending.begin(), m_pending.end(), payload) == m_pending.end()) {
        m_pending.push_back(payload);
    }
    return false;
}

// On the desktop the dialog receives knownPeg and the payload type plays no part; elsewhere the
// type chooses between the swap and the ordinary details. The result is true in each case, so
// callers can return it directly.
bool NotificationHelper::openTransaction(const proto::TransItem& item, const FcmPayload& payload, bool knownPeg)
{
    if (m_desktop) {
        emit transactionsPageRequested();
        m_state.dialogs().showTx(item, knownPeg);
    } else if (payload.type == FcmPayloadType::swap) {
        m_wallet.showSwapTxDetails(item);
    } else {
        m_wallet.showTxDetails(item);
    }
    return true;
}

// Returns true when the caller may go on, either because nothing was waiting or because a waiting
// payload has just been opened. The caller, not this method, removes the entry.
bool NotificationHelper::onNewTransItem(const proto::TransItem& item)
{
    if (m_pending.empty()) {
        return true;
    }
    QString txid;
    if (item.has_tx()) {
        txid = qtext(item.tx().txid());
    } else if (item.has_peg() && item.peg().is_peg_in()) {
        // Without a transaction, only a peg-in is matched by its sending id. A peg-out leaves txid
        // empty and goes on to the question at the end.
        txid = qtext(item.peg().txid_send());
    }
    if (!txid.isEmpty()) {
        const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                     [&](const FcmPayload& p) { return p.txid == txid; });
        if (it == m_pending.end()) {
            // The item has an id that no payload waits for, so the library is not asked about it.
            return false;
        }
        logger().d(QStringLiteral("Delayed found: ") + qtext(item.id()));
        // The item itself is at hand: it opens even when the list of all transactions
        // does not hold it (an answer about a peg), so the payload cannot wait again.
        const FcmPayload payload = *it;
        bool knownPeg = false;
        if (item.has_peg()) {
            knownPeg = m_state.pegs().knowsPegTx(qtext(item.peg().txid_recv())) ||
                       m_state.pegs().knowsPegTx(qtext(item.peg().txid_send()));
        }
        return openTransaction(item, payload, knownPeg);
    }
    // Reached only with payloads waiting and no id to match them by. For a peg-out, txidOf may
    // still give its sending id; if that is empty too, ask() sends nothing.
    logger().d(QStringLiteral("Delayed not found! Asking BE for tx"));
    ask(txidOf(item));
    return false;
}

void NotificationHelper::removePending(const QString& txid)
{
    // An entry without a txid never equals a given one, not even an empty string, so it stays.
    std::erase_if(m_pending, [&](const FcmPayload& p) { return p.txid == txid; });
}

void NotificationHelper::requestTxFromBackend()
{
    if (!m_pending.empty() && m_pending.front().txid) {
        ask(*m_pending.front().txid);
    }
}

void NotificationHelper::ask(const QString& txid)
{
    // Once per transaction: an answer that settles nothing must not ask again, or the
    // two sides would trade the same question and answer without end.
    if (txid.isEmpty() || !m_asked.insert(txid).second) {
        // insert reports false for an id already in the set, and nothing here takes ids out again,
        // so the limit holds for the helper's whole life.
        return;
    }
    proto::To to;
    to.mutable_show_transaction()->set_txid(txid.toStdString());
    (void)m_wallet.sendMsg(to);
}

}  // namespace corvanta::app
