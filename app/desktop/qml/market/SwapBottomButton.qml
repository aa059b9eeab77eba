// The peg form's submit: full width, 54 high, bright blue, "Peg-In" or "Peg-Out"; it
// acts only while the form can be sent, and turns a white spinner while it is sent.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

CustomBigButton {
    id: button
    objectName: "swapBottomButton"
    height: 54
    backgroundColor: Theme.accent
    text: Pegs.swapTypeString
    enabled: Pegs.swapEnabled
    onClicked: Pegs.swapAccept()
    BusyIndicator {
        objectName: "swapSentSpinner"
        visible: Pegs.swapSent
        running: visible
        width: 32
        height: 32
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width / 2 + 48
        palette.dark: "white"
    }
}
