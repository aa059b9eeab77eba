#pragma once
// What asks for the user: dialogs, notifications and connected-session requests,
// incoming links, and the connected sessions themselves.

#include "app/messages/message_glue.h"
#include "app/platform/clock.h"
#include "app/state/family.h"
#include "app/state/keyed_list.h"

#include <QDateTime>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <QPointer>

#include <functional>
#include <map>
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
    /// The same, and `closed` runs (while `context` lives) once the user has closed the
    /// dialog; at once when no view shows error dialogs, so nothing waits for ever.
    void showErrorDialog(const QString& text, const QString& button, QObject* context, std::function<void()> closed);
    /// A view closed the error dialog of `ticket` (the request's; 0 waits for nothing).
    Q_INVOKABLE void errorDialogClosed(int ticket);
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
    /// `ticket`: pass it to errorDialogClosed when the dialog closes (0: nobody waits).
    void errorDialogRequested(const QString& text, const QString& button, int ticket);
    /// The signing time of a swap ran out ("Quote expired" in place of the error dialog).
    void quoteExpiredRequested();
    /// Amounts in smallest units as decimal text.
    void insufficientFundsRequested(const QString& assetId, const QString& available, const QString& required);
    void txDialogRequested(const QString& txid, bool knownPeg);

private:
    std::optional<ErrorDialog> m_lastError;
    std::optional<proto::From_ShowInsufficientFunds> m_lastFunds;
    std::optional<TxDialog> m_lastTx;
    struct Waiter {
        QPointer<QObject> context;
        std::function<void()> closed;
    };
    std::map<int, Waiter> m_waiting;
    int m_nextTicket = 0;
};

/// One connect or sign request of a connected web application, waiting for the user.
struct NotificationData {
    enum class Kind { Connect, Sign };
    /// Given in arrival order from 1; names the entry in the list, the attention
    /// service and OS notifications.
    int id = 0;
    Kind kind = Kind::Connect;
    QString reqId;
    QString origin;
    /// The sign details as received (balances, recipients, fee); empty for Connect.
    proto::From_SignerRequest_Sign sign;
    /// The library withdrew it; it leaves the list right after.
    bool canceled = false;
    /// When it arrived, for the views.
    QDateTime createdAt;
    /// When it arrived on the monotonic clock: deadlines count from here.
    qint64 arrivedMs = 0;
    /// Its lifetime; none never expires.
    std::optional<qint64> ttlMs;

    [[nodiscard]] std::optional<qint64> deadlineMs() const
    {
        return ttlMs ? std::optional{arrivedMs + *ttlMs} : std::nullopt;
    }
};

/// One line of a sign request's balances (`address` empty) or recipients: the amount in
/// the asset's smallest unit, as decimal text; `amountUnknown` for a recipient the wallet
/// cannot read (its amount "0", its asset empty).
class SignRowView {
    Q_GADGET
    QML_VALUE_TYPE(signRow)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(bool amountUnknown MEMBER amountUnknown CONSTANT)

public:
    QString address{};
    QString assetId{};
    QString amount{};
    bool amountUnknown = false;
};

/// Notifications: local notifications to show ("localNotifications"), the request for
/// transactions a push message named ("notificationHelper"), the connect and sign
/// requests of connected sessions waiting for the user ("notifications", newest
/// first), the acceptances under way ("signerAcceptance") and the request whose menu
/// entry the desktop is to open ("showNotificationMenu").
///
/// Deadlines run on the monotonic clock: a request with a lifetime leaves the list
/// (Expired) when its lifetime has passed since it arrived; nothing is sent for it.
/// The family only keeps the list: answering, announcing and the window's attention
/// are the controllers' (they follow the signals below).
class Notifications : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: id, reqId, origin, kind (RequestKind), canceled, hasTtl, networkFee (text).
    Q_PROPERTY(corvanta::app::KeyedList* requests READ requestList CONSTANT)
    /// At least one request waits (is not cancelled).
    Q_PROPERTY(bool activeNotifications READ activeNotifications NOTIFY requestsChanged)
    Q_PROPERTY(int pendingBadgeCount READ pendingBadgeCount NOTIFY requestsChanged)
    /// The oldest waiting request's id; 0 when none waits.
    Q_PROPERTY(int nextPendingId READ nextPendingId NOTIFY requestsChanged)
    /// Request ids whose acceptance is under way: their accept controls stay disabled.
    Q_PROPERTY(QStringList acceptingReqIds READ acceptingReqIds NOTIFY acceptingChanged)
    /// The request id the desktop notification menu is to open on; 0 for none.
    Q_PROPERTY(int showNotificationMenu READ showNotificationMenu NOTIFY showNotificationMenuChanged)
    /// Counts up once a second while a request with a lifetime waits: bindings that
    /// read `secondsLeft` name it to be evaluated again.
    Q_PROPERTY(int countdownTick READ countdownTick NOTIFY countdownTickChanged)

