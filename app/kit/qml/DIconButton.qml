// The desktop icon button: a DButton of the icon kind showing one kit icon in the
// resolved foreground colour (`iconColor` overrides it while enabled).
import QtQuick
import Corvanta.Kit

DButton {
    id: button
    property string icon
    property color iconColor: "transparent"
    kind: Theme.IconButton
    implicitWidth: look.iconSize + look.paddingLeft + look.paddingRight
    implicitHeight: look.iconSize + look.paddingTop + look.paddingBottom

    KitIcon {
        name: button.icon
        size: button.look.iconSize
        color: button.enabled && button.iconColor.a > 0 ? button.iconColor : button.look.foreground
        anchors.centerIn: parent
    }
}
