// The tool tip of a hovered element, shown `delay` ms after the pointer came to rest.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

ToolTip {
    id: tip
    property bool shown: false
    visible: shown
    delay: 500
    contentItem: Label {
        text: tip.text
        color: "white"
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
    background: Rectangle { color: Theme.deepBackground; radius: 4; border.color: Theme.outline }
}
