// The two-segment toggle: the leading half (the left, the right in a mirrored layout)
// always shows `inactiveText`, the other `activeText`, highlighted while `value` is true. A tap emits
// `toggled(!value)`; `enabled: false` shows the value and ignores taps.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: toggle
    property bool value: false
    property string activeText
    property string inactiveText
    property color activeColor: Theme.highlight
    property color inactiveColor: "transparent"
    property real fontSize: 14
    signal toggled(bool value)

    implicitWidth: 240
    implicitHeight: 36
    radius: 8
    color: Theme.deepBackground
    border.color: Theme.highlight
    border.width: 1

    Rectangle {
        id: highlight
        y: toggle.border.width
        width: toggle.width / 2 - toggle.border.width
        height: toggle.height - 2 * toggle.border.width
        x: toggle.value !== LayoutMirroring.enabled ? toggle.width / 2 : toggle.border.width
        radius: 6 - toggle.border.width
        color: toggle.enabled ? toggle.activeColor : Theme.withOpacity(Theme.highlight, 0.2)
    }
    Repeater {
        model: 2
        Label {
            required property int index
            readonly property bool lit: (index === 1) === toggle.value
            x: (index === 0) !== LayoutMirroring.enabled ? toggle.border.width : toggle.width / 2
            width: toggle.width / 2 - toggle.border.width
            height: toggle.height
            text: index === 0 ? toggle.inactiveText : toggle.activeText
            font.pixelSize: toggle.fontSize
            font.weight: Font.Medium
            color: lit ? (toggle.enabled ? "white" : "#78AECC") : "#78AECC"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.name: value ? activeText : inactiveText
    Accessible.onPressAction: if (toggle.enabled) toggle.toggled(!toggle.value)
    TapHandler {
        enabled: toggle.enabled
        onTapped: toggle.toggled(!toggle.value)
    }
}
