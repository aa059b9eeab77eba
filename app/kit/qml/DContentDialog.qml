// The desktop dialog frame: an optional title (`title`, a view) above the content (the
// children), and an action bar when `actions` is given (a list of views: one sits at the
// right end; several share the width). The look is the standard dialog theme with
// `style` (a map with any of Theme.dialogStandard's keys, often Theme.dialogTheme)
// merged over it. With `scrollOwner: ScrollOwner.Wrapper` the content scrolls inside
// the frame when it is taller than `maximumHeight`.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: dialog
    property Item title: null
    property list<Item> actions
    onActionsChanged: barRow.fit()
    property bool hasActions: false
    property var style: ({})
    property int scrollOwner: ScrollOwner.Wrapper
    property real maximumWidth: 368
    property real maximumHeight: 756
    default property alias content: body.data

    readonly property var look: Object.assign({}, Theme.dialogStandard, style)

    implicitWidth: maximumWidth
    implicitHeight: Math.min(maximumHeight, column.implicitHeight + bar.implicitHeight)

    Rectangle {
        anchors.fill: parent
        color: dialog.look.background
        radius: dialog.look.radius
    }

    Column {
        id: column
        x: dialog.look.outerPadding
        y: dialog.look.outerPadding
        width: dialog.width - 2 * dialog.look.outerPadding
        spacing: 0
        implicitHeight: titleHolder.height + scroller.height + 2 * dialog.look.outerPadding

        Item {
            id: titleHolder
            visible: dialog.title !== null
            width: parent.width
            height: visible && dialog.title ? dialog.title.implicitHeight + dialog.look.titlePaddingTop + dialog.look.titlePaddingBottom : 0
            children: dialog.title ? [dialog.title] : []
            onChildrenChanged: if (dialog.title) {
                dialog.title.x = dialog.look.titlePaddingLeft
                dialog.title.y = dialog.look.titlePaddingTop
                dialog.title.width = Qt.binding(() => titleHolder.width - dialog.look.titlePaddingLeft - dialog.look.titlePaddingRight)
            }
        }
        Flickable {
            id: scroller
            width: parent.width
            contentWidth: width
            contentHeight: body.childrenRect.height + 2 * dialog.look.bodyPadding
            interactive: dialog.scrollOwner === ScrollOwner.Wrapper && contentHeight > height
            clip: interactive
            height: Math.max(0, Math.min(contentHeight,
                dialog.maximumHeight - titleHolder.height - bar.implicitHeight - 2 * dialog.look.outerPadding))
            ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            Item {
                id: body
                x: dialog.look.bodyPadding
                y: dialog.look.bodyPadding
                width: scroller.width - 2 * dialog.look.bodyPadding
                height: childrenRect.height
            }
        }
    }

    Rectangle {
        id: bar
        visible: dialog.hasActions || dialog.actions.length > 0
        anchors.bottom: parent.bottom
        width: dialog.width
        implicitHeight: visible ? barRow.implicitHeight + 2 * dialog.look.actionsPadding : 0
        height: implicitHeight
        color: dialog.look.actionsBackground
        radius: dialog.look.radius
        // Square top corners: a plain strip over the upper half.
        Rectangle { width: parent.width; height: parent.height / 2; color: parent.color; visible: parent.visible }

        Row {
            id: barRow
            readonly property real spacingValue: dialog.look.actionsSpacing !== undefined ? dialog.look.actionsSpacing : 3
            x: dialog.look.actionsPadding
            y: dialog.look.actionsPadding
            width: bar.width - 2 * dialog.look.actionsPadding
            spacing: spacingValue
            layoutDirection: dialog.actions.length === 1 ? Qt.RightToLeft : Qt.LeftToRight
            implicitHeight: {
                let h = 0
                for (let i = 0; i < dialog.actions.length; ++i)
                    h = Math.max(h, dialog.actions[i].implicitHeight)
                return h
            }
            onWidthChanged: fit()
            Component.onCompleted: fit()
            function fit() {
                const n = dialog.actions.length
                for (let i = 0; i < n; ++i)
                    dialog.actions[i].parent = barRow
                if (n < 2)
                    return
                const each = (width - spacingValue * (n - 1)) / n
                for (let i = 0; i < n; ++i)
                    dialog.actions[i].width = each
            }
        }
    }
}
