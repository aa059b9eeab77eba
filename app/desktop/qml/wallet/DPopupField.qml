// A field's label in the transaction and peg pop-ups, at the leading edge of its line;
// the field's value follows on its own line below, so the field itself holds none.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

Item {
    id: field
    property string label
    readonly property string value: ""
    implicitHeight: labelText.implicitHeight
    Label {
        id: labelText
        objectName: "fieldLabel"
        anchors.left: parent.left
        text: field.label
        color: "white"
        font.pixelSize: 14
        font.weight: Font.Medium
    }
}
