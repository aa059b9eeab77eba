// A desktop pop-up panel (#1C6086, corners 8) with a close button 20 from its top and
// right edge (emits `closeRequested`), the content (children) and an optional `footer`
// view under it. With `scrollOwner: ScrollOwner.Wrapper` the content scrolls inside the
// panel, a bar showing that it does; with Child it brings its own scrolling. The panel is at most as high as the
// pop-up less 16 (or `clearance`, when more) above and below. `onPage` paints a plain page behind it
// (for routes that do not close on a click beside them).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: popup
    property real panelWidth: 580
    /// -1: as high as the content.
    property real panelHeight: -1
    property int scrollOwner: ScrollOwner.Wrapper
    property Component footer: null
    /// The footer as an item made by the owner (for owners whose components are bound to
    /// their own context); shown like `footer`, under the content.
    property Item footerItem: null
    onFooterItemChanged: if (footerItem !== null) footerItem.parent = footerSlot
    property bool onPage: false
    property real clearance: 0
    signal closeRequested()
    default property alias content: holder.data
    readonly property alias contentArea: holder

    Rectangle {
        visible: popup.onPage
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        id: panel
        objectName: "popupPanel"
        anchors.centerIn: parent
        width: popup.panelWidth
        // Never taller than the window leaves room for (16 above and below): a small window
        // scrolls the content instead of cutting off the title or the footer's buttons.
        height: Math.min(popup.panelHeight >= 0 ? popup.panelHeight : holder.childrenRect.height + bottomView.height + footerSlot.height,
                         popup.height > 0 ? Math.max(0, popup.height - 2 * Math.max(16, popup.clearance)) : Infinity)
        radius: 8
        color: Theme.dialogBackground
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }

        // A press on the panel's empty parts stays on the panel: beneath it lies the route's
        // barrier, which closes the pop-up (and drops what the user entered).
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Flickable {
            id: scroller
            width: panel.width
            height: panel.height - bottomView.height - footerSlot.height
            contentWidth: width
            contentHeight: Math.max(height, holder.childrenRect.height)
            interactive: popup.scrollOwner === ScrollOwner.Wrapper && holder.childrenRect.height > height
            // Content taller than its room stays above the footer.
            clip: holder.childrenRect.height > height
            // Shown for as long as the content does not fit, so that what lies below the
            // edge is seen to be there.
            ScrollBar.vertical: ScrollBar {
                objectName: "popupScrollBar"
                policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            Item {
                id: holder
                width: scroller.width
                height: popup.scrollOwner === ScrollOwner.Child ? scroller.height : Math.max(scroller.height, childrenRect.height)
            }
        }
        Loader {
            id: bottomView
            active: popup.footer !== null
            sourceComponent: popup.footer
            width: panel.width
            anchors.bottom: parent.bottom
            height: item ? (item as Item).implicitHeight : 0
        }
        Item {
            id: footerSlot
            width: panel.width
            anchors.bottom: parent.bottom
            height: popup.footerItem !== null && popup.footerItem.visible ? popup.footerItem.implicitHeight : 0
            onWidthChanged: if (popup.footerItem !== null) popup.footerItem.width = width
            onChildrenChanged: if (popup.footerItem !== null) popup.footerItem.width = width
        }
        DIconButton {
            objectName: "popupClose"
            icon: "close"
            iconColor: Theme.closeIcon
            anchors.top: parent.top
            anchors.topMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 20
            onClicked: popup.closeRequested()
            Accessible.name: qsTr("Close")
        }
    }
}
