// "Back" of the onboarding pages: an accent frame with rounded corners, the back arrow
// and the label.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 14
    Accessible.name: label.text

    Rectangle {
        width: button.width
        height: button.height
        radius: 8
        color: Theme.shaded("transparent", 0.1, 0.15, button.buttonStates)
        border.color: Theme.accent
        border.width: 1
    }
    Row {
        id: row
        spacing: 7
        anchors.centerIn: parent
        KitIcon { name: "arrow_back3"; size: 18; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
        Label {
            id: label
            text: qsTr("Back")
            color: Theme.accent
            font.pixelSize: 15
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    DFocusBorder { width: button.width; height: button.height; radius: 8; focused: button.focusedVisual }
}
