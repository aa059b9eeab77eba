// The mark of a transaction with several recipients: a filled circle #2E759C with four
// dots #00C5FF of radius 0.1 x the width around its centre (20 x 20: centres 7 and 13).
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: icon
    implicitWidth: 20
    implicitHeight: 20
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#2E759C"
    }
    Repeater {
        model: 4
        Rectangle {
            required property int index
            readonly property real cx: icon.width / 2 + (index % 2 === 0 ? -0.3 : 0.3) * icon.width / 2
            readonly property real cy: icon.height / 2 + (index < 2 ? -0.3 : 0.3) * icon.height / 2
            readonly property real r: 0.1 * icon.width
            x: cx - r
            y: cy - r
            width: 2 * r
            height: 2 * r
            radius: r
            color: "#00C5FF"
        }
    }
}
