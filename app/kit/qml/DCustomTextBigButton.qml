// The large outlined desktop button: 49 high unless given, 12 of space left and right,
// the theme's default style unless a style is given. `enabled: false` shows it disabled.
import QtQuick
import Corvanta.Kit

DButton {
    id: button
    property real sidePadding: 12
    style: Theme.buttonDefaultStyle
    implicitHeight: 49
    implicitWidth: look.paddingLeft + look.paddingRight + 2 * sidePadding + contentWidthHint
    /// Width of the content; the label's by default.
    property real contentWidthHint: textWidth.advanceWidth
    TextMetrics { id: textWidth; font: button.look.font; text: button.text }
}
