// The back (or close) button of the phone frames: a square of the style's size with the
// icon in the style's colour (#AED7FF by default). `clicked` is the press; the frames
// hand it on as their back or close request.
import QtQuick
import Corvanta.Kit

DHoverButton {
    id: button
    property customBackButtonStyle style: Theme.customBackButtonStyle
    property string icon: "arrow_back"
    property color color: style.color
    implicitWidth: style.width
    implicitHeight: style.height
    Accessible.name: icon === "close" ? qsTr("Close") : qsTr("Back")

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.pressing ? Theme.withOpacity("white", 0.12) : button.hovering ? Theme.withOpacity("white", 0.08) : "transparent"
    }
    KitIcon { name: button.icon; size: button.style.iconSize; color: button.color; anchors.centerIn: parent }
}