public:
    enum class RequestKind { Connect, Sign };
    Q_ENUM(RequestKind)
    enum class RemovalReason { AcceptedByUser, RejectedByUser, Expired, RemoteCancel };
    Q_ENUM(RemovalReason)

    /// Deadlines are measured on `clock`'s steady time; the countdown follows `ticker`.
    Notifications(StateJournal& journal, Clock& clock, SecondTicker& ticker, QObject* parent = nullptr);
    ~Notifications() override;
    static Notifications* create(QQmlEngine*, QJSEngine*);

    /// Deadlines from now on run on `clock` (AppState moves every family together).
    void setClock(Clock& clock);

    void showNotification(const QString& title, const QString& body);
    void requestTxFromBackend();

    [[nodiscard]] KeyedList* requestList() { return &m_requests; }
    [[nodiscard]] const KeyedRecordList<NotificationData>& requests() const { return m_requests; }

    /// Adds a connect or sign request in front and answers its id; 0 when it was
    /// dropped because its lifetime had already passed (a lifetime of 0 or less).
    int addNotification(const proto::From_SignerRequest& request);
    /// Removes the entry `id` (an unknown id still updates the badge and tells the
    /// attention service it was resolved).
    Q_INVOKABLE void removeNotification(int id, corvanta::app::Notifications::RemovalReason reason);
    /// Marks every entry of `reqId` cancelled at once and removes them (RemoteCancel)
    /// after the current event has been handled.
    void cancelNotification(const QString& reqId);
    /// Empties the list without any reason: nothing is answered.
    void clearAll();
    /// Removes (Expired) every waiting entry whose deadline is reached.
    void sweepExpired();

    [[nodiscard]] const NotificationData* notification(int id) const;
    /// The entry `id` while it waits for the same `reqId`; null once it expired, was
    /// cancelled, answered or replaced.
    [[nodiscard]] const NotificationData* pendingRequest(int id, const QString& reqId) const;
    /// The oldest waiting entry, or null.
    [[nodiscard]] const NotificationData* nextPendingRequest() const;
    [[nodiscard]] bool activeNotifications() const { return pendingBadgeCount() > 0; }
    [[nodiscard]] int pendingBadgeCount() const;
    [[nodiscard]] int nextPendingId() const;
    /// The earliest deadline of the waiting entries with a lifetime.
    [[nodiscard]] std::optional<qint64> nextExpiryDeadline() const;
    /// Whole seconds left before the entry's deadline (0 once reached); -1 when the
    /// entry is unknown, cancelled or has no lifetime.
    Q_INVOKABLE [[nodiscard]] int secondsLeft(int id) const;

    /// The sign details of entry `id` for the views: how each asset's balance changes,
    /// the recipients (those the wallet can read, then those it cannot), the fee as
    /// decimal text.
    Q_INVOKABLE [[nodiscard]] QList<corvanta::app::SignRowView> signBalances(int id) const;
    Q_INVOKABLE [[nodiscard]] QList<corvanta::app::SignRowView> signRecipients(int id) const;
    Q_INVOKABLE [[nodiscard]] QString networkFee(int id) const;

    [[nodiscard]] QStringList acceptingReqIds() const { return m_accepting; }
    [[nodiscard]] bool isAccepting(const QString& reqId) const { return m_accepting.contains(reqId); }
    void setAccepting(const QString& reqId, bool accepting);

    [[nodiscard]] int showNotificationMenu() const { return m_showMenu; }
    /// Asks the desktop to open the notification menu on `id`; the menu resets it to 0.
    Q_INVOKABLE void setShowNotificationMenu(int id);

    [[nodiscard]] int countdownTick() const { return m_tick; }

    void reset() override;

