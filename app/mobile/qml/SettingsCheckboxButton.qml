// A settings row 54 high with the panel fill: a round check box and its label, and a
// chevron at the end (`chevron`). A tap anywhere on the row emits `toggled(!value)`.
import QtQuick
import Corvanta.Kit
import Corvanta.Mobile

DHoverButton {
    id: row
    property bool value: false
    property string label
    property bool chevron: false
    signal toggled(bool value)
    implicitHeight: 54
    accessibleRole: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.name: label
    onClicked: row.toggled(!row.value)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.pressing ? Qt.darker(Theme.panel, 1.1) : Theme.panel
    }
    SettingsCheckbox {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        value: row.value
        label: row.label
    }
    KitIcon {
        visible: row.chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        size: 20
        color: "white"
    }
}
