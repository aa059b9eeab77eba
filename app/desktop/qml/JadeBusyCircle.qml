// Dots in a circle fading one after another, one turn every 1.2 s while shown: the
// Jade's waiting animation.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: circle
    property real size: 32
    property color color: "white"
    property real phase: 0
    width: size
    height: size

    NumberAnimation {
        target: circle
        property: "phase"
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: circle.visible
    }
    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / 12
            readonly property real dot: circle.size / 7
            width: dot
            height: dot
            radius: dot / 2
            color: circle.color
            x: circle.size / 2 + (circle.size - dot) / 2 * Math.sin(angle) - dot / 2
            y: circle.size / 2 - (circle.size - dot) / 2 * Math.cos(angle) - dot / 2
            // The dot the turn has just passed is brightest.
            opacity: 0.15 + 0.85 * (1 - ((circle.phase - index / 12 + 1) % 1))
        }
    }
}
