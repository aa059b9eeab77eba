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
                delegate: Item {
                    id: addressee
                    required property receiverRow modelData
                    required property int index
                    objectName: "addresseeRow" + index
                    width: ListView.view.width
                    height: Math.max(79, rowColumn.implicitHeight + 10)
                    Rectangle {
                        objectName: "addresseeDivider"
                        visible: addressee.index > 0
                        x: 8
                        y: 1
                        width: parent.width - 16
                        height: 1
                        color: Theme.outline
                    }
                    Column {
                        id: rowColumn
                        x: 8
                        y: 10
                        width: parent.width - 16
                        spacing: 13
                        Item {
                            width: parent.width
                            height: 24
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Amount")
                                color: Theme.accent
                                font.pixelSize: 14
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                Label {
                                    objectName: "addresseeAmount"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: addressee.modelData.amount
                                    color: Theme.error
                                    font.pixelSize: 14
                                }
                                AssetIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 24
                                    height: 24
                                    sourceSize.width: 24
                                    sourceSize.height: 24
                                    assetId: addressee.modelData.assetId
                                }
                                Label {
                                    objectName: "addresseeTicker"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.max(40, implicitWidth)
                                    horizontalAlignment: Text.AlignRight
                                    text: addressee.modelData.ticker
                                    color: "white"
                                    font.pixelSize: 14
                                }
                            }
                        }
                        // The whole address, over as many lines as it needs: the user
                        // checks every character of whom they pay.
                        Item {
                            width: parent.width
                            height: addressText.implicitHeight
                            Label {
                                id: addressLabel
                                text: qsTr("Address")
                                color: Theme.accent
                                font.pixelSize: 14
                            }
                            Label {
                                id: addressText
                                objectName: "addresseeAddress"
                                anchors.right: parent.right
                                width: parent.width - addressLabel.implicitWidth - 16
                                horizontalAlignment: Text.AlignRight
                                wrapMode: Text.WrapAnywhere
                                text: addressee.modelData.address
                                color: "white"
                                font.pixelSize: 13
                            }
                        }
                    }
                }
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
                component DetailRow: TxDetailsRow {
                    width: details.width
                    height: 30
                }
                DetailRow { objectName: "feePerByteRow"; label: qsTr("Fee per byte"); value: page.created.feePerByte ?? "" }
                DetailRow { objectName: "txSizeRow"; label: qsTr("Transaction size"); value: page.created.txSize ?? "" }
                DetailRow { objectName: "discountVsizeRow"; label: qsTr("Discount vsize"); value: page.created.vsize ?? "" }
                DetailRow { objectName: "networkFeeRow"; label: qsTr("Network Fee"); value: page.created.networkFee ?? "" }
                DetailRow {
                    objectName: "serverFeeRow"
                    visible: page.created.hasServerFee === true
                    label: qsTr("Server fee")
                    value: page.created.serverFee ?? ""
                }
                DetailRow { objectName: "inputCountRow"; label: qsTr("Number of inputs"); value: page.created.inputCount ?? "" }
                DetailRow { objectName: "outputCountRow"; label: qsTr("Number of outputs"); value: page.created.outputCount ?? "" }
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
