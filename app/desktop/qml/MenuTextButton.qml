// A text button of the toolbar menus' headers ("Clear all", "Disconnect all"): accent
// text, a faint background while hovered or pressed.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property string text
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 28
    Accessible.name: text
    cursorShape: Qt.PointingHandCursor

    Rectangle {
        width: button.width
        height: button.height
        radius: 4
        color: Theme.toolbarButtonBackground(button.buttonStates)
    }
    Label {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: Theme.accent
        font.pixelSize: 14
    }
    DFocusBorder { width: button.width; height: button.height; focused: button.focusedVisual }
}
