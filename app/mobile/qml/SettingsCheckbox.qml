// A round check box of 24 (a check mark of 16) followed by its label; it takes no taps
// itself (the row around it does).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: box
    property bool value: false
    property string label
    spacing: 12
    CustomCheckBoxRow {
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
        checked: box.value
        boxSize: 24
        radius: 12
        iconSize: 16
    }
    Label {
        objectName: "checkboxLabel"
        anchors.verticalCenter: parent.verticalCenter
        text: box.label
        color: "white"
        font.pixelSize: 16
    }
}
