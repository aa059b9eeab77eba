// A button of the top toolbar: an icon and, when given, a 12-point label, accent blue
// while hovered; darker while hovered and pressed.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property string text
    property string icon
    property real iconSize: 20
    implicitHeight: 34
    implicitWidth: row.implicitWidth + 24
    Accessible.name: text

    Rectangle {
        width: button.width
        height: button.height
        color: Theme.toolbarButtonBackground(button.buttonStates)
        radius: 4
    }
    Row {
        id: row
        spacing: 6
        anchors.centerIn: parent
        KitIcon {
            name: button.icon
            size: button.iconSize
            color: button.hovering ? Theme.accent : "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            visible: button.text !== ""
            text: button.text
            font.pixelSize: 12
            color: button.hovering ? Theme.accent : "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    DFocusBorder { width: button.width; height: button.height; focused: button.focusedVisual }
}
