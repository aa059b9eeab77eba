// "Order submit success" on the phone: the order as the server took it (product,
// amount, price per unit, total, side, order type, two step); "OK" runs `onClose`.
// Empty while no success is held.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

OrderSubmitResultFrame {
    id: dialog
    objectName: "mobileOrderSubmitSuccess"
    readonly property ownOrder order: OrderEntry.submitSuccess
    buttonText: qsTr("OK")
    buttonName: "submitResultClose"

    component OrderRow: Item {
        id: orderRow
        property string label
        property string value
        property color valueColor: "white"
        property string assetId
        width: parent ? parent.width : 0
        height: 40
        Label {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: orderRow.label
            color: Theme.accent
            font.pixelSize: 14
        }
        // The value with its asset reads left to right in every language.
        LeftToRightRow {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label {
                objectName: "value"
                anchors.verticalCenter: parent.verticalCenter
                text: orderRow.value
                color: orderRow.valueColor
                font.pixelSize: 14
            }
            AssetIcon {
                visible: orderRow.assetId !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                assetId: orderRow.assetId
                emptyWhenUnknown: true
            }
            Label {
                visible: orderRow.assetId !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: Assets.ticker(orderRow.assetId)
                color: "white"
                font.pixelSize: 14
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.withOpacity(Theme.outline, 0.6)
        }
    }

    Column {
        width: parent.width
        visible: dialog.order.valid
        spacing: 0
        KitIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "check_circle"
            size: 64
            color: Theme.accent
        }
        Item { width: 1; height: 16 }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Order submit success")
            font: Theme.displaySmall.font
            color: "white"
        }
        Item { width: 1; height: 16 }
        OrderRow { label: qsTr("Product"); value: dialog.order.productName }
        OrderRow { label: qsTr("Amount"); value: dialog.order.amountString; assetId: dialog.order.base }
        OrderRow { label: qsTr("Price per unit"); value: dialog.order.priceString; assetId: dialog.order.quote }
        OrderRow { label: qsTr("Total"); value: dialog.order.total; assetId: dialog.order.quote }
        OrderRow {
            label: qsTr("Side")
            value: dialog.order.sell ? qsTr("Sell") : qsTr("Buy")
            valueColor: dialog.order.sell ? Theme.sell : Theme.buy
        }
        OrderRow { label: qsTr("Order type"); value: dialog.order.isPrivate ? qsTr("Private") : qsTr("Public") }
        OrderRow { label: qsTr("Two step"); value: dialog.order.twoStep ? qsTr("Offline") : qsTr("Online") }
    }
}
