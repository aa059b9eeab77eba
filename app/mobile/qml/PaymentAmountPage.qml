// How much to send: the asset, what is available, the amount; CONTINUE asks the
// library for the transaction and the confirmation follows once it is created.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "paymentAmountPage"
    withBackground: true

    readonly property bool creating: Payments.createTxState === Payments.CreateTxState.Creating
    property string message
    readonly property bool insufficient: WalletScreens.amountInsufficient(Payments.sendAmount, Payments.sendAssetId)

    Connections {
        target: Payments
        function onCreateTxStateChanged() {
            if (Payments.createTxState === Payments.CreateTxState.Created && page.visible)
                PageStatus.open(PageStatus.Status.PaymentSend)
            else if (Payments.createTxState === Payments.CreateTxState.Error)
                page.message = Payments.createTxError
        }
    }

    AssetAmount {
        id: asset
        assetId: Payments.sendAssetId
        amount: "0"
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Send")
        onBackRequested: Wallet.goBack()
    }

    Column {
        x: 16
        y: bar.height + 24
        width: parent.width - 32
        spacing: 12
        Label {
            text: qsTr("Recipient")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        Label {
            objectName: "amountPageRecipient"
            width: parent.width
            wrapMode: Text.WrapAnywhere
            text: Payments.sendAddress
            color: "white"
            font.pixelSize: 14
        }
        Item {
            width: parent.width
            height: 24
            Label {
                objectName: "sendTicker"
                text: asset.ticker
                color: "white"
                font.pixelSize: 16
                font.bold: true
            }
            Label {
                objectName: "sendBalance"
                anchors.right: parent.right
                text: qsTr("Balance: %1").arg(WalletScreens.sendBalanceText(Payments.sendAssetId))
                color: Theme.secondaryText
                font.pixelSize: 14
            }
        }
        TickerAmountTextField {
            id: amountField
            objectName: "sendAmountField"
            width: parent.width
            assetId: Payments.sendAssetId
            Component.onCompleted: field.text = Payments.sendAmount
            onEdited: (text) => {
                Payments.sendAmount = text
                page.message = ""
            }
            onSubmitted: if (continueButton.enabled) continueButton.clicked()
        }
        Label {
            objectName: "amountError"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.insufficient ? qsTr("Insufficient funds") : page.message
            color: Theme.error
            font.pixelSize: 14
        }
    }

    CustomBigButton {
        id: continueButton
        objectName: "amountContinue"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        enabled: !page.creating && !page.insufficient && Payments.sendAmount !== ""
        text: page.creating ? qsTr("Please wait...") : qsTr("CONTINUE")
        onClicked: page.message = WalletScreens.review()
    }
}
