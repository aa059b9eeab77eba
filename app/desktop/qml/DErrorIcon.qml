// The round error mark of the error pages: a red ring around the error glyph (red by
// default; the edit error dialog draws it larger, with a wider ring and a white glyph).
import QtQuick
import Corvanta.Kit

Rectangle {
    id: icon
    property real ringWidth: 3
    property color markColor: Theme.error
    property real markSize: 23
    implicitWidth: 60
    implicitHeight: 60
    radius: width / 2
    color: "transparent"
    border.width: icon.ringWidth
    border.color: Theme.error
    KitIcon {
        anchors.centerIn: parent
        name: "error"
        size: icon.markSize
        color: icon.markColor
    }
}
