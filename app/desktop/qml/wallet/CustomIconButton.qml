// A round 48 x 48 icon button with its label 8 below: white with a dark icon, accent
// with a white icon while the pointer is over it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    property string label
    property string iconName
    implicitWidth: Math.max(48, caption.implicitWidth)
    implicitHeight: 48 + 8 + caption.implicitHeight
    Accessible.name: label
    Rectangle {
        id: circle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
        radius: 24
        color: button.hovering ? Theme.accent : "white"
        KitIcon { anchors.centerIn: parent; name: button.iconName; size: 16; color: button.hovering ? "white" : "#0F3A57" }
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: circle.bottom
        anchors.topMargin: 8
        text: button.label
        color: "white"
        font.pixelSize: 14
    }
}
