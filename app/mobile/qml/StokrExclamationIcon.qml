// STOKR's round warning mark: an orange exclamation mark in a 3-wide orange ring.
import QtQuick
import Corvanta.Kit

Rectangle {
    objectName: "stokrExclamationIcon"
    width: 66
    height: 66
    radius: 33
    color: "transparent"
    border.width: 3
    border.color: Theme.warning
    KitIcon {
        anchors.centerIn: parent
        name: "exclamation_mark"
        size: 27
        color: Theme.warning
    }
}
