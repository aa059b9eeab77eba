#pragma once
// Start-up's links from the connect layer, the notifications and the endpoint family to
// the desktop shell (the phone: to the main page's tabs). A header of its own so that a test makes the same links.

#include "app/connect/connect_hub.h"
#include "app/desktop/shell_requests.h"
#include "app/notify/notification_helper.h"

namespace corvanta::app {

inline void followShellRequests(desktop::ShellRequests& shell, ConnectHub& hub, NotificationHelper& notifications,
                                AppState& state)
{
    using desktop::ShellRequests;
    QObject::connect(&hub.linkListener(), &UniversalLinkListener::marketsPageRequested, &shell,
                     &ShellRequests::showMarkets);
    QObject::connect(&notifications, &NotificationHelper::transactionsPageRequested, &shell,
                     &ShellRequests::showTransactions);
    QObject::connect(&notifications, &NotificationHelper::closePopupsRequested, &shell, &ShellRequests::closePopups);
    QObject::connect(&state.endpoint(), &Endpoint::sendPopupRequested, &shell, &ShellRequests::showSendPopup);
}

/// The phone has no shell requests but the markets tab a swap link opens.
inline void followPhoneRequests(ConnectHub& hub, AppState& state)
{
    QObject::connect(&hub.linkListener(), &UniversalLinkListener::marketsPageRequested, &state.uiStateArgs(), [&state] {
        state.uiStateArgs().selectIndex(2);  // the phone bar's markets tab
    });
}

}  // namespace corvanta::app
