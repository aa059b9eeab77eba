// "Delete order?": Yes cancels the order on the server, No (which has the focus) or
// closing it any other way keeps it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

KitDialog {
    id: dialog
    objectName: "deleteOrderDialog"
    property string orderId
    signal deleted()
    dismissOnOutsideClick: true

    function ask(id) {
        orderId = id
        open()
        noButton.forceActiveFocus()
    }
    onClosed: (result) => {
        if (result === DialogReturnValue.Accepted && Orders.cancelOrder(orderId))
            deleted()
    }
    Column {
        width: 343
        padding: 24
        spacing: 24
        Label {
            anchors.left: parent.left
            anchors.leftMargin: parent.leftPadding
            text: qsTr("Delete order?")
            color: "white"
            font.pixelSize: 20
        }
        Item {
            anchors.left: parent.left
            anchors.leftMargin: parent.leftPadding
            width: 343 - 48
            height: 40
            DButton {
                anchors.left: parent.left
                objectName: "deleteOrderYes"
                text: qsTr("Yes")
                width: 100
                height: 40
                onClicked: dialog.close(DialogReturnValue.Accepted)
            }
            DButton {
                id: noButton
                objectName: "deleteOrderNo"
                anchors.right: parent.right
                text: qsTr("No")
                width: 100
                height: 40
                onClicked: dialog.close(DialogReturnValue.Cancelled)
            }
        }
    }
}
