// The 18 x 18 desktop check box: border, fill and tick animate to the checked look over
// 200 ms. A press emits `toggled(!checked)`; `enabled: false` draws it in #87C1E1.
import QtQuick
import Corvanta.Kit

DHoverButton {
    id: box
    property bool checked: false
    signal toggled(bool checked)
    implicitWidth: 18
    implicitHeight: 18
    accessibleRole: Accessible.CheckBox
    Accessible.checked: checked
    onClicked: toggled(!checked)

    // 0 unchecked .. 1 checked; animated, so a box shown checked animates into its look.
    property real progress: 0
    Behavior on progress { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    Component.onCompleted: progress = checked ? 1 : 0
    onCheckedChanged: progress = checked ? 1 : 0

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: 6
        color: box.enabled ? Theme.lerp("#1C6086", Theme.accent, box.progress) : "transparent"
        border.width: 1
        border.color: box.enabled ? Theme.lerp("#78AECC", Theme.accent, box.progress) : Theme.placeholderText
        KitIcon {
            anchors.centerIn: parent
            name: "check"
            size: 13
            opacity: box.progress
            color: box.enabled ? "white" : Theme.placeholderText
        }
    }
    DFocusBorder { width: box.width; height: box.height; radius: 6; focused: box.focusedVisual }
}
