// A placeholder bar (corners 8) where a text is still missing; its height is fixed when
// it is created (10 unless given).
import QtQuick

Rectangle {
    id: bar
    property real barHeight: 10
    radius: 8
    height: 10
    Component.onCompleted: height = barHeight
}