signals:
    void notificationRequested(const QString& title, const QString& body);
    void txFromBackendWanted();
    void requestsChanged();
    void acceptingChanged();
    void showNotificationMenuChanged();
    void countdownTickChanged();
    /// A request entered the list.
    void requestDelivered(int id);
    /// A request left the list (not by clearAll).
    void requestResolved(int id, corvanta::app::Notifications::RemovalReason reason);
    /// The number of waiting requests after a change of the list.
    void badgeChanged(int count);
    /// clearAll ran.
    void cleared();

private:
    /// Runs `step` as one operation: the expiry timer is re-armed once, after it.
    template <typename Step>
    void operation(Step&& step);
    void rearm();
    void armCountdown();
    void changed();
    void removeMany(const QList<int>& ids, RemovalReason reason);

    KeyedRecordList<NotificationData> m_requests;
    Clock* m_clock;
    SecondTicker& m_ticker;
    int m_lastId = 0;
    int m_operations = 0;
    std::unique_ptr<Timer> m_expiry;
    SecondTicker::Subscription m_countdown;
    int m_tick = 0;
    QStringList m_accepting;
    int m_showMenu = 0;
};

/// Incoming links: the stored link that waits for the wallet ("universalLinkStored")
/// and the result of the last handled link ("universalLinkResultState"): its case,
/// the swap it names, the wallet-connect link it carried, or the payment it asks for.
class Links : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString storedLink READ storedLink NOTIFY storedLinkChanged)
    Q_PROPERTY(Result result READ result NOTIFY resultChanged)
    Q_PROPERTY(Details details READ details NOTIFY resultChanged)
    /// Swap details: the order id exactly as the link carries it, and the private id
    /// (empty when none).
    Q_PROPERTY(QString swapOrderId READ swapOrderId NOTIFY resultChanged)
    Q_PROPERTY(QString swapPrivateId READ swapPrivateId NOTIFY resultChanged)
    /// Wallet-connect details: the link's text.
    Q_PROPERTY(QString tolvaneLink READ tolvaneLink NOTIFY resultChanged)
    /// The payment a "/send/" or "/app2app/" link asked for: its fields as read.
    Q_PROPERTY(QString paymentAddress READ paymentAddress NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentAmount READ paymentAmount NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentAssetId READ paymentAssetId NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentTicker READ paymentTicker NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentLabel READ paymentLabel NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentMessage READ paymentMessage NOTIFY paymentChanged)
    Q_PROPERTY(QString paymentAddressType READ paymentAddressType NOTIFY paymentChanged)

