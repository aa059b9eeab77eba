// The phone's "Order error": why an order the user opened (from the book or a link) did
// not start, on a full pop-up. Its close control, "CLOSE" and the system back all run
// the dismiss operation (the error is cleared first), so the dialog never goes with the
// error still held.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CorvantaPopup {
    id: dialog
    objectName: "mobileStartOrderErrorDialog"
    /// The dismiss operation (`onClose`): clears the error and closes the dialog.
    signal close()
    horizontalInset: true
    onCloseRequested: dialog.close()

    Column {
        width: parent.width
        Item { width: 1; height: 100 }
        // The round error mark: a 166 x 166 disc with a 3-wide ring and the cross.
        Rectangle {
            objectName: "startOrderErrorMark"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 166
            height: 166
            radius: width / 2
            color: "#135579"
            border.width: 3
            border.color: "#FF7878"
            KitIcon {
                anchors.centerIn: parent
                name: "close"
                size: Math.round(parent.height / 2.35)
                color: "#FF7878"
            }
        }
        Item { width: 1; height: 32 }
        Label {
            objectName: "startOrderErrorTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Order error")
            font: Theme.titleLarge.font
            color: "white"
        }
        Item { width: 1; height: 12 }
        Label {
            objectName: "startOrderErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Orders.hasStartOrderError ? Orders.startOrderError : ""
            color: "white"
            font.pixelSize: 16
        }
    }
    CustomBigButton {
        objectName: "startOrderClose"
        y: parent.height - height - 16
        width: parent.width
        height: 54
        backgroundColor: Theme.accent
        text: qsTr("CLOSE")
        onClicked: dialog.close()
    }
}
