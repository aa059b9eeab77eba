#pragma once
// What the layers under the views ask of the desktop shell: a swap link shows the
// markets page, a clicked transaction notification the transactions page, a clicked
// request notification closes the pop-ups, and a local endpoint client's payment
// opens the send pop-up in place of any other. Each goes the way the user's own click goes (the
// navigation bar, the dialog facade).

#include "app/state/app_state.h"

#include <QObject>

namespace corvanta::app::desktop {

/// UI thread. Owner: start-up (or a test); the pop-ups go to the mounted shell.
class ShellRequests : public QObject {
    Q_OBJECT

public:
    explicit ShellRequests(AppState& state, QObject* parent = nullptr);

    /// The navigation bar's "Swap Markets".
    void showMarkets();
    /// The navigation bar's "Transactions".
    void showTransactions();
    /// Closes the facade's pop-ups of the mounted shell (none mounted: nothing to close).
    void closePopups();
    /// Forgets the outputs and inputs of an earlier send, closes the pop-ups, then opens
    /// the facade's send pop-up (no shell mounted: nothing).
    void showSendPopup();

private:
    void press(UiStateArgs::NavigationItem item);

    AppState& m_state;
};

}  // namespace corvanta::app::desktop
