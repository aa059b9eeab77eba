// What one wallet transaction did: its kind and date, the amounts of its kind (the
// assets moved, the network fee, a swap's delivered and received sides and price),
// the status, the memo row, the transaction id with its copy button and, fixed at the
// bottom, the explorer buttons. `entryId` names the history entry; an unknown one
// shows nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: body
    objectName: "txDetailsBody"
    property string entryId
    property txDetails details
    readonly property bool known: details.isTx === true
    readonly property int kind: known ? details.kind : -1
    readonly property bool isSwap: kind === TransactionList.Kind.Swap
    readonly property bool isSent: kind === TransactionList.Kind.Sent
    readonly property bool withBalances: kind === TransactionList.Kind.Received || kind === TransactionList.Kind.Internal
    readonly property bool rawRows: kind === TransactionList.Kind.Unknown || kind === TransactionList.Kind.PegIn
        || kind === TransactionList.Kind.PegOut

    Flickable {
        id: scroller
        visible: body.known
        width: parent.width
        height: parent.height - 54 - 16
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            x: 16
            width: parent.width - 32
            Row {
                anchors.left: parent.left
                spacing: 8
                TxImageSmall {
                    path: body.known ? body.details.icon : ""
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "typeName"
                    text: body.known ? body.details.typeName : ""
                    color: "white"
                    font.pixelSize: 24
                    font.weight: Font.Medium
                }
            }
            Item { width: 1; height: 11 }
            Label {
                anchors.left: parent.left
                objectName: "dateTime"
                text: body.known ? body.details.dateTime : ""
                color: "white"
                font.pixelSize: 16
            }
            Item { width: 1; height: 18 }

            // A swap: what it delivered and received, and the price.
            Column {
                visible: body.isSwap
                width: parent.width
                TxDetailsSideRow { width: parent.width; leftText: qsTr("Delivered"); rightText: "" }
                Item { width: 1; height: 8 }
                TxDetailsBalancesList {
                    objectName: "deliveredBox"
                    width: parent.width
                    balances: body.isSwap ? [body.details.delivered] : []
                }
                Item { width: 1; height: 12 }
                TxDetailsSideRow { width: parent.width; leftText: qsTr("Received"); rightText: "" }
                Item { width: 1; height: 8 }
                TxDetailsBalancesList {
                    objectName: "swapReceivedBox"
                    width: parent.width
                    balances: body.isSwap ? [body.details.swapReceived] : []
                }
                Item { width: 1; height: 12 }
                TxDetailsRow {
                    objectName: "pricePerUnit"
                    width: parent.width
                    label: qsTr("Price per unit")
                    value: body.isSwap ? body.details.price : ""
                }
            }
            // A payment out: the assets without the fee, then the fee on its own.
            Column {
                visible: body.isSent
                width: parent.width
                TxDetailsSideRow { width: parent.width; leftText: qsTr("Asset"); rightText: qsTr("Amount") }
                Item { width: 1; height: 8 }
                TxDetailsBalancesList {
                    objectName: "sentBalances"
                    width: parent.width
                    balances: body.isSent ? body.details.balances : []
                }
                Item { width: 1; height: 18 }
                TxDetailsSideRow { width: parent.width; leftText: qsTr("Network Fee"); rightText: "" }
                Item { width: 1; height: 8 }
                TxDetailsBalancesList {
                    objectName: "networkFeeBox"
                    width: parent.width
                    balances: body.isSent ? [body.details.fee] : []
                }
            }
            // A receipt or an internal transaction: every balance, the fee's kept.
            Column {
                visible: body.withBalances
                width: parent.width
                TxDetailsSideRow { width: parent.width; leftText: qsTr("Asset"); rightText: qsTr("Amount") }
                Item { width: 1; height: 8 }
                TxDetailsBalancesList {
                    objectName: "receivedBalances"
                    width: parent.width
                    balances: body.withBalances ? body.details.balancesWithFee : []
                }
            }
            // Any other kind: the balances as they stand.
            Column {
                visible: body.rawRows
                width: parent.width
                Repeater {
                    model: body.rawRows ? body.details.txBalances : []
                    TxDetailsRow {
                        required property assetAmountText modelData
                        width: parent.width
                        label: qsTr("Amount")
                        value: modelData.amount + " " + modelData.ticker
                    }
                }
            }

            Item { width: 1; height: 14 }
            TxDetailsRow {
                objectName: "statusRow"
                width: parent.width
                label: qsTr("Status")
                value: body.known ? body.details.statusText : ""
                valueColor: body.known && body.details.hasConfs ? "#709EB9" : "white"
            }
            Item { visible: !body.isSwap; width: 1; height: 14 }
            TxDetailsRowNotes {
                objectName: "memoRow"
                visible: !body.isSwap
                width: parent.width
                memo: body.known ? body.details.memo : ""
            }
            Item { width: 1; height: 20 }
            DottedLine { width: parent.width }
            Item { width: 1; height: 16 }
            TxDetailsColumn {
                objectName: "txidColumn"
                width: parent.width
                label: qsTr("Transaction ID")
                value: body.known ? body.details.txid : ""
                copyButton: true
            }
            Item { width: 1; height: 20 }
        }
    }
    TxDetailsBottomButtons {
        visible: body.known
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        txid: body.known ? body.details.txid : ""
        isLiquid: true
        bothOffered: true
    }
}
