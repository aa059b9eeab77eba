// The Orders view of the Markets tab: a card per own order, or the empty picture with
// "No working orders" ("Connecting ..." until the server is connected).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: view

    ListView {
        id: list
        objectName: "workingOrdersList"
        anchors.fill: parent
        visible: count > 0
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: Orders.ownOrders
        delegate: WorkingOrderItem {
            width: list.width
            onDeleteRequested: (orderId) => deleteDialog.ask(orderId)
        }
    }

    Flickable {
        objectName: "workingOrdersEmpty"
        anchors.fill: parent
        visible: list.count === 0
        contentHeight: Math.max(height, empty.height)
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: empty
            anchors.centerIn: parent
            spacing: 24
            // Three placeholder cards, the front one over the two faded ones.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 150
                Repeater {
                    model: [[0, 0, 0.2], [0, 56, 0.2], [24, 36, 1]]
                    Rectangle {
                        required property var modelData
                        x: modelData[0]
                        y: modelData[1]
                        opacity: modelData[2]
                        width: 196
                        height: 90
                        radius: 8
                        color: "#135579"
                        Column {
                            anchors.left: parent.left; anchors.leftMargin: 12; y: 12
                            spacing: 8
                            EmptyTextContainer { width: 120; height: 8 }
                            EmptyTextContainer { width: 150; height: 8 }
                            EmptyTextContainer { width: 90; height: 8 }
                            Row {
                                anchors.left: parent.left
                                spacing: 8
                                Rectangle { width: 40; height: 14; radius: 4; color: "transparent"; border.color: Theme.accent }
                                Rectangle { width: 40; height: 14; radius: 4; color: Theme.accent }
                            }
                        }
                    }
                }
            }
            Label {
                objectName: "workingOrdersEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ClientState.serverConnected ? qsTr("No working orders") : qsTr("Connecting ...")
                color: "white"
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }
    }

    DeleteOrderDialog { id: deleteDialog }
}
