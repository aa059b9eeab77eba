// What the trading desk's results open: the preview of a quote to take, the outcome
// of a placed order, why an opened order cannot be taken or did not start, the
// accepted quote's transaction and the accept-quote error. Lives with its page; a
// result that arrives after the page went opens nothing.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: listener
    visible: false

    property bool previewShown: false
    property bool submitShown: false

    function showPreview() {
        if (!Quotes.previewOpen || previewShown)
            return
        previewShown = true
        DesktopDialog.showOrderPreview(() => {
            listener.previewShown = false
            Quotes.closePreview()
        })
    }
    function showSubmitResult() {
        const held = OrderEntry.submitSuccess.valid || OrderEntry.submitError !== ""
            || OrderEntry.submitUnregisteredGaid !== ""
        if (!held || submitShown)
            return
        submitShown = true
        DesktopDialog.showOrderSubmitResult(() => {
            listener.submitShown = false
            OrderEntry.dismissSubmitResult()
        })
    }
    property bool startOutcomeShown: false
    function showStartOrderOutcome() {
        if (Orders.startOrderOutcome === Orders.StartOrderOutcome.None || startOutcomeShown)
            return
        startOutcomeShown = true
        DesktopDialog.showStartOrderOutcome(Orders.startOrderOutcome, () => {
            listener.startOutcomeShown = false
            Orders.dismissStartOrderOutcome()
        })
    }
    // A start the library refused: the dialog clears the error (and the held quote)
    // as it closes.
    property bool startErrorShown: false
    function showStartOrderError() {
        if (!Orders.hasStartOrderError || startErrorShown)
            return
        startErrorShown = true
        DesktopDialog.showStartOrderError(() => {
            listener.startErrorShown = false
            Orders.dismissStartOrderError()
        })
    }
    // The transaction of an accepted quote, once the wallet lists it; the quote and the
    // acceptance go when its pop-up closes.
    property bool acceptedShown: false
    function showAccepted() {
        if (OrderEntry.marketAcceptedTxId === "" || acceptedShown)
            return
        acceptedShown = true
        DesktopDialog.showTx(OrderEntry.marketAcceptedTxId, OrderEntry.marketAcceptedTxIsPeg, () => {
            listener.acceptedShown = false
            OrderEntry.finishMarketAccept()
        })
    }
    function showAcceptError() {
        if (OrderEntry.marketAcceptError === "")
            return
        DesktopDialog.showAcceptQuoteErrorDialog(() => {
            Quotes.resetAcceptResult()
        })
    }

    Connections {
        target: Quotes
        function onPreviewChanged() { previewLater.start() }
    }
    Connections {
        target: OrderEntry
        function onSubmitChanged() { submitLater.start() }
        function onMarketAcceptedTxChanged() { acceptedLater.start() }
        function onFormChanged() {
            if (OrderEntry.marketAcceptError !== "" && !listener.acceptErrorShown) {
                listener.acceptErrorShown = true
                acceptErrorLater.start()
            } else if (OrderEntry.marketAcceptError === "") {
                listener.acceptErrorShown = false
            }
        }
    }
    Connections {
        target: Orders
        function onStartOrderOutcomeChanged() { startOutcomeLater.start() }
        function onStartOrderErrorChanged() { startErrorLater.start() }
    }
    property bool acceptErrorShown: false
    // Reactions run on the next turn, and only while the page lives.
    Timer { id: previewLater; interval: 0; running: true; onTriggered: listener.showPreview() }
    Timer { id: submitLater; interval: 0; running: true; onTriggered: listener.showSubmitResult() }
    Timer { id: acceptErrorLater; interval: 0; onTriggered: listener.showAcceptError() }
    Timer { id: acceptedLater; interval: 0; running: true; onTriggered: listener.showAccepted() }
    Timer { id: startOutcomeLater; interval: 0; running: true; onTriggered: listener.showStartOrderOutcome() }
    Timer { id: startErrorLater; interval: 0; running: true; onTriggered: listener.showStartOrderError() }
}
