// A framed box (corners 8) in the theme's ColoredContainerStyle, or `style`; the
// children sit inside the padding less the border width.
import QtQuick
import Corvanta.Kit

Rectangle {
    id: box
    property coloredContainerStyle style: Theme.coloredContainerStyle
    default property alias content: inner.data
    readonly property real insetX: style.paddingHorizontal - style.borderWidth
    readonly property real insetY: style.paddingVertical - style.borderWidth

    implicitWidth: inner.childrenRect.width + 2 * (insetX + style.borderWidth)
    implicitHeight: inner.childrenRect.height + 2 * (insetY + style.borderWidth)
    radius: 8
    color: style.background
    border.color: style.border
    border.width: style.borderWidth

    Item {
        id: inner
        x: box.style.borderWidth + box.insetX
        y: box.style.borderWidth + box.insetY
        width: box.width - 2 * x
        height: box.height - 2 * y
    }
}
