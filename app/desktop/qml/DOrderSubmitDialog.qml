// The outcome of a placed limit order: the order as the server took it, the server's
// error, or the AMP ID registration it asks for. Closing it clears the outcome, which
// lets the order buttons act again.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dOrderSubmitDialog"

    readonly property ownOrder order: OrderEntry.submitSuccess
    readonly property string kind: order.valid ? "success"
        : OrderEntry.submitError !== "" ? "error"
        : OrderEntry.submitUnregisteredGaid !== "" ? "gaid" : ""

    title: kind === "success" ? qsTr("Order submit success") : kind === "gaid" ? qsTr("Unregistered AMP ID") : ""
    boxWidth: kind === "gaid" ? 400 : 580
    boxHeight: kind === "gaid" ? 240 : 485
    buttonSpacing: 0

    onCloseRequested: close()
    onKindChanged: if (kind === "") closeLater.start()
    Timer { id: closeLater; interval: 0; onTriggered: dialog.close() }
    Component.onCompleted: {
        if (kind === "")
            closeLater.start()
        okButton.forceActiveFocus()
    }

    Column {
        width: parent.width
        visible: dialog.kind === "success"
        InfoRow { width: parent.width; label: qsTr("Product"); value: dialog.order.productName }
        InfoRow { width: parent.width; label: qsTr("Amount"); value: dialog.order.amountString; assetId: dialog.order.base }
        InfoRow { width: parent.width; label: qsTr("Price per unit"); value: dialog.order.priceString; assetId: dialog.order.quote }
        InfoRow { width: parent.width; label: qsTr("Total"); value: dialog.order.total; assetId: dialog.order.quote }
        InfoRow {
            width: parent.width
            label: qsTr("Side")
            value: dialog.order.sell ? qsTr("Sell") : qsTr("Buy")
            valueColor: dialog.order.sell ? Theme.sell : Theme.buy
        }
        InfoRow { width: parent.width; label: qsTr("Order type"); value: dialog.order.isPrivate ? qsTr("Private") : qsTr("Public") }
        InfoRow { width: parent.width; label: qsTr("Two step"); value: dialog.order.twoStep ? qsTr("Offline") : qsTr("Online") }
        InfoRow {
            visible: dialog.order.isPriceTracking
            width: parent.width
            label: qsTr("Price tracking")
            value: dialog.order.priceTrackingPercent + "%"
        }
    }
    // The error in the look of the other trading errors: the ringed mark, the title and
    // the server's text.
    Column {
        width: parent.width
        visible: dialog.kind === "error"
        DErrorIcon {
            objectName: "submitErrorIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 102
            height: 102
            ringWidth: 8
            markSize: 40
            markColor: "white"
        }
        Item { width: 1; height: 28 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Order submit error")
            color: "white"
            font.pixelSize: 20
        }
        Item { width: 1; height: 12 }
        Label {
            objectName: "submitErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: OrderEntry.submitError
            color: "white"
            font.pixelSize: 14
        }
    }
    UnregisteredGaidNotice {
        width: parent.width
        visible: dialog.kind === "gaid"
        domain: OrderEntry.submitUnregisteredGaid
    }

    buttons: [
        DCustomFilledBigButton {
            id: okButton
            objectName: "submitResultClose"
            // The errors' Close is the size of the other error dialogs'.
            width: dialog.kind === "success" ? 245 : 266
            height: dialog.kind === "success" ? 44 : 49
            text: dialog.kind === "success" ? qsTr("OK") : qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
