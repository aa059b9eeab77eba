// The 44-high order button of the order forms, in the side's colour.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property color color: Theme.buy
    property string text
    implicitHeight: 44
    cursorShape: Qt.PointingHandCursor
    Accessible.name: text
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: !button.enabled ? Theme.withOpacity(button.color, 0.3)
            : button.pressing ? Theme.mixTowardBlack(button.color, 0.2)
            : button.hovering ? Theme.mixTowardWhite(button.color, 0.1) : button.color
    }
    Label {
        anchors.centerIn: parent
        text: button.text
        font.pixelSize: 16
        font.bold: true
        color: button.enabled ? "white" : Theme.disabledForeground
    }
    DFocusBorder {
        anchors.fill: parent
        radius: 8
        focused: button.focusedVisual
    }
}
