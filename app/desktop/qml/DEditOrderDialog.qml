// "Edit order": a new amount and, for a fixed-price order, a new price for one of the
// user's online orders; or its deletion. The typed values (the tracking distance too)
// belong to this dialog until Accept sends them; the limit form's stay as they were. A
// tracking order's market is subscribed while the dialog shows (Accept waits for its
// price). An edit that asks more of the user is authorized first.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dEditOrderDialog"
    title: qsTr("Edit order")
    boxHeight: 635
    buttonSpacing: (boxWidth - 48 - 3 * 120) / 2

    readonly property ownOrder order: OrderEntry.editOrder

    onCloseRequested: closed(undefined)

    function accept() {
        if (!OrderEntry.editAcceptEnabled)
            return
        OrderEntry.acceptEdit()
        dialog.closed(undefined)
    }

    // In a short window the form scrolls above the buttons; the bar shows what lies
    // past the edge.
    Flickable {
        id: form
        objectName: "editScroll"
        anchors.fill: parent
        contentHeight: fields.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar {
            id: formBar
            objectName: "editScrollBar"
            policy: form.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        Column {
            id: fields
            // Clear of the bar, so that it hides no value; the bar is on the
            // left in a mirrored layout.
            width: form.width - (formBar.policy === ScrollBar.AlwaysOn ? formBar.width + 6 : 0)
            x: LayoutMirroring.enabled ? form.width - width : 0
            spacing: 12
            visible: dialog.order.valid
            MarketAmountTextField {
                objectName: "editAmount"
                width: parent.width
                title: qsTr("Amount")
                assetId: dialog.order.base
                text: OrderEntry.editAmountText
                onEdited: (text) => OrderEntry.editAmountText = text
                // Enter does what Accept does, and only when Accept could.
                onEditingComplete: dialog.accept()
            }
            MarketAmountTextField {
                objectName: "editPrice"
                width: parent.width
                title: dialog.order.sell ? qsTr("Offer price per unit") : qsTr("Bid price per unit")
                assetId: dialog.order.quote
                text: OrderEntry.editPriceText
                readOnly: OrderEntry.editTracks
                onEdited: (text) => OrderEntry.editPriceText = text
            }
            MarketDeliverRow {
                objectName: "editDeliver"
                width: parent.width
                amount: dialog.order.sell ? dialog.order.amountString : dialog.order.total
                assetId: dialog.order.sell ? dialog.order.base : dialog.order.quote
            }
            Rectangle { objectName: "editDivider"; width: parent.width; height: 1; color: Theme.outline }
            MarketReceiveRow {
                objectName: "editReceive"
                width: parent.width
                amount: dialog.order.sell ? dialog.order.total : dialog.order.amountString
                assetId: dialog.order.sell ? dialog.order.quote : dialog.order.base
            }
            Rectangle { objectName: "editDivider"; width: parent.width; height: 1; color: Theme.outline }
            InfoRow { width: parent.width; label: qsTr("Order type"); value: dialog.order.isPrivate ? qsTr("Private") : qsTr("Public") }
            InfoRow {
                width: parent.width
                label: qsTr("Side")
                value: dialog.order.sell ? qsTr("Sell") : qsTr("Buy")
                valueColor: dialog.order.sell ? Theme.sell : Theme.buy
            }
            DTrackingPrice {
                objectName: "editTracking"
                visible: OrderEntry.editTracks
                width: parent.width
                height: implicitHeight
                on: true
                toggleEnabled: false
                percent: OrderEntry.editTrackingPercent
                buySide: !dialog.order.sell
                onPercentChanged2: (p) => OrderEntry.editTrackingPercent = p
            }
        }
    }

    buttons: [
        DCustomTextBigButton {
            objectName: "editBack"
            visible: dialog.order.valid
            width: 120
            height: 39
            text: qsTr("Back")
            onClicked: dialog.closed(undefined)
        },
        DCustomFilledBigButton {
            objectName: "editAccept"
            visible: dialog.order.valid
            width: 120
            height: 39
            text: qsTr("Accept")
            enabled: OrderEntry.editAcceptEnabled
            onClicked: dialog.accept()
        },
        DCustomFilledBigButton {
            id: deleteButton
            objectName: "editDelete"
            visible: dialog.order.valid
            width: 120
            height: 39
            Accessible.name: qsTr("Delete")
            onClicked: deleteDialog.ask(dialog.order.orderId)
            Row {
                anchors.centerIn: parent
                spacing: 4
                KitIcon {
                    objectName: "editDeleteIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "delete"
                    size: 24
                    color: deleteButton.foreground
                }
                Label {
                    objectName: "editDeleteLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Delete")
                    color: deleteButton.foreground
                    font: deleteButton.look.font
                }
            }
        }
    ]

    DeleteOrderDialog {
        id: deleteDialog
        onDeleted: dialog.closed(undefined)
    }
}
