// The activity indicator: five accent dots in a row 66 x 10, pulsing one after another
// every 1.2 seconds while shown.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

Item {
    id: dots
    implicitWidth: 66
    implicitHeight: 10
    property real phase: 0
    NumberAnimation {
        target: dots
        property: "phase"
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: dots.visible
    }
    Repeater {
        model: 5
        Rectangle {
            required property int index
            x: index * (dots.width - 10) / 4
            width: 10
            height: 10
            radius: 5
            color: Theme.accent
            opacity: 0.2 + 0.8 * (Math.sin(2 * Math.PI * (dots.phase - index * 0.25)) + 1) / 2
        }
    }
}