public:
    enum class Result { Empty, UnknownUri, UnknownScheme, UnknownHost, Failed, FailedUriPath, Success };
    Q_ENUM(Result)
    enum class Details { None, Swap, Tolvane };
    Q_ENUM(Details)

    struct LinkResult {
        Result result = Result::Empty;
        Details details = Details::None;
        QString orderId;
        QString privateId;
        QString tolvaneLink;
        friend bool operator==(const LinkResult&, const LinkResult&) = default;
    };
    /// A payment a link asked for (amount as decimal text in whole units, "" for none).
    struct Payment {
        QString address;
        QString amount;
        QString assetId;
        QString ticker;
        QString label;
        QString message;
        QString addressType;
        friend bool operator==(const Payment&, const Payment&) = default;
    };

    using Family::Family;
    static Links* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const QString& storedLink() const { return m_stored; }
    /// Keeps `link` for when the wallet is loaded (replacing one kept before).
    void setStoredLink(const QString& link);
    /// The stored link, which is forgotten: it is handled once.
    [[nodiscard]] QString takeStoredLink();

    [[nodiscard]] const LinkResult& linkResult() const { return m_result; }
    [[nodiscard]] Result result() const { return m_result.result; }
    [[nodiscard]] Details details() const { return m_result.details; }
    [[nodiscard]] const QString& swapOrderId() const { return m_result.orderId; }
    [[nodiscard]] const QString& swapPrivateId() const { return m_result.privateId; }
    [[nodiscard]] const QString& tolvaneLink() const { return m_result.tolvaneLink; }
    void setResult(const LinkResult& result);
    /// Back to Empty (a consumer took the result).
    Q_INVOKABLE void resetResult();

    [[nodiscard]] const Payment& payment() const { return m_payment; }
    [[nodiscard]] const QString& paymentAddress() const { return m_payment.address; }
    [[nodiscard]] const QString& paymentAmount() const { return m_payment.amount; }
    [[nodiscard]] const QString& paymentAssetId() const { return m_payment.assetId; }
    [[nodiscard]] const QString& paymentTicker() const { return m_payment.ticker; }
    [[nodiscard]] const QString& paymentLabel() const { return m_payment.label; }
    [[nodiscard]] const QString& paymentMessage() const { return m_payment.message; }
    [[nodiscard]] const QString& paymentAddressType() const { return m_payment.addressType; }
    void setPayment(const Payment& payment);
    /// The payment, which is forgotten: the page it opened takes it once.
    [[nodiscard]] Payment takePayment();

    void reset() override;

signals:
    void storedLinkChanged();
    void resultChanged();
    void paymentChanged();

private:
    QString m_stored;
    LinkResult m_result;
    Payment m_payment;
};

/// Connected sessions ("sessions", by session id, in the library's order) and the
/// sessions whose sign requests are answered without asking, within the auto-sign
/// limit ("autosignSessions").
///
/// Auto-sign belongs to the session the user granted it on, not to its domain text:
/// a later session that names the same domain is not trusted by it, and the grant is
/// never stored, so it does not outlive the run or the session.
class Sessions : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: sessionId, domain, isLocal, autosign.
    Q_PROPERTY(corvanta::app::KeyedList* sessions READ sessionList CONSTANT)
    Q_PROPERTY(QStringList autosignSessions READ autosignSessions NOTIFY autosignChanged)

public:
    explicit Sessions(StateJournal& journal, QObject* parent = nullptr);
    static Sessions* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* sessionList() { return &m_sessions; }
    [[nodiscard]] const KeyedRecordList<proto::Session>& sessions() const { return m_sessions; }
    /// Whether a listed session has exactly this domain.
    [[nodiscard]] bool hasDomain(const QString& domain) const;
    /// Replaces the list; grants of sessions no longer listed, or no longer local, go.
    void replaceSessions(const proto::From_SessionList& list);
    /// Adds a session not yet listed.
    void addSession(const proto::Session& session);
    /// Removes the session and its grant.
    void removeSession(const QString& sessionId);

    [[nodiscard]] const QStringList& autosignSessions() const { return m_autosign; }
    Q_INVOKABLE [[nodiscard]] bool isAutosign(const QString& sessionId) const { return m_autosign.contains(sessionId); }
    /// Whether a listed session is one of a program on this computer; only such a
    /// session may sign without asking.
    [[nodiscard]] bool isLocal(const QString& sessionId) const;
    /// Grants auto-sign to a listed local session (the user has authenticated); false
    /// for an unknown or a remote one.
    bool grantAutosign(const QString& sessionId);
    void revokeAutosign(const QString& sessionId);
    /// A sign request from `origin` may be auto-signed: at least one session of that
    /// domain is listed and every one of them has the grant (the request does not say
    /// which of them sent it).
    [[nodiscard]] bool autosignForOrigin(const QString& origin) const;

    void reset() override;

signals:
    void autosignChanged();

private:
    void setAutosign(const QStringList& sessionIds);

    KeyedRecordList<proto::Session> m_sessions;
    QStringList m_autosign;
};

}  // namespace corvanta::app
