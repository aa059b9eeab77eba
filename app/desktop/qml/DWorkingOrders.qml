// The user's open orders on the trading server: pair, amounts, side, kind and the time
// left, with copy-link, edit and delete per row. Rows are not sorted here: the trading
// state's order is kept.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: table
    objectName: "dWorkingOrders"

    readonly property var weights: [115, 180, 150, 180, 60, 105, 80, 110]

    // The edited order lives in the order form's state: held while its dialog is open,
    // so an edit begun from the home page (where no order form shows) keeps it.
    property bool editing: false
    StateScope { scope: StateScope.OrderEntry; active: table.editing }
    function cellWidth(i) { return (width - 16) * weights[i] / 980 }

    Row {
        id: header
        anchors.left: parent.left
        anchors.leftMargin: 8
        height: 43
        Repeater {
            model: [qsTr("Trading pair"), qsTr("Amount"), qsTr("Price per unit"), qsTr("Total"), qsTr("Side"),
                    qsTr("Order type"), qsTr("Two step"), qsTr("TTL")]
            Label {
                required property string modelData
                required property int index
                width: table.cellWidth(index)
                height: 43
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font: Theme.labelSmall.font
                color: Theme.secondaryText
            }
        }
    }
    Rectangle { y: 43; width: table.width; height: 1; color: Theme.outline }

    Label {
        objectName: "workingOrdersEmpty"
        visible: list.count === 0
        y: 44 + 63
        anchors.horizontalCenter: parent.horizontalCenter
        text: ClientState.serverConnected ? qsTr("No working orders") : qsTr("Connecting ...")
        color: Theme.secondaryText
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "workingOrdersList"
        y: 44
        width: table.width
        height: table.height - y
        clip: true
        model: Orders.ownOrders
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: row
            required property string orderId
            required property string productName
            required property string amountString
            required property string priceString
            required property string total
            required property string base
            required property string quote
            required property bool sell
            required property string orderTypeDescription
            required property string offlineSwapTypeDescription
            required property bool isPrivate
            required property bool twoStep
            required property bool exclamationMark
            required property bool questionMark
            required property string expireDescription
            required property string ttl
            objectName: "workingOrder:" + orderId
            width: list.width
            height: 43

            // The last seconds of an order turn its row red for good.
            property bool ending: false
            onExpireDescriptionChanged: if (ttl !== "" && Number(ttl) <= 5) ending = true
            Rectangle {
                anchors.fill: parent
                color: row.ending ? "#EF5350" : "transparent"
                Behavior on color { ColorAnimation { duration: 300 } }
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                height: 43
                Row {
                    width: table.cellWidth(0)
                    height: 43
                    spacing: 6
                    Label { anchors.verticalCenter: parent.verticalCenter; text: row.productName; color: "white"; font: Theme.titleSmall.font }
                    KitIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.exclamationMark
                        name: "error"; size: 18; color: Theme.error
                        HoverHandler { id: errorHover }
                        HintToolTip { shown: errorHover.hovered; text: qsTr("Order amount become less than the minimum after partially matching or there is no UTXOs") }
                    }
                    KitIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.questionMark && !row.exclamationMark
                        name: "warning"; size: 18; color: Theme.warning
                        HoverHandler { id: warningHover }
                        HintToolTip { shown: warningHover.hovered; text: qsTr("Not enough UTXOs to cover the requested amount") }
                    }
                }
                AssetCell { width: table.cellWidth(1); assetId: row.base; text: row.amountString }
                AssetCell { width: table.cellWidth(2); assetId: row.quote; text: row.priceString }
                AssetCell { width: table.cellWidth(3); assetId: row.quote; text: row.total }
                Label {
                    width: table.cellWidth(4); height: 43; verticalAlignment: Text.AlignVCenter
                    text: row.sell ? qsTr("Sell") : qsTr("Buy")
                    color: row.sell ? Theme.sell : Theme.buy
                    font: Theme.titleSmall.font
                    // The narrowest column: a longer word for the side takes a
                    // smaller size rather than touching the order type beside it.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    rightPadding: 6
                }
                Label {
                    width: table.cellWidth(5); height: 43; verticalAlignment: Text.AlignVCenter
                    text: row.orderTypeDescription; color: "white"; font: Theme.titleSmall.font
                }
                Label {
                    width: table.cellWidth(6); height: 43; verticalAlignment: Text.AlignVCenter
                    text: row.offlineSwapTypeDescription; color: "white"; font: Theme.titleSmall.font
                }
                Item {
                    width: table.cellWidth(7)
                    height: 43
                    Row {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        KitIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 18 }
                        Label {
                            objectName: "ttlText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.expireDescription
                            color: "white"
                            font: Theme.titleSmall.font
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        RowButton {
                            objectName: "copyOrderLink"
                            visible: row.isPrivate
                            icon: "copy"
                            onClicked: Services.copyToClipboard(Orders.shareLink(row.orderId))
                        }
                        RowButton {
                            objectName: "editOrder"
                            visible: !row.twoStep
                            icon: "edit"
                            onClicked: {
                                table.editing = true
                                if (OrderEntry.editOrderById(row.orderId) === "") {
                                    DesktopDialog.showOrderEdit(() => {
                                        OrderEntry.cancelEdit()
                                        table.editing = false
                                    })
                                } else {
                                    table.editing = false
                                }
                            }
                        }
                        RowButton {
                            objectName: "deleteOrder"
                            icon: "delete"
                            onClicked: deleteDialog.ask(row.orderId)
                        }
                    }
                }
            }
        }
    }

    DeleteOrderDialog { id: deleteDialog }
}
