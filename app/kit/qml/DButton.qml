// The styled desktop push button. Its look is a dButtonStyle resolved for the current
// states: each entry from `style`, else the theme's default style (icon style for
// `kind: Theme.IconButton`), else the built-in default. Give `text` for a label, or
// children for any content (they can read `foreground`).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button

    property dButtonStyle style: Theme.emptyStyle()
    property int kind: Theme.Button
    property string text
    readonly property buttonLook look: Theme.resolveButton(style, kind, buttonStates)
    readonly property color foreground: look.foreground

    implicitWidth: Math.max(look.minWidth, label.implicitWidth + look.paddingLeft + look.paddingRight)
    implicitHeight: Math.max(look.minHeight, label.implicitHeight + look.paddingTop + look.paddingBottom)
    Accessible.name: text

    Rectangle {
        id: face
        width: button.width
        height: button.height
        color: button.look.background
        radius: button.look.radius
        border.color: button.look.border
        border.width: button.look.borderWidth
        Behavior on color { ColorAnimation { duration: Theme.fasterDuration; easing.type: Easing.InOutQuad } }
    }

    Label {
        id: label
        visible: button.text !== ""
        text: button.text
        font: button.look.font
        color: button.look.foreground
        x: button.look.paddingLeft + (button.width - button.look.paddingLeft - button.look.paddingRight - width) / 2
        y: button.look.paddingTop + (button.height - button.look.paddingTop - button.look.paddingBottom - height) / 2
        width: Math.min(implicitWidth, Math.max(0, button.width - button.look.paddingLeft - button.look.paddingRight))
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }

    DFocusBorder {
        width: button.width
        height: button.height
        radius: button.look.radius
        focused: button.focusedVisual
    }
}
