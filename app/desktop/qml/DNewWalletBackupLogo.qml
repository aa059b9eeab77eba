// The backup flow's picture: a shield with a lock over it.
import QtQuick
import Corvanta.Kit

Item {
    width: 376
    height: 202
    Rectangle {
        id: shield
        anchors.horizontalCenter: parent.horizontalCenter
        width: 182
        height: 202
        radius: 60
        color: "transparent"
        border.color: Theme.accent
        border.width: 6
    }
    KitIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 57
        name: "locker3"
        size: 73
        color: Theme.accent
    }
}
