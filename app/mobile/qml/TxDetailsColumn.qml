// A label over its value (selectable, white, 14); with `copyButton` a 26 x 26 copy
// button 13 to its right that copies the value with the "Copied" notice.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Column {
    id: column
    property string label
    property string value
    property bool copyButton: false
    spacing: 10

    Label {
        anchors.left: parent.left
        text: column.label
        color: Theme.accent
        font.pixelSize: 15
        font.weight: Font.Medium
    }
    Item {
        width: column.width
        height: Math.max(valueText.implicitHeight, column.copyButton ? 26 : 0)
        TextEdit {
            id: valueText
            objectName: "value"
            anchors.left: parent.left
            // At the label's edge in either direction (set, so that a mirrored layout
            // mirrors it; a value in Latin letters would otherwise keep to the left).
            horizontalAlignment: TextEdit.AlignLeft
            width: parent.width - (column.copyButton ? 26 + 13 : 0)
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            text: column.value
            color: "white"
            font.pixelSize: 14
        }
        DHoverButton {
            objectName: "copyButton"
            visible: column.copyButton
            anchors.right: parent.right
            width: 26
            height: 26
            Accessible.name: qsTr("Copy")
            onClicked: Services.copyToClipboard(column.value)
            KitIcon { anchors.centerIn: parent; name: "copy"; size: 18; color: Theme.accent }
        }
    }
}
