// One line of the details pop-ups: a label at the left, its value at the right.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvanta.Kit

RowLayout {
    property string label
    property string value
    property color valueColor: "white"
    spacing: 12
    implicitHeight: 32
    Label {
        text: parent.label
        color: Theme.accent
        font.pixelSize: 15
        font.weight: Font.Medium
    }
    Item { Layout.fillWidth: true }
    Label {
        objectName: "value"
        text: parent.value
        color: parent.valueColor
        font.pixelSize: 14
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        Layout.maximumWidth: parent.width * 0.7
    }
}
