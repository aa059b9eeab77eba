// Why an order the user opened (from the book, a link or an imported order) cannot be
// taken: the balance is too low, the asset needs a registered AMP ID, the server's
// quote error, or the order did not start at all ("Order error"). One view for the four
// routes; the route's name says which (the phone sets it for the same views). Closing
// the first two stops the order's quotes; closing the last clears its error. Without
// its result the box is empty but for its close control.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

TradeDialogFrame {
    id: dialog
    objectName: "dStartOrderErrorDialog"
    property string routeName

    /// The phone leaves the keyboard where it was (its back closes the dialog).
    property bool takesFocus: true

    readonly property string kind: routeName === "/startOrderLowBalanceErrorDialog" ? "lowBalance"
        : routeName === "/startOrderUnregisteredGaidDialog" ? "gaid"
        : routeName === "/startOrderErrorDialog" ? "orderError" : "quoteError"
    readonly property quoteLowBalance lowBalance: Orders.startOrderLowBalance
    readonly property bool held: kind === "orderError" ? Orders.hasStartOrderError
        : kind === "gaid" || Orders.startOrderOutcome !== Orders.StartOrderOutcome.None

    title: kind === "lowBalance" ? qsTr("Insufficient balance")
        : kind === "gaid" ? qsTr("Unregistered AMP ID")
        : kind === "orderError" ? qsTr("Order error") : qsTr("Order quote error")
    boxWidth: 450
    boxHeight: kind === "lowBalance" ? 440 : 360
    buttonSpacing: 0

    onEnding: {
        if (kind === "lowBalance" || kind === "gaid")
            Quotes.stopQuotes()
        else if (kind === "orderError")
            Orders.dismissStartOrderError()
    }
    onCloseRequested: close()
    Keys.onReturnPressed: close()
    Keys.onEscapePressed: close()
    Component.onCompleted: if (takesFocus) closeButton.forceActiveFocus()

    Column {
        width: parent.width
        visible: dialog.held
        spacing: 24
        DErrorIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
        }
        Rectangle {
            visible: dialog.kind === "lowBalance" && dialog.lowBalance.valid
            width: parent.width
            height: balanceRows.height + 20
            radius: 8
            color: Theme.deepBackground
            Column {
                id: balanceRows
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 4
                MarketDeliverRow {
                    objectName: "lowBalanceDeliver"
                    width: parent.width
                    assetId: dialog.lowBalance.deliverAssetId
                    amount: dialog.lowBalance.deliverAmount
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outline }
                MarketReceiveRow {
                    objectName: "lowBalanceReceive"
                    width: parent.width
                    assetId: dialog.lowBalance.receiveAssetId
                    amount: dialog.lowBalance.receiveAmount
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outline }
                MarketAssetRow {
                    objectName: "lowBalanceAvailable"
                    width: parent.width
                    label: qsTr("Available")
                    assetId: dialog.lowBalance.deliverAssetId
                    amount: dialog.lowBalance.availableAmount
                }
            }
        }
        Row {
            objectName: "lowBalanceHint"
            visible: dialog.kind === "lowBalance"
            width: parent.width
            spacing: 8
            KitIcon {
                objectName: "lowBalanceHintIcon"
                name: "info"
                size: 20
                color: Theme.secondaryText
            }
            Label {
                width: parent.width - 28
                wrapMode: Text.Wrap
                text: qsTr("For partial fills, please place a limit order at the bid/offer price, or use the market order function.")
                color: Theme.secondaryText
                font.pixelSize: 13
            }
        }
        UnregisteredGaidNotice {
            visible: dialog.kind === "gaid"
            width: parent.width
            domain: Orders.startOrderOutcomeText
        }
        Label {
            objectName: "startOrderErrorText"
            visible: dialog.kind === "quoteError" || dialog.kind === "orderError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.kind === "orderError" ? Orders.startOrderError : Orders.startOrderOutcomeText
            color: "white"
            font.pixelSize: 14
        }
    }

    buttons: [
        DCustomFilledBigButton {
            id: closeButton
            objectName: "startOrderClose"
            visible: dialog.held
            width: 266
            height: 49
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
