// A wallet transaction's details: type and time, the amounts by kind, the status and
// the id with a copy button; two explorer buttons at the bottom. It follows the entry
// while open and turns empty when the entry goes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DTxPopup"
    property var routeArguments: ({})
    signal closed(var result)
    readonly property string itemId: routeArguments?.itemId ?? Transactions.currentTxPopupItem
    readonly property txDetails item: {
        Transactions.newBlockTicks; Transactions.historyCount
        return Transactions.details(itemId)
    }
    readonly property bool found: item.valid
    panelWidth: 634
    onCloseRequested: closed(undefined)
    footerItem: footerBar

    // Entry changes (confirmations, removal) arrive as row changes of the history.
    // The entry changes with updates (confirmations), removals and reloads.
    Connections {
        target: Transactions
        function onLastUpdateChanged() { popup.refresh() }
        function onHistoryCountChanged() { popup.refresh() }
        function onLoadStateChanged() { popup.refresh() }
        function onTextsChanged() { popup.refresh() }
    }
    property int revision: 0
    function refresh() { revision++ }
    readonly property txDetails current: { revision; return found ? Transactions.details(itemId) : item }

    readonly property var feeRow: [{ "label": "L-BTC", "amount": current.networkFee ?? "" }]
    // `balances` leaves the network fee out (a payment lists it on its own row);
    // `balancesWithFee` keeps it, so a payment to oneself shows what it cost.
    function balanceRows(balances) {
        return (balances ?? []).map(b => ({ "label": b.ticker, "amount": b.amount }))
    }
    // Every balance as it stands, without a forced sign.
    function plainRows() {
        return (current.txBalances ?? []).map(b => ({ "label": qsTr("Amount"), "amount": b.amount + " " + b.ticker,
                                                     "color": "white" }))
    }

    Item {
        visible: !popup.found
        width: parent.width
        height: 200
    }

    Column {
        visible: popup.found
        width: parent.width
        topPadding: 40
        bottomPadding: 20
        spacing: 14
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            TxImageSmall { path: popup.current.icon ?? ""; size: 32; anchors.verticalCenter: parent.verticalCenter }
            Label {
                objectName: "typeName"
                text: popup.current.typeName ?? ""
                color: "white"
                font.pixelSize: 26
                font.weight: Font.Medium
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: popup.current.dateTime ?? ""
            color: "white"
            font.pixelSize: 16
        }
        Column {
            x: 30
            width: parent.width - 60
            spacing: 8
            readonly property int kind: popup.current.kind ?? -1
            // Swap
            TxDetailsSideRow { visible: parent.kind === TransactionList.Kind.Swap; width: parent.width; leftText: qsTr("Delivered") }
            TxDetailsAmountBox {
                visible: parent.kind === TransactionList.Kind.Swap
                width: parent.width
                rows: popup.balanceRows(popup.current.balances).filter(r => r.amount.indexOf("-") === 0)
            }
            TxDetailsSideRow { visible: parent.kind === TransactionList.Kind.Swap; width: parent.width; leftText: qsTr("Received") }
            TxDetailsAmountBox {
                visible: parent.kind === TransactionList.Kind.Swap
                width: parent.width
                rows: popup.balanceRows(popup.current.balances).filter(r => r.amount.indexOf("+") === 0)
            }
            TxDetailsRow {
                visible: parent.kind === TransactionList.Kind.Swap
                width: parent.width
                label: qsTr("Price per unit")
                value: popup.current.price ?? ""
            }
            // Sent, received, internal
            TxDetailsSideRow {
                visible: parent.kind === TransactionList.Kind.Sent || parent.kind === TransactionList.Kind.Received
                         || parent.kind === TransactionList.Kind.Internal
                width: parent.width
                leftText: qsTr("Asset")
                rightText: qsTr("Amount")
            }
            TxDetailsAmountBox {
                objectName: "balancesBox"
                visible: parent.kind === TransactionList.Kind.Sent || parent.kind === TransactionList.Kind.Received
                         || parent.kind === TransactionList.Kind.Internal
                width: parent.width
                rows: popup.balanceRows(parent.kind === TransactionList.Kind.Sent ? popup.current.balances
                                                                                  : popup.current.balancesWithFee)
            }
            TxDetailsSideRow { visible: parent.kind === TransactionList.Kind.Sent; width: parent.width; leftText: qsTr("Network Fee") }
            TxDetailsAmountBox { visible: parent.kind === TransactionList.Kind.Sent; width: parent.width; rows: popup.feeRow }
            // Unknown
            TxDetailsAmountBox {
                objectName: "unknownBox"
                visible: parent.kind === TransactionList.Kind.Unknown
                width: parent.width
                rows: popup.plainRows()
            }
            TxDetailsRow {
                objectName: "statusRow"
                width: parent.width
                label: qsTr("Status")
                value: popup.current.statusText ?? ""
                // White once it has no confirmation counts left, grey-blue while it has.
                valueColor: popup.current.done === true ? "white" : "#709EB9"
            }
            Item { width: 1; height: 6 }
            DPopupSeparator { width: parent.width }
            Item { width: 1; height: 6 }
            DPopupField { objectName: "txidField"; width: parent.width; label: qsTr("Transaction ID") }
            Row {
                width: parent.width
                spacing: 8
                Label {
                    objectName: "txid"
                    width: parent.width - 38
                    text: popup.current.txid ?? ""
                    color: "#709EB9"
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 14
                }
                CopyIconButton { text: popup.current.txid ?? "" }
            }
        }
    }

    Rectangle {
            id: footerBar
            visible: popup.found
            implicitHeight: 138
            color: Theme.panel
            Row {
                anchors.centerIn: parent
                spacing: 10
                DPopupLinkButton {
                    objectName: "blindedLink"
                    label: qsTr("Link to explorer\n(blinded data)")
                    onClicked: Explorer.openTxidUrl(popup.current.txid, true, false)
                }
                DPopupLinkButton {
                    objectName: "unblindedLink"
                    label: qsTr("Link to explorer\n(unblinded data)")
                    onClicked: Explorer.openTxidUrl(popup.current.txid, true, true)
                }
            }
    }
}
