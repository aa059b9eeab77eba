// A 24 x 24 icon button of a table row: no border, square corners.
import QtQuick
import Corvanta.Kit

DButton {
    id: button
    property string icon
    width: 24
    height: 24
    implicitWidth: 24
    implicitHeight: 24
    style: Theme.buttonWithoutBorderStyle
    cursorShape: Qt.PointingHandCursor
    KitIcon {
        anchors.centerIn: parent
        name: button.icon
        size: 20
        color: button.foreground
    }
}
