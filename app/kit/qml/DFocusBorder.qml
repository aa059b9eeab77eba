// The ring a desktop control draws while it has the keyboard focus: the focus theme's
// border (1 wide, accent blue), with a glow on very wide screens. It lies over the
// control and takes no input.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

Rectangle {
    id: ring
    property bool focused: false
    color: "transparent"
    radius: 0
    border.width: focused ? Theme.focusBorderWidth : 0
    border.color: focused ? Theme.focusBorderColor : "transparent"
    Behavior on border.width { NumberAnimation { duration: Theme.fasterDuration; easing.type: Easing.InOutQuad } }
    z: 100

    // The glow: four soft offsets in the focus colour, only when the theme asks for it.
    Repeater {
        model: ring.focused && Theme.focusGlowFactor > 0 ? 4 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -Theme.focusGlowFactor
            x: index % 2 === 0 ? 1 : -1
            y: index < 2 ? 1 : -1
            radius: ring.radius + Theme.focusGlowFactor
            color: "transparent"
            border.width: Theme.focusGlowFactor * 2.5
            border.color: Theme.withOpacity(Theme.focusBorderColor, 0.25)
        }
    }
}
