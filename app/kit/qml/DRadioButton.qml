// A desktop radio button: a 20-point mark and, 6 to its right, the content (children)
// or `text`. A press emits `toggled(!checked)`; the owner sets `checked`.
// `outputsList` gives the thinner marks of the send pop-up's output list.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: radio
    property bool checked: false
    property bool outputsList: false
    property string text
    signal toggled(bool checked)

    readonly property radioLook look: Theme.radioLook(checked, buttonStates, outputsList)
    implicitWidth: 26 + Math.max(label.implicitWidth, body.childrenRect.width)
    implicitHeight: Math.max(20, label.implicitHeight, body.childrenRect.height)
    accessibleRole: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: checked
    onClicked: toggled(!checked)

    default property alias body: body.data

    Rectangle {
        id: mark
        width: 20
        height: 20
        radius: 10
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        border.color: radio.look.border
        border.width: radio.look.borderWidth
        Behavior on border.width { NumberAnimation { duration: Theme.fastDuration; easing.type: Easing.InOutQuad } }
        Rectangle {
            anchors.centerIn: parent
            width: 20 - 2 * mark.border.width
            height: width
            radius: width / 2
            color: radio.look.fill
            Behavior on color { ColorAnimation { duration: Theme.fastDuration; easing.type: Easing.InOutQuad } }
        }
    }
    Label {
        id: label
        visible: radio.text !== ""
        text: radio.text
        color: "white"
        anchors.left: parent.left
        anchors.leftMargin: 26
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: body
        anchors.left: parent.left
        anchors.leftMargin: 26
        width: radio.width - 26
        height: radio.height
    }
    DFocusBorder { width: radio.width; height: radio.height; focused: radio.focusedVisual }
}
