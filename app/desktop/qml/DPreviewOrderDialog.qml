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

    MarketPreviewOrderDialogCommonBody {
        width: parent.width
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
