// "Order edit error": why the library refused an order edit, in its words (nothing when
// it gave none). Close, the close control, Enter and Escape end it; its listener then
// clears the error.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "editOrderErrorDialog"
    boxWidth: 580
    boxHeight: 485
    buttonSpacing: 0

    onCloseRequested: close()
    Keys.onReturnPressed: close()
    Keys.onEscapePressed: close()
    Component.onCompleted: closeButton.forceActiveFocus()

    Column {
        width: parent.width
        DErrorIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 102
            height: 102
            ringWidth: 8
            markSize: 40
            markColor: "white"
        }
        Item { width: 1; height: 28 }
        Label {
            objectName: "editOrderErrorTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Order edit error")
            color: "white"
            font.pixelSize: 20
        }
        Item { width: 1; height: 12 }
        Label {
            objectName: "editOrderErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Orders.editOrderError
            color: "white"
            font.pixelSize: 14
        }
    }

    buttons: [
        DCustomFilledBigButton {
            id: closeButton
            objectName: "editOrderErrorClose"
            width: 266
            height: 49
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
