// A desktop pop-up panel (#1C6086, corners 8) with a close button 20 from its top and
// right edge (emits `closeRequested`), the content (children) and an optional `footer`
// view under it. With `scrollOwner: ScrollOwner.Wrapper` the content scrolls inside the
// panel; with Child it brings its own scrolling. `onPage` paints a plain page behind it
// (for routes that do not close on a click beside them).
import QtQuick
import Corvanta.Kit

Item {
    id: popup
    property real panelWidth: 580
    /// -1: as high as the content.
    property real panelHeight: -1
    property int scrollOwner: ScrollOwner.Wrapper
    property Component footer: null
    property bool onPage: false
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
        height: popup.panelHeight >= 0 ? popup.panelHeight : holder.childrenRect.height + bottomView.height
        radius: 8
        color: Theme.dialogBackground
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }

        Flickable {
            id: scroller
            width: panel.width
            height: panel.height - bottomView.height
            contentWidth: width
            contentHeight: Math.max(height, holder.childrenRect.height)
            interactive: popup.scrollOwner === ScrollOwner.Wrapper && holder.childrenRect.height > height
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
