// The ringed mark of the settings' result and deletion dialogs: a 102 x 102 circle with
// an 8-wide ring, the icon white in its middle; "delete" rings it in the error colour,
// "success" in the accent colour.
import QtQuick
import Corvanta.Kit

Rectangle {
    id: mark
    property string type: "success"
    readonly property color ring: mark.type === "delete" ? Theme.error : Theme.accent
    width: 102
    height: 102
    radius: 51
    color: Qt.rgba(mark.ring.r, mark.ring.g, mark.ring.b, 0.2)
    border.width: 8
    border.color: mark.ring
    KitIcon {
        anchors.centerIn: parent
        name: mark.type === "delete" ? "delete" : "check"
        size: 27
        color: "white"
    }
}
