// Between the two sides: the top of the receive panel (a band with rounded upper
// corners), the button that turns the sides round, and the index price in a rounded
// label once the server gave one.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: divider
    property color receiveColor: Theme.deepBackground
    height: 48

    Rectangle {
        y: 24
        width: divider.width
        height: 24
        radius: 8
        color: divider.receiveColor
        Rectangle { y: 8; width: parent.width; height: 16; color: parent.color }
    }
    InstantSwapDividerButton {
        anchors.left: parent.left
        anchors.leftMargin: 16
        enabled: !InstantSwap.inputLocked
        onClicked: InstantSwap.exchangeAssets()
    }
    RoundedTextLabel {
        objectName: "swapIndexPrice"
        visible: InstantSwap.indexPriceText !== ""
        x: 16 + 48 + 8
        anchors.verticalCenter: parent.verticalCenter
        text: InstantSwap.indexPriceText
    }
}
