// The desktop dialog frame: an optional title (`title`, a view) above the content (the
// children), and an action bar when `actions` is given (a list of views: one sits at the
// trailing end at its own width; several share the width, the first at the leading end,
// so a mirrored (right-to-left) layout mirrors them). The look is the standard dialog
// theme with `style` (a map with any of Theme.dialogStandard's keys, often
// Theme.dialogTheme) merged over it. With `scrollOwner: ScrollOwner.Wrapper` the content
// scrolls inside the frame when the dialog would be taller than `maximumHeight`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: dialog
    property Item title: null
    property list<Item> actions
    property var style: ({})
    property int scrollOwner: ScrollOwner.Wrapper
    property real maximumWidth: 368
    property real maximumHeight: 756
    default property alias content: body.data

    readonly property var look: Object.assign({}, Theme.dialogStandard, style)
    readonly property real titleHeight: title !== null
        ? title.implicitHeight + look.titlePaddingTop + look.titlePaddingBottom : 0
    readonly property real contentHeight: body.childrenRect.height + 2 * look.bodyPadding
    readonly property real barHeight: actions.length > 0 ? barRow.rowHeight + 2 * look.actionsPadding : 0

    implicitWidth: maximumWidth
    implicitHeight: Math.min(maximumHeight, titleHeight + contentHeight + 2 * look.outerPadding + barHeight)

    onTitleChanged: if (title !== null) title.parent = titleHolder
    onActionsChanged: barRow.arrange()
    onWidthChanged: barRow.arrange()
    Component.onCompleted: {
        if (title !== null)
            title.parent = titleHolder
        barRow.arrange()
    }

    Rectangle {
        anchors.fill: parent
        color: dialog.look.background
        radius: dialog.look.radius
    }

    Item {
        id: titleHolder
        x: dialog.look.outerPadding + dialog.look.titlePaddingLeft
        y: dialog.look.outerPadding + dialog.look.titlePaddingTop
        width: dialog.width - 2 * dialog.look.outerPadding - dialog.look.titlePaddingLeft - dialog.look.titlePaddingRight
        height: dialog.title !== null ? dialog.title.implicitHeight : 0
        onWidthChanged: if (dialog.title !== null) dialog.title.width = width
        onChildrenChanged: if (dialog.title !== null) dialog.title.width = width
    }

    Flickable {
        id: scroller
        x: dialog.look.outerPadding
        y: dialog.look.outerPadding + dialog.titleHeight
        width: dialog.width - 2 * dialog.look.outerPadding
        // The content gives way first when the dialog is short of room.
        height: Math.max(0, dialog.height - y - dialog.look.outerPadding - dialog.barHeight)
        contentWidth: width
        contentHeight: dialog.contentHeight
        interactive: dialog.scrollOwner === ScrollOwner.Wrapper && contentHeight > height
        clip: contentHeight > height
        // Shown for as long as the content does not fit, so that what lies below the
        // edge is seen to be there.
        ScrollBar.vertical: ScrollBar {
            objectName: "dialogScrollBar"
            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        Item {
            id: body
            x: dialog.look.bodyPadding
            y: dialog.look.bodyPadding
            width: scroller.width - 2 * dialog.look.bodyPadding
            height: dialog.scrollOwner === ScrollOwner.Child ? scroller.height - 2 * dialog.look.bodyPadding
                                                            : childrenRect.height
        }
    }

    Rectangle {
        id: bar
        visible: dialog.actions.length > 0
        y: dialog.height - height
        width: dialog.width
        height: dialog.barHeight
        color: dialog.look.actionsBackground
        radius: dialog.look.radius
        // Square top corners: a plain strip over the upper half.
        Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }

        Item {
            id: barRow
            readonly property real spacing: dialog.look.actionsSpacing !== undefined ? dialog.look.actionsSpacing : 3
            property real rowHeight: 0
            x: dialog.look.actionsPadding
            y: dialog.look.actionsPadding
            width: bar.width - 2 * dialog.look.actionsPadding
            height: rowHeight
            LayoutMirroring.onEnabledChanged: arrange()

            function arrange() {
                // The list may be half filled while it is being assigned.
                const items = []
                for (let i = 0; i < dialog.actions.length; ++i) {
                    if (dialog.actions[i])
                        items.push(dialog.actions[i])
                }
                const n = items.length
                let tallest = 0
                for (const action of items) {
                    action.parent = barRow
                    action.y = 0
                    tallest = Math.max(tallest, action.height > 0 ? action.height : action.implicitHeight)
                }
                rowHeight = tallest
                const mirrored = LayoutMirroring.enabled
                if (n === 1) {
                    // One action at the trailing end, at its own width.
                    items[0].x = mirrored ? 0 : width - items[0].width
                    return
                }
                const each = (width - spacing * (n - 1)) / n
                for (let i = 0; i < n; ++i) {
                    items[i].width = each
                    items[i].x = mirrored ? width - each - i * (each + spacing) : i * (each + spacing)
                }
            }
        }
    }
}
