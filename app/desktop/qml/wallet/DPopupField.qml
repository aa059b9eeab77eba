// A field of the transaction and peg pop-ups: its label at the left and, at the right end
// of the same line, its value part (empty where the value follows on its own line).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

Item {
    id: field
    property string label
    property string value
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
    Label {
        id: labelText
        anchors.left: parent.left
        text: field.label
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
    Label {
        id: valueText
        anchors.right: parent.right
        text: field.value
        color: "white"
        font.pixelSize: 14
    }
}
