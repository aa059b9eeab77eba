// A peg-in's or peg-out's details: the kind and date, what was sent and received, the
// conversion rate, the peg order's fee rate (a peg-out not yet paid out may raise it),
// the next block's rate, the Bitcoin fee, the status, both addresses, the sending
// transaction id and the explorer buttons of the receiving transaction. While it shows,
// the library keeps the peg-out values current.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: body
    objectName: "pegDetailsBody"
    property string entryId
    property int revision: 0
    readonly property pegDetails peg: { body.revision; Transactions.historyCount; return WalletScreens.pegDetails(body.entryId) }
    readonly property bool found: peg.valid
    readonly property bool pegIn: found && peg.pegIn === true

    Connections {
        target: Transactions
        function onLastUpdateChanged() { body.revision++ }
        function onHistoryCountChanged() { body.revision++ }
        function onTextsChanged() { body.revision++ }
    }
    Connections {
        target: Pegs
        function onPegOrdersChanged() { body.revision++ }
    }
    // While shown, the library follows the peg-out values.
    property bool announced: false
    function announce(shown) {
        if (shown !== body.announced) {
            body.announced = shown
            Pegs.pegDetailsShown(shown)
        }
    }
    onVisibleChanged: announce(visible)
    Component.onCompleted: announce(visible)
    Component.onDestruction: announce(false)

    Flickable {
        visible: body.found
        width: parent.width
        height: parent.height - 54 - 40
        contentWidth: width
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            x: 16
            width: parent.width - 32
            spacing: 12
            Row {
                anchors.left: parent.left
                spacing: 8
                TxCircleImage {
                    type: body.pegIn ? TxCircleImage.PegIn : TxCircleImage.PegOut
                    width: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "typeName"
                    text: body.pegIn ? qsTr("Peg-In") : qsTr("Peg-Out")
                    color: "white"
                    font.pixelSize: 24
                    font.weight: Font.Medium
                }
            }
            Column {
                width: parent.width
                Label {
                    anchors.left: parent.left
                    objectName: "dateTime"
                    text: body.peg.dateTime ?? ""
                    color: "white"
                    font.pixelSize: 16
                }
                Item { width: 1; height: 18 }
            }
            TxDetailsRow {
                objectName: "pegSentRow"
                width: parent.width
                label: body.pegIn ? qsTr("BTC Peg-in amount") : qsTr("L-BTC Peg-out amount")
                value: body.peg.sentNamed ?? ""
            }
            TxDetailsRow {
                objectName: "pegReceivedRow"
                width: parent.width
                label: body.pegIn ? qsTr("L-BTC received") : qsTr("BTC received")
                value: body.peg.receivedNamed ?? ""
            }
            TxDetailsRow {
                objectName: "conversionRateRow"
                width: parent.width
                label: qsTr("Conversion rate")
                value: body.peg.conversionRate ?? ""
            }
            // Shown as they stand (not translated): "Selected fee rate", "Next block fee
            // rate", "Bitcoin network fee".
            Item {
                objectName: "pegSelectedFeeRate"
                width: parent.width
                height: 32
                Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Selected fee rate"
                    color: Theme.accent
                    font.pixelSize: 15
                    font.weight: Font.Medium
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Label {
                        objectName: "value"
                        anchors.verticalCenter: parent.verticalCenter
                        text: body.peg.feeRate ?? ""
                        color: "white"
                        font.pixelSize: 14
                    }
                    // A peg-out still waiting for its Bitcoin payout may pay a higher fee.
                    DHoverButton {
                        objectName: "editPegFee"
                        visible: { body.revision; return body.found && Pegs.feeChangeAvailable(body.entryId) }
                        width: 24
                        height: 24
                        Accessible.name: qsTr("Change fee rate")
                        onClicked: editFee.startEdit(body.entryId)
                        KitIcon { anchors.centerIn: parent; name: "edit"; size: 24; color: "white" }
                    }
                }
            }
            TxDetailsRow {
                objectName: "nextBlockFeeRate"
                width: parent.width
                label: "Next block fee rate"
                value: Pegs.pegOutNextBlockFeeRate
            }
            TxDetailsRow {
                objectName: "pegBitcoinNetworkFee"
                width: parent.width
                label: "Bitcoin network fee"
                value: body.peg.bitcoinFee ?? ""
            }
            TxDetailsRow {
                objectName: "pegStatusRow"
                width: parent.width
                label: qsTr("Status")
                value: body.peg.statusText ?? ""
                valueColor: (body.peg.confsCount ?? 0) > 0 ? "#709EB9" : "white"
            }
            DottedLine { width: parent.width }
            TxDetailsColumn {
                objectName: "pegSendAddress"
                width: parent.width
                label: body.pegIn ? qsTr("BTC Peg-in address") : qsTr("L-BTC delivery address")
                value: body.peg.addrSend ?? ""
            }
            TxDetailsColumn {
                objectName: "pegRecvAddress"
                width: parent.width
                label: body.pegIn ? qsTr("L-BTC receiving address") : qsTr("BTC receiving address")
                value: body.peg.addrRecv ?? ""
            }
            TxDetailsColumn {
                objectName: "pegTxidColumn"
                width: parent.width
                label: qsTr("Transaction ID")
                value: body.peg.txidSend ?? ""
                copyButton: true
            }
            Item { width: 1; height: 8 }
        }
    }
    // The receiving transaction: on Liquid for a peg-in, on Bitcoin for a peg-out; only
    // its unblinded link is offered, once it exists.
    TxDetailsBottomButtons {
        visible: body.found
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        txid: body.peg.txidRecv ?? ""
        isLiquid: body.pegIn
        bothOffered: false
        buttonsEnabled: (body.peg.txidRecv ?? "") !== ""
    }

    DesktopFeeRatesDialog { id: editFee }
}
