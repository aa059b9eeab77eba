// The swap button: full width, 54 high, the accent colour, "Swap" (or "Unlock" for a
// locked Jade); it takes only a quote on screen, and turns a white spinner while the
// swap is accepted.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CustomBigButton {
    id: button
    objectName: "swapButton"
    height: 54
    backgroundColor: Theme.accent
    text: InstantSwap.swapButtonText
    enabled: InstantSwap.swapButtonEnabled
    onClicked: if (InstantSwap.swapButtonEnabled) InstantSwap.accept()
    BusyIndicator {
        objectName: "swapSpinner"
        visible: InstantSwap.accepting
        running: visible
        width: 32
        height: 32
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width / 2 + 40
        palette.dark: "white"
    }
}
