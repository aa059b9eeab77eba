// The notifications menu: "Notifications" and "Clear all" over one card per request,
// newest first, 10 apart, in a 370-wide panel as high as the newest card and its frame
// (163 without requests); older cards are reached by scrolling. It unfolds in 150 ms
// and folds in 75 ms; its cards exist from the opening until it has folded away, and a
// card keeps its state while others come and go above it.
//
// No button of it takes the keyboard focus by itself: the menu opens on its own when a
// request arrives, and a stray Enter must never accept one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect
import Corvanta.Desktop

ToolbarDropMenu {
    id: menu
    objectName: "notificationMenu"

    readonly property int count: cards.count
    readonly property real firstHeight: cards.count > 0 && cards.itemAt(0) !== null ? cards.itemAt(0).height : 0
    readonly property real fullHeight: count === 0 ? 163 : firstHeight + 58
    readonly property notificationStyle look: Theme.notificationMenuStyle

    height: Math.round(fullHeight * unfold)

    Item {
        id: panel
        width: menu.width
        height: menu.fullHeight

        Rectangle {
            anchors.fill: parent
            color: menu.look.background
            radius: menu.look.radius
        }
        // Clicks on the panel stay on it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Item {
            id: header
            x: menu.look.padding
            y: menu.look.padding
            width: panel.width - 2 * menu.look.padding
            height: 28
            Label {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Notifications")
                color: "white"
                font.pixelSize: 16
            }
            MenuTextButton {
                objectName: "clearAllNotifications"
                visible: menu.count > 0
                enabled: visible
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Clear all")
                onClicked: Connect.clearAll()
            }
        }

        Label {
            objectName: "noNotifications"
            visible: menu.count === 0
            x: header.x
            y: header.y + header.height + 10
            width: header.width
            height: panel.height - y - menu.look.padding
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No new notifications")
            color: "#87C1E1"
            font.pixelSize: 14
        }

        Flickable {
            id: scroller
            objectName: "notificationList"
            visible: menu.count > 0
            x: header.x
            y: header.y + header.height + 10
            width: header.width
            height: panel.height - y - menu.look.padding
            contentWidth: width
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: column
                width: scroller.width
                spacing: 10
                Repeater {
                    id: cards
                    // Cards live while the menu shows.
                    model: menu.shown ? Notifications.requests : null
                    delegate: Loader {
                        id: card
                        required property var model
                        required property int kind
                        required property string reqId
                        required property string origin
                        required property bool canceled
                        width: column.width
                        objectName: "notificationCard:" + card.model.id
                        Component.onCompleted: card.setSource(
                            card.kind === Notifications.RequestKind.Sign ? "NotificationItemSignRequest.qml"
                                                                         : "NotificationItemConnectRequest.qml",
                            { entryId: card.model.id, reqId: card.reqId, origin: card.origin, canceled: card.canceled })
                        Binding {
                            when: card.status === Loader.Ready
                            target: card.item
                            property: "canceled"
                            value: card.canceled
                        }
                    }
                }
            }
        }
    }
}
