// A peg-in's or peg-out's details: the paid-in and paid-out sides, the conversion
// rate, status and fee values, the sending txid; explorer buttons for both sides. While
// it shows, the library keeps the peg-out values current.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DPegPopup"
    property var routeArguments: ({})
    signal closed(var result)
    readonly property string itemId: routeArguments?.itemId ?? ""
    property int revision: 0
    readonly property pegDetails peg: { revision; Transactions.historyCount; return WalletScreens.pegDetails(itemId) }
    readonly property bool found: peg.valid
    panelWidth: 634
    onCloseRequested: closed(undefined)
    footerItem: footerBar

    Connections {
        target: Transactions
        function onLastUpdateChanged() { popup.revision++ }
        function onHistoryCountChanged() { popup.revision++ }
        function onLoadStateChanged() { popup.revision++ }
        function onTextsChanged() { popup.revision++ }
    }
    Connections {
        target: Pegs
        function onPegOrdersChanged() { popup.revision++ }
    }
    Component.onCompleted: Pegs.pegDetailsShown(true)
    Component.onDestruction: Pegs.pegDetailsShown(false)

    Item { visible: !popup.found; width: parent.width; height: 200 }

    Column {
        visible: popup.found
        width: parent.width
        topPadding: 40
        bottomPadding: 20
        spacing: 12
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            TxImageSmall {
                path: popup.peg.pegIn === true ? "assets/tx_icons/pegin.svg" : "assets/tx_icons/pegout.svg"
                size: 32
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "typeName"
                text: popup.peg.pegIn === true ? qsTr("Peg-In") : qsTr("Peg-Out")
                color: "white"
                font.pixelSize: 26
                font.weight: Font.Medium
            }
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: popup.peg.dateTime ?? ""; color: "white"; font.pixelSize: 16 }
        Column {
            x: 30
            width: parent.width - 60
            spacing: 8
            TxDetailsSideRow { width: parent.width; leftText: qsTr("Asset"); rightText: qsTr("Amount") }
            TxDetailsAmountBox {
                width: parent.width
                rows: [
                    { "label": popup.peg.sendTicker ?? "", "amount": popup.peg.sendAmount ?? "" },
                    { "label": popup.peg.recvTicker ?? "", "amount": popup.peg.recvAmount ?? "" }
                ]
            }
            TxDetailsRow { width: parent.width; label: qsTr("Conversion rate"); value: popup.peg.rate ?? "" }
            TxDetailsRow { objectName: "statusRow"; width: parent.width; label: qsTr("Status"); value: popup.peg.statusText ?? "" }
            TxDetailsRow { width: parent.width; label: qsTr("Selected fee rate"); value: popup.peg.feeRate ?? "" }
            // A peg-out still waiting for its Bitcoin payout may pay a higher fee.
            DButton {
                objectName: "changePegFee"
                visible: { popup.revision; return Pegs.feeChangeAvailable(popup.itemId) }
                anchors.right: parent.right
                height: 32
                text: qsTr("Change fee rate")
                style: Theme.dMaxButtonStyle
                onClicked: editFee.startEdit(popup.itemId)
            }
            TxDetailsRow { objectName: "nextBlockFeeRate"; width: parent.width; label: qsTr("Next block fee rate"); value: Pegs.pegOutNextBlockFeeRate }
            TxDetailsRow { width: parent.width; label: qsTr("Bitcoin network fee"); value: popup.peg.bitcoinFee ?? "" }
            Item { width: 1; height: 6 }
            DPopupSeparator { width: parent.width }
            Item { width: 1; height: 6 }
            DPopupField { objectName: "txidField"; width: parent.width; label: qsTr("Transaction ID") }
            Row {
                width: parent.width
                spacing: 8
                Label {
                    width: parent.width - 38
                    text: popup.peg.txidSend ?? ""
                    color: "#709EB9"
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: 14
                }
                CopyIconButton { objectName: "pegTxidCopy"; text: popup.peg.txidSend ?? "" }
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
                    objectName: "payInLink"
                    label: qsTr("Link to explorer\n(pay-in)")
                    onClicked: Explorer.openTxidUrl(popup.peg.txidSend, popup.peg.pegIn !== true, false)
                }
                DPopupLinkButton {
                    objectName: "payOutLink"
                    enabled: (popup.peg.txidRecv ?? "") !== ""
                    label: qsTr("Link to explorer\n(pay-out)")
                    onClicked: Explorer.openTxidUrl(popup.peg.txidRecv, popup.peg.pegIn === true, true)
                }
            }
    }

    DesktopFeeRatesDialog { id: editFee }
}
