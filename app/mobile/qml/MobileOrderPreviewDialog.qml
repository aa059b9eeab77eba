// The phone's "Swap proposal": a full page with its app bar over the quote's rows, its
// fees and the seconds left to sign, and Cancel and Accept side by side at the bottom.
// Accept asks for the user's authorization and takes exactly the quote on screen, once;
// the page closes when the time is up, after an accept error, or once the swap's
// transaction is in the wallet. Every close ends the preview (`closed`).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: dialog
    objectName: "mobileOrderPreviewDialog"
    withBackground: true
    signal closed()

    readonly property quoteSuccess quote: Quotes.preview
    readonly property bool accepting: Quotes.previewAcceptState === Quotes.AcceptState.Accepting
    property bool ended: false
    function close() {
        if (ended)
            return
        ended = true
        closed()
    }
    function accept() {
        if (quote.valid && Quotes.previewSecondsLeft > 0)
            Quotes.acceptPreview()
    }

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

    CustomAppBar {
        objectName: "previewAppBar"
        width: dialog.width
        title: qsTr("Swap proposal")
        onBackRequested: dialog.close()
    }

    Flickable {
        id: scroller
        x: 16
        y: 56
        width: dialog.width - 32
        height: buttons.y - y - 16
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        MarketPreviewOrderDialogCommonBody {
            id: body
            width: scroller.width
        }
    }
    Row {
        id: buttons
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: dialog.height - height - 40
        visible: dialog.quote.valid
        spacing: 16
        readonly property real buttonWidth: (dialog.width - 32 - spacing) / 2
        CustomBigButton {
            objectName: "previewCancel"
            width: buttons.buttonWidth
            height: 54
            backgroundColor: "transparent"
            borderColor: Theme.accent
            borderWidth: 1
            text: dialog.accepting ? qsTr("Close") : qsTr("Cancel")
            onClicked: dialog.close()
        }
        CustomBigButton {
            objectName: "previewAccept"
            width: buttons.buttonWidth
            height: 54
            backgroundColor: Theme.accent
            text: qsTr("Accept")
            enabled: Quotes.previewAcceptState === Quotes.AcceptState.Empty && Quotes.previewSecondsLeft > 0
            onClicked: dialog.accept()
            BusyIndicator {
                visible: dialog.accepting
                running: visible
                width: 32
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 8
                palette.dark: "white"
            }
        }
    }
}
