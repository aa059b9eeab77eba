// "Swap proposal": the quote about to be taken, its fees and the seconds left to sign
// it. Accept takes exactly the quote on screen, once; the dialog closes when the time
// is up, after an accept error, or when the swap's transaction is in the wallet.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dPreviewOrderDialog"
    title: qsTr("Swap proposal")

    readonly property quoteSuccess quote: Quotes.preview
    readonly property bool accepting: Quotes.previewAcceptState === Quotes.AcceptState.Accepting
    property real buttonWidth: 245
    function accept() {
        // Only a quote on screen, with time left, is taken.
        if (quote.valid && Quotes.previewSecondsLeft > 0)
            Quotes.acceptPreview()
    }

    onCloseRequested: close()
    Connections {
        target: Quotes
        function onPreviewSecondsLeftChanged() {
            if (Quotes.previewSecondsLeft === 0)
                closeLater.start()
        }
        function onPreviewAcceptStateChanged() {
            if (Quotes.previewAcceptState === Quotes.AcceptState.Accepted)
                dialog.close()
        }
    }
    Connections {
        target: OrderEntry
        function onFormChanged() {
            if (OrderEntry.marketAcceptError !== "")
                dialog.close()
        }
    }
    Component.onCompleted: if (!quote.valid || Quotes.previewSecondsLeft === 0) closeLater.start()
    Timer { id: closeLater; interval: 0; onTriggered: dialog.close() }
    Keys.onReturnPressed: accept()
    focus: true

    Column {
        width: parent.width
        visible: dialog.quote.valid
        InfoRow { width: parent.width; label: qsTr("Deliver"); value: dialog.quote.deliverAmount; assetId: dialog.quote.deliverAssetId }
        InfoRow { width: parent.width; label: qsTr("Receive"); value: dialog.quote.receiveAmount; assetId: dialog.quote.receiveAssetId }
        InfoRow { width: parent.width; label: qsTr("Price"); value: dialog.quote.priceString + " " + dialog.quote.quoteTicker }
        InfoRow {
            width: parent.width
            label: qsTr("Side")
            value: dialog.quote.sell ? qsTr("Sell") : qsTr("Buy")
            valueColor: dialog.quote.sell ? Theme.sell : Theme.buy
        }
        InfoRow {
            visible: Quotes.previewShowOrderType
            height: visible ? 40 : 0
            width: parent.width
            label: qsTr("Order type")
            value: dialog.quote.twoStep ? qsTr("Offline") : qsTr("Online")
        }
        InfoRow { width: parent.width; label: qsTr("Fixed fee"); value: dialog.quote.fixedFee + " " + dialog.quote.feeTicker }
        InfoRow { width: parent.width; label: qsTr("Server fee"); value: dialog.quote.serverFee + " " + dialog.quote.feeTicker }
        InfoRow {
            objectName: "timeToLive"
            width: parent.width
            label: qsTr("Time-to-live")
            value: qsTr("%1 s.").arg(Quotes.previewSecondsLeft)
        }
    }

    buttons: [
        DCustomTextBigButton {
            objectName: "previewCancel"
            visible: dialog.quote.valid
            width: dialog.buttonWidth
            height: 44
            text: dialog.accepting ? qsTr("Close") : qsTr("Cancel")
            onClicked: dialog.close()
        },
        DCustomFilledBigButton {
            objectName: "previewAccept"
            visible: dialog.quote.valid
            width: dialog.buttonWidth
            height: 44
            text: qsTr("Accept")
            enabled: Quotes.previewAcceptState === Quotes.AcceptState.Empty && Quotes.previewSecondsLeft > 0
            onClicked: dialog.accept()
            BusyIndicator {
                visible: dialog.accepting
                running: visible
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
            }
        }
    ]
}
