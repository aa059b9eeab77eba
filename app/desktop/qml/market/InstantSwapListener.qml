// The instant swap page's first, invisible element: the index price is asked for as the
// page shows (and by the state whenever the pair changes); a finished swap shows its
// transaction once the wallet lists it (the desktop's pop-up, after which the home page
// shows; the phone's details page); a refused one shows the accept-quote error dialog,
// and closing it frees the page for a new quote. On the phone the page draws that
// dialog: it opens on `acceptErrorRequested` and reports `acceptErrorClosed()`.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: listener
    signal acceptErrorRequested(string message)
    property bool acceptErrorShown: false
    property bool completedShown: false

    function acceptErrorClosed() {
        listener.acceptErrorShown = false
        InstantSwap.dismissAcceptError()
    }

    Component.onCompleted: InstantSwap.pageShown()
    Component.onDestruction: InstantSwap.pageHidden()

    function follow() {
        if (InstantSwap.acceptError !== "" && !listener.acceptErrorShown) {
            listener.acceptErrorShown = true
            acceptErrorLater.start()
        }
        if (InstantSwap.completedTxid !== "" && !listener.completedShown) {
            listener.completedShown = true
            completedLater.start()
        }
    }
    Connections {
        target: InstantSwap
        function onStateChanged() { listener.follow() }
    }
    // Each reaction runs after the change that caused it.
    Timer {
        id: completedLater
        interval: 0
        onTriggered: {
            const txid = InstantSwap.completedTxid
            if (Theme.isDesktop) {
                DesktopDialog.showTx(txid, false, () => {
                    listener.completedShown = false
                    InstantSwap.dismissCompleted()
                    MainNavigation.press(0)
                })
            } else {
                listener.completedShown = false
                InstantSwap.dismissCompleted()
                Wallet.openTxDetails(txid)
            }
        }
    }
    Timer {
        id: acceptErrorLater
        interval: 0
        onTriggered: {
            if (Theme.isDesktop)
                DesktopDialog.showAcceptQuoteErrorDialog(() => listener.acceptErrorClosed(), InstantSwap.acceptError)
            else
                listener.acceptErrorRequested(InstantSwap.acceptError)
        }
    }
}
