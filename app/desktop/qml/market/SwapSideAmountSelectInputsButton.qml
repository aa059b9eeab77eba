// Coin selection of a transfer side: "SELECT INPUTS" outlined while none is chosen; with
// inputs chosen a filled button with a check mark and "{} INPUTS" for their number.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DButton {
    id: button
    objectName: "selectInputsButton"
    property int count: 0
    height: 24
    implicitWidth: content.implicitWidth + 20
    style: count > 0 ? Theme.buttonFilledStyle : Theme.buttonDefaultStyle
    // The text as a child: the styles' labels are larger than a 24-high button.
    readonly property string label: count > 0 ? qsTr("%n INPUTS", "", count) : qsTr("SELECT INPUTS")
    Accessible.name: label
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        KitIcon {
            visible: button.count > 0
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 12
            color: button.foreground
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            color: button.foreground
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
}
