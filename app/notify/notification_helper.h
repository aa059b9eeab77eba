#pragma once
// What a notification leads to: the program's own notifications (server messages,
// waiting connect and sign requests) and the screen a clicked notification opens. A
// payload whose transaction is not known yet waits until the library reports it; the
// library is asked for each such transaction once.

#include "app/core/corvanta_wallet.h"
#include "app/notify/fcm_payload.h"
#include "app/notify/local_notifications.h"

#include <QObject>

#include <functional>
#include <set>
#include <vector>

namespace corvanta::app {

/// UI thread; one per run.
class NotificationHelper : public QObject {
    Q_OBJECT

public:
    NotificationHelper(AppState& state, CorvantaWallet& wallet, LocalNotificationService& service, bool desktop,
                       QObject* parent = nullptr);

    /// Shows, restores and focuses the program's window (desktop click).
    void setBringToFront(std::function<void()> bring) { m_bringToFront = std::move(bring); }

    /// A click on a notification with this payload text.
    void onClicked(const QString& payloadText);
    /// True when the payload has been handled (its screen opened).
    bool onNotificationData(const FcmPayload& payload);
    /// Asks the library for the first waiting payload's transaction (once per txid).
    void requestTxFromBackend();

    [[nodiscard]] const std::vector<FcmPayload>& pending() const { return m_pending; }

signals:
    /// Desktop: the main page is to show its transactions page.
    void transactionsPageRequested();
    /// Desktop: every open pop-up is to close (the notification menu opens next).
    void closePopupsRequested();

private:
    void announce(int id);
    bool onNewTransItem(const proto::TransItem& item);
    bool openTransaction(const proto::TransItem& item, const FcmPayload& payload, bool knownPeg);
    void removePending(const QString& txid);
    void ask(const QString& txid);

    AppState& m_state;
    CorvantaWallet& m_wallet;
    LocalNotificationService& m_service;
    bool m_desktop;
    std::function<void()> m_bringToFront;
    std::vector<FcmPayload> m_pending;
    std::set<QString> m_asked;
};

}  // namespace corvanta::app
