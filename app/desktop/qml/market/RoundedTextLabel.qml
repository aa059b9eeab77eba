// A pale-blue label 26 high for a price line (the instant swap's index price, the peg's
// conversion rate): the text dark at 14, 16 in from each side, the corners rounded 0
// top left, 16 top right, 12 bottom left and 16 bottom right.
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Corvanta.Kit

Item {
    id: label
    property string text
    property color color: "#BFE9FF"
    implicitWidth: textItem.implicitWidth + 32
    implicitHeight: 26
    // The right corners share the height.
    readonly property real rightRadius: Math.min(16, height / 2)
    readonly property real bottomLeft: Math.min(12, height / 2)

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: label.color
            strokeColor: "transparent"
            startX: 0; startY: 0
            PathLine { x: label.width - label.rightRadius; y: 0 }
            PathArc { x: label.width; y: label.rightRadius; radiusX: label.rightRadius; radiusY: label.rightRadius }
            PathLine { x: label.width; y: label.height - label.rightRadius }
            PathArc { x: label.width - label.rightRadius; y: label.height; radiusX: label.rightRadius; radiusY: label.rightRadius }
            PathLine { x: label.bottomLeft; y: label.height }
            PathArc { x: 0; y: label.height - label.bottomLeft; radiusX: label.bottomLeft; radiusY: label.bottomLeft }
            PathLine { x: 0; y: 0 }
        }
    }
    Label {
        id: textItem
        objectName: "roundedText"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        font.pixelSize: 14
        color: "#0C3A55"
    }
}
