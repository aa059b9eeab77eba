// The details of the entry in the transaction pop-up: kind, date, amounts, fee, status,
// memo (tap to edit) and the transaction id; an unknown or removed entry shows nothing.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "txDetails"
    withBackground: true

    // Re-read when the entry changes (a new confirmation, a memo).
    readonly property var details: {
        void Transactions.historyCount
        void Transactions.newTxTicks
        void Transactions.newBlockTicks
        void memoWatch.revision
        return Transactions.details(Transactions.currentTxPopupItem)
    }
    readonly property bool known: details.id !== undefined

    QtObject {
        id: memoWatch
        property int revision: 0
    }
    readonly property var historyList: Transactions.history
    Connections {
        target: page.historyList
        function onDataChanged() { memoWatch.revision++ }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: page.known ? page.details.typeName : ""
        onBackRequested: Wallet.goBack()
    }

    Flickable {
        visible: page.known
        y: bar.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        contentHeight: rows.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            x: 16
            width: parent.width - 32
            spacing: 4
            TxDetailsRow {
                width: parent.width
                label: qsTr("Date")
                value: page.known ? page.details.dateTime : ""
            }
            TxDetailsRow {
                visible: page.known && page.details.sent !== ""
                width: parent.width
                label: qsTr("Sent")
                value: page.known ? page.details.sent : ""
            }
            TxDetailsRow {
                visible: page.known && page.details.received !== ""
                width: parent.width
                label: qsTr("Received")
                value: page.known ? page.details.received : ""
                valueColor: Theme.buy
            }
            TxDetailsRow {
                visible: page.known && page.details.price !== ""
                width: parent.width
                label: qsTr("Price")
                value: page.known ? page.details.price : ""
            }
            TxDetailsRow {
                width: parent.width
                label: qsTr("Network fee")
                value: page.known ? page.details.networkFee : ""
            }
            TxDetailsRow {
                width: parent.width
                label: qsTr("Status")
                value: page.known ? page.details.statusText : ""
            }
            Item { width: 1; height: 8 }
            Rectangle {
                objectName: "memoRow"
                width: parent.width
                height: 56
                radius: 8
                color: Theme.panel
                Label {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 60
                    elide: Text.ElideRight
                    text: page.known && page.details.memo !== "" ? page.details.memo : qsTr("Only visible to you")
                    objectName: "memoText"
                    color: page.known && page.details.memo !== "" ? "white" : Theme.secondaryText
                    font.pixelSize: 15
                }
                KitIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "edit"
                    size: 20
                    color: Theme.accent
                }
                TapHandler { onTapped: PageStatus.open(PageStatus.Status.TxEditMemo) }
            }
            Item { width: 1; height: 8 }
            Label {
                text: qsTr("Transaction ID")
                color: Theme.secondaryText
                font.pixelSize: 14
            }
            Label {
                objectName: "txidText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                text: page.known ? page.details.txid : ""
                color: "white"
                font.pixelSize: 14
            }
        }
    }
}
