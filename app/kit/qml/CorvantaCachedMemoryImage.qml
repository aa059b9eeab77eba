// An asset's registry icon (`source`, a data URL) at the given size; an empty box while
// it decodes, and the help icon when there is no icon or it cannot be decoded.
import QtQuick
import Corvanta.Kit

Item {
    id: root
    property string source
    implicitWidth: 24
    implicitHeight: 24

    Image {
        id: image
        anchors.fill: parent
        source: root.source
        sourceSize.width: root.width
        sourceSize.height: root.height
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        visible: status === Image.Ready
    }
    KitIcon {
        visible: root.source === "" || image.status === Image.Error
        name: "help"
        size: Math.min(root.width, root.height)
        color: "white"
        anchors.centerIn: parent
    }
}
