// The round error mark of the error pages.
import QtQuick
import Corvanta.Kit

Rectangle {
    implicitWidth: 60
    implicitHeight: 60
    radius: width / 2
    color: "transparent"
    border.width: 3
    border.color: Theme.error
    KitIcon {
        anchors.centerIn: parent
        name: "error"
        size: 23
        color: Theme.error
    }
}
