// STOKR's round error mark: a red cross on dark blue in a 3-wide red ring.
import QtQuick
import Corvanta.Kit

Rectangle {
    objectName: "stokrErrorIcon"
    width: 66
    height: 66
    radius: 33
    color: Theme.panel
    border.width: 3
    border.color: Theme.error
    KitIcon {
        anchors.centerIn: parent
        name: "close"
        size: 22
        color: Theme.error
    }
}
