// The round bright-blue 48 x 48 button with the swap picture that exchanges the two
// sides of a transfer.
import QtQuick
import Corvanta.Kit

DHoverButton {
    id: button
    objectName: "swapArrows"
    property color color: Theme.accent
    width: 48
    height: 48
    Accessible.name: qsTr("Swap sides")
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.pressing ? Theme.mixTowardBlack(button.color, 0.15)
             : button.hovering ? Theme.mixTowardBlack(button.color, 0.1) : button.color
    }
    KitIcon {
        anchors.centerIn: parent
        name: "swap_arrows"
        size: 22
    }
}
