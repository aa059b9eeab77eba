// What the phone order pages' results open over the page: the preview of the quote to
// take, the outcome of a placed limit order, why an opened order cannot be taken or did
// not start, and the refused acceptance. Each shows while the trading state holds it;
// closing one clears it there. An accepted quote opens its transaction's details once
// the wallet lists it. Lives with its page.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: listener
    readonly property bool submitHeld: OrderEntry.submitSuccess.valid || OrderEntry.submitError !== ""
                                       || OrderEntry.submitUnregisteredGaid !== ""
    readonly property bool startOutcomeHeld: Orders.startOrderOutcome !== Orders.StartOrderOutcome.None
    readonly property bool dialogShown: Quotes.previewOpen || submitHeld || OrderEntry.marketAcceptError !== ""
                                        || startOutcomeHeld || Orders.hasStartOrderError

    /// The order button: the quote on screen becomes the preview quote, and the preview
    /// opens over the page (a locked Jade is asked to unlock instead).
    function showSwapTradeDialog() {
        OrderEntry.openMarketPreview(true)
    }
    /// A back press closes the dialog on top.
    function back() {
        if (Quotes.previewOpen)
            Quotes.closePreview()
        else if (submitResult.item !== null)
            (submitResult.item as OrderSubmitDialog).back()
        else if (OrderEntry.marketAcceptError !== "")
            Quotes.resetAcceptResult()
        else if (startOutcome.item !== null)
            (startOutcome.item as DStartOrderErrorDialog).close()
        else if (startError.item !== null)
            (startError.item as MarketStartOrderErrorDialog).dismiss()
    }
    // The accepted quote's transaction: its details, on the next turn; the quote and the
    // acceptance go with it.
    Connections {
        target: OrderEntry
        function onMarketAcceptedTxChanged() { acceptedLater.start() }
    }
    Timer {
        id: acceptedLater
        interval: 0
        running: true
        onTriggered: {
            const txid = OrderEntry.marketAcceptedTxId
            if (txid === "")
                return
            OrderEntry.finishMarketAccept()
            Wallet.openTxDetails(txid)
        }
    }

    // The dialogs lie over the whole page on a barrier that takes the taps.
    component Barrier: Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent }
    }

    Loader {
        objectName: "mobileOrderPreview"
        anchors.fill: parent
        active: Quotes.previewOpen
        sourceComponent: MobileOrderPreviewDialog {
            onClosed: Quotes.closePreview()
        }
    }
    Loader {
        id: submitResult
        objectName: "mobileOrderSubmitResult"
        anchors.fill: parent
        active: listener.submitHeld
        sourceComponent: OrderSubmitDialog {}
    }
    // The desktop's start-order outcome dialogs in the phone's width: their own closing
    // (the quotes stopped) runs, then the outcome goes.
    Item {
        anchors.fill: parent
        visible: startOutcome.active
        Barrier {}
        Loader {
            id: startOutcome
            objectName: "mobileStartOrderOutcome"
            anchors.fill: parent
            active: listener.startOutcomeHeld
            sourceComponent: DStartOrderErrorDialog {
                takesFocus: false
                // The desktop's route of the outcome names the shared view's kind.
                routeName: Orders.startOrderOutcome === Orders.StartOrderOutcome.LowBalance
                           ? "/startOrderLowBalanceErrorDialog"
                           : Orders.startOrderOutcome === Orders.StartOrderOutcome.UnregisteredGaid
                             ? "/startOrderUnregisteredGaidDialog" : "/startOrderQuoteErrorDialog"
                onClosed: Orders.dismissStartOrderOutcome()
            }
        }
    }
    // The order that did not start: the layout's own dialog (here the full pop-up); the
    // barrier keeps taps from the page, and only the dialog's own controls dismiss it.
    Item {
        anchors.fill: parent
        visible: startError.active
        Barrier {}
        Loader {
            id: startError
            objectName: "mobileStartOrderError"
            anchors.fill: parent
            active: Orders.hasStartOrderError && !listener.startOutcomeHeld
            sourceComponent: MarketStartOrderErrorDialog {}
        }
    }
    Item {
        objectName: "acceptErrorOverlay"
        anchors.fill: parent
        visible: OrderEntry.marketAcceptError !== ""
        Barrier {}
        DAcceptQuoteErrorDialog {
            objectName: "acceptErrorDialog"
            anchors.fill: parent
            focus: false
            onClosed: Quotes.resetAcceptResult()
        }
    }
}
