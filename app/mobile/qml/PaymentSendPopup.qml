// The confirmation of a created transaction: every addressee the library put into it
// (each address in full, with its amount), the fee; SEND asks for the user's consent
// (the PIN dialog, or a confirmation) and then sends it once.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

PhonePopup {
    id: page
    objectName: "paymentSend"
    hideClose: false
    fullHeight: true
    onCloseRequested: Wallet.goBack()
    readonly property var created: Payments.createdTx
    readonly property bool idle: !WalletScreens.broadcasting && Payments.sendTxState === Payments.SendTxState.Empty

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Confirm transaction")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Repeater {
            model: WalletScreens.reviewAddressees
            Rectangle {
                id: addressee
                required property var modelData
                required property int index
                objectName: "addresseeRow" + index
                width: parent.width
                height: addresseeColumn.implicitHeight + 24
                radius: 8
                color: Theme.panel
                Column {
                    id: addresseeColumn
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4
                    Label {
                        objectName: "addresseeAmount"
                        text: addressee.modelData.amount + " " + addressee.modelData.ticker
                        color: "white"
                        font.pixelSize: 18
                        font.bold: true
                    }
                    Label {
                        objectName: "addresseeAddress"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        text: addressee.modelData.address
                        color: Theme.secondaryText
                        font.pixelSize: 13
                    }
                }
            }
        }
        TxDetailsRow {
            width: parent.width
            label: qsTr("Network fee")
            value: page.created.networkFee !== undefined ? page.created.networkFee : ""
        }
    }

    footer: [
        CustomBigButton {
            objectName: "sendButton"
            width: parent ? parent.width : 0
            height: 54
            enabled: page.idle
            text: qsTr("SEND")
            onClicked: WalletScreens.broadcast()
        }
    ]
}
