// The two-choice switch: a track 456 x 34, a thumb over half of it (the first half when
// `value` is on), and the two labels; the first half is the leading one (the right in a
// mirrored layout). A press emits `toggled(!value)`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: toggle
    property bool value: true
    property string firstLabel
    property string secondLabel
    signal toggled(bool value)

    implicitWidth: 456
    implicitHeight: 34
    accessibleRole: Accessible.CheckBox
    Accessible.checked: value
    onClicked: toggled(!value)

    Rectangle {
        id: track
        width: toggle.width
        height: toggle.height
        radius: 10
        color: Theme.toggleTrackColor(toggle.buttonStates)
        border.color: "transparent"
        border.width: 2
    }
    Rectangle {
        id: thumb
        objectName: "toggleThumb"
        width: toggle.width / 2
        height: toggle.height
        radius: 8
        x: toggle.value !== LayoutMirroring.enabled ? 0 : toggle.width / 2
        color: Theme.toggleThumbColor(toggle.buttonStates)
        Behavior on x { NumberAnimation { duration: Theme.fastDuration; easing.type: Easing.InOutQuad } }
    }
    Label {
        anchors.left: parent.left
        width: toggle.width / 2
        height: toggle.height
        text: toggle.firstLabel
        color: toggle.value ? "white" : "#78AECC"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Label {
        anchors.right: parent.right
        width: toggle.width / 2
        height: toggle.height
        text: toggle.secondLabel
        color: toggle.value ? "#78AECC" : "white"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    DFocusBorder { width: toggle.width; height: toggle.height; radius: 10; focused: toggle.focusedVisual }
}
