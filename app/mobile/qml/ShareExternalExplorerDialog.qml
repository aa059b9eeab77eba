// The explorer sheet of a transaction's details: over the whole screen, a sheet at the
// bottom (top corners 16) with "Blinded data" (only when both are offered) and
// "Unblinded data"; a tap above the sheet closes it, a choice leaves it open.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Popup {
    id: dialog
    objectName: "shareExplorerDialog"
    /// true: the two choices share the addresses; false: they open them.
    property bool share: false
    /// false: only the unblinded link is offered.
    property bool bothOffered: true
    signal blindedChosen()
    signal unblindedChosen()

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Item {}
    Overlay.modal: Rectangle { color: "#80000000" }

    MouseArea {
        objectName: "shareExplorerOutside"
        width: parent.width
        height: sheet.y
        onClicked: dialog.close()
    }
    Rectangle {
        id: sheet
        objectName: "shareExplorerSheet"
        width: parent.width
        height: dialog.bothOffered ? 165 : 84
        anchors.bottom: parent.bottom
        radius: 16
        color: Theme.dialogBackground
        // Only the top corners are round.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Column {
            x: 24
            y: 20
            width: parent.width - 48
            spacing: 8
            BlindedButton {
                objectName: "blindedChoice"
                visible: dialog.bothOffered
                width: parent.width
                unblinded: false
                share: dialog.share
                onClicked: dialog.blindedChosen()
            }
            Rectangle {
                visible: dialog.bothOffered
                width: parent.width
                height: 1
                color: "#84ADC6"
                opacity: 0.4
            }
            BlindedButton {
                objectName: "unblindedChoice"
                width: parent.width
                unblinded: true
                share: dialog.share
                onClicked: dialog.unblindedChosen()
            }
        }
    }
}
