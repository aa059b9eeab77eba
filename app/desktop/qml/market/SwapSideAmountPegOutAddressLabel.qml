// The confirmed Bitcoin address of a peg-out: a box 74 high with the address shortened
// in the middle over at most two lines, and a close button that brings the field back.
import QtQuick
import Corvanta.Kit

Rectangle {
    id: box
    objectName: "pegOutAddressLabel"
    property string address
    signal closeRequested()
    height: 74
    radius: 8
    color: Theme.withOpacity(Theme.accent, 0.12)
    border.color: Theme.outline
    MiddleEllipsisText {
        objectName: "pegOutAddressText"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: box.width - 12 - close.width - 8
        fullText: box.address
        maximumLines: 2
        font.pixelSize: 14
    }
    DHoverButton {
        id: close
        objectName: "pegOutAddressClose"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        Accessible.name: qsTr("Close")
        onClicked: box.closeRequested()
        KitIcon {
            anchors.centerIn: parent
            name: "close"
            size: 14
            color: Theme.closeIcon
        }
    }
}
