// A full-width settings choice 44 high: a round mark (a tick when checked), the content
// (children) or `text`, and a chevron with `arrow`. A press emits `toggled(!checked)`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: row
    property bool checked: false
    property bool arrow: false
    property string text
    signal toggled(bool checked)

    implicitHeight: 44
    implicitWidth: 344
    accessibleRole: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: checked
    onClicked: toggled(!checked)

    default property alias body: body.data

    Rectangle {
        width: row.width
        height: row.height
        radius: 8
        color: Theme.settingsRadioBackground(row.checked, row.buttonStates)
        border.width: 1
        border.color: row.checked ? "transparent" : Theme.outline
    }
    Rectangle {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: 16
        width: 20
        height: 20
        radius: 10
        anchors.verticalCenter: parent.verticalCenter
        color: row.checked ? Theme.accent : "transparent"
        border.color: row.checked ? Theme.accent : Theme.outline
        border.width: row.checked ? 0 : (row.pressing ? 4 : row.hovering ? 2 : 1)
        Behavior on color { ColorAnimation { duration: Theme.fastDuration; easing.type: Easing.InOutQuad } }
        KitIcon {
            visible: row.checked
            name: "check"
            size: row.hovering ? 14 : 12
            color: "white"
            anchors.centerIn: parent
        }
    }
    Label {
        visible: row.text !== ""
        text: row.text
        color: "white"
        font.pixelSize: 14
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: body
        anchors.left: mark.right
        anchors.leftMargin: 10
        anchors.right: chevron.left
        height: row.height
    }
    KitIcon {
        id: chevron
        visible: row.arrow
        name: "chevron_right"
        size: row.arrow ? 20 : 0
        color: "white"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    DFocusBorder { width: row.width; height: row.height; radius: 8; focused: row.focusedVisual }
}
