// The confirmation of a created transaction: every addressee the library put into it
// (each address in full, with its amount), the fee per byte, sizes, fees and the counts
// of inputs and outputs; SEND asks for the user's consent (the PIN dialog, or a
// confirmation) and then sends it once. Closing drops the transaction: with one
// addressee the amount page comes back for the same receiver, otherwise the home.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

PhonePopup {
    id: page
    objectName: "paymentSend"
    hideClose: false
    fullHeight: true
    onCloseRequested: WalletScreens.closeConfirmation()
    function systemBack() { WalletScreens.closeConfirmation() }

    readonly property bool hasCreated: Payments.createTxState === Payments.CreateTxState.Created
    readonly property createdTxTexts created: Payments.createdTx
    readonly property bool idle: !WalletScreens.broadcasting && Payments.sendTxState === Payments.SendTxState.Empty

    Column {
        x: 16
        width: parent.width - 32
        spacing: 16
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Confirm transaction")
            color: "white"
            font.pixelSize: 20
            font.weight: Font.Medium
        }
        Rectangle {
            objectName: "addresseeBox"
            visible: page.hasCreated && addressees.count > 0
            width: parent.width
            height: Math.max(44, Math.min(180, addressees.contentHeight))
            radius: 8
            color: Theme.panel
            ListView {
                id: addressees
                objectName: "addresseeList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: WalletScreens.reviewAddressees
                delegate: RowTxReceiver { width: ListView.view.width }
            }
        }
        // A dotted divider.
        Row {
            width: parent.width
            height: 1
            spacing: 3
            clip: true
            Repeater {
                model: Math.max(0, Math.ceil(parent.width / 6))
                Rectangle { width: 3; height: 1; color: Theme.outline }
            }
        }
        Rectangle {
            objectName: "detailsBox"
            width: parent.width
            height: details.implicitHeight + 20
            radius: 8
            color: Theme.panel
            Column {
                id: details
                x: 8
                y: 10
                width: parent.width - 16
                RowTxDetail { objectName: "feePerByteRow"; width: details.width; label: qsTr("Fee per byte"); value: page.created.feePerByte }
                RowTxDetail { objectName: "txSizeRow"; width: details.width; label: qsTr("Transaction size"); value: page.created.txSize }
                RowTxDetail { objectName: "discountVsizeRow"; width: details.width; label: qsTr("Discount vsize"); value: page.created.vsize }
                RowTxDetail { objectName: "networkFeeRow"; width: details.width; label: qsTr("Network Fee"); value: page.created.networkFee }
                RowTxDetail {
                    objectName: "serverFeeRow"
                    width: details.width
                    visible: page.created.hasServerFee
                    label: qsTr("Server fee")
                    value: page.created.serverFee
                }
                RowTxDetail { objectName: "inputCountRow"; width: details.width; label: qsTr("Number of inputs"); value: page.created.inputCount }
                RowTxDetail { objectName: "outputCountRow"; width: details.width; label: qsTr("Number of outputs"); value: page.created.outputCount }
            }
        }
    }

    footer: [
        Item {
            width: parent ? parent.width : 0
            height: 54 + 24
            CustomBigButton {
                objectName: "sendButton"
                width: parent.width
                height: 54
                anchors.bottom: parent.bottom
                enabled: page.idle && page.hasCreated
                text: qsTr("SEND")
                onClicked: WalletScreens.broadcast()
            }
        }
    ]
}
