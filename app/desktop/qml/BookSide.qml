// One half of the order book: a row per order (amount and price, the depth bar from
// the middle of the book outwards, own orders marked), or the side's empty text. A
// mirrored (right-to-left) book has the bids on the right, so each row mirrors too: the
// amount at the outer edge, the price, the gap and the depth bar's root at the middle.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: side
    property var model
    property bool bid: true
    property string emptyText
    /// The desktop edits the user's own online order from its row; the phone takes it.
    property bool ownOrdersEditable: true
    readonly property color sideColor: bid ? Theme.buy : Theme.sell
    spacing: 2

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 12
        visible: repeater.count === 0
        width: side.width - 12
        topPadding: 12
        // The phone's half-width side has no room for a long "No active bids" on one line.
        wrapMode: Text.WordWrap
        text: side.emptyText
        color: "#87C1E1"
        font.pixelSize: 14
    }
    Repeater {
        id: repeater
        model: side.model
        DHoverButton {
            id: row
            required property string orderId
            required property string priceString
            required property string amountString
            required property double amountPercent
            required property bool own
            objectName: "bookRow:" + orderId
            width: side.width - 4
            anchors.left: parent.left
            anchors.leftMargin: side.bid ? 0 : 4
            height: 28
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                // The user's own online order is edited; any other one is taken.
                if (side.ownOrdersEditable && row.own && OrderEntry.editOrderById(row.orderId) === "")
                    DesktopDialog.showOrderEdit(() => OrderEntry.cancelEdit())
                else
                    Orders.startOrderFromBook(row.orderId)
            }
            Rectangle {
                anchors.fill: parent
                radius: 4
                color: row.hovering ? (side.bid ? "#176683" : "#4C5D79") : "#135579"
                border.width: row.own ? 1 : 0
                border.color: side.sideColor
            }
            Rectangle {
                objectName: "depthBar"
                visible: width > 0
                height: parent.height
                width: Math.max(0, Math.min(1, row.amountPercent)) * row.width
                x: side.bid !== LayoutMirroring.enabled ? row.width - width : 0
                radius: 4
                color: Theme.withOpacity(side.sideColor, 0.2)
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: row.width - 24
                layoutDirection: side.bid ? Qt.LeftToRight : Qt.RightToLeft
                Label { text: row.amountString; color: "white"; font.pixelSize: 14 }
                Item { width: row.width - 24 - amountWidth.width - priceWidth.width - 12; height: 1 }
                Rectangle {
                    visible: row.own
                    anchors.verticalCenter: parent.verticalCenter
                    width: 5; height: 5; radius: 2.5
                    color: side.sideColor
                }
                Item { width: 7; height: 1 }
                Label { text: row.priceString; color: side.sideColor; font.pixelSize: 14 }
            }
            TextMetrics { id: amountWidth; font.pixelSize: 14; text: row.amountString }
            TextMetrics { id: priceWidth; font.pixelSize: 14; text: row.priceString }
        }
    }
}
