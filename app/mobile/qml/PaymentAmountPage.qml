// "Create transaction": the receiver taken over from "Whom to pay" or a link, the asset
// (the ticker opens "Select currency") and the amount with the balance and MAX; REVIEW asks
// the library for the transaction and the confirmation follows once it is created. A
// refusal shows the library's reason and starts the amount again for the same receiver.
// The checks are the send form's (WalletScreens): amounts in the asset's smallest units.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "paymentAmountPage"
    withBackground: true

    readonly property bool creating: Payments.createTxState === Payments.CreateTxState.Creating
    readonly property var amountField: amountSide.amountRow.field
    readonly property alias picker: picker

    // The system back closes the asset picker first; otherwise it leaves as the back
    // arrow does.
    function systemBack() {
        if (picker.opened)
            picker.close()
        else
            page.leave(false)
    }
    // Back to "Whom to pay" or, with the close control, to the wallet's home; nothing of
    // this send stays (the next page starts its own).
    function leave(toHome) {
        Endpoint.clearCreateTransaction()
        WalletScreens.startSend()
        if (toHome)
            PageStatus.open(PageStatus.Status.Registered)
        else
            Wallet.goBack()
    }

    function showMessage(text) {
        if (text === "")
            return
        messageBar.text = text
        messageTimer.restart()
    }
    // REVIEW: the typed output is listed, the field emptied, then the transaction asked
    // for the listed outputs.
    function reviewPressed() {
        if (!WalletScreens.reviewEnabled)
            return
        if (Payments.sendAmount !== "") {
            const refused = WalletScreens.insertTypedOutput(Payments.sendAddress, Payments.sendAmount, Payments.sendAssetId)
            if (refused !== "") {
                page.showMessage(refused)
                return
            }
        }
        page.amountField.text = ""
        Payments.sendAmount = ""
        page.showMessage(WalletScreens.review())
    }
    // Enter in the amount field: the typed output as it is (the library judges the funds).
    function submitted() {
        if (!page.creating)
            page.showMessage(WalletScreens.review())
    }

    // A link's payment (receiver, asset, amount) is taken once: as the page opens, or
    // when a link comes while it shows. A page on its way out (off the window, or the
    // status moved on) leaves it to the one the link opens.
    function takeLinkPayment() {
        if (page.Window.window === null || PageStatus.status !== PageStatus.Status.PaymentAmountPage)
            return
        if (WalletScreens.takeLinkPayment())
            page.amountField.text = Payments.sendAmount
    }
    Component.onCompleted: takeLinkPayment()
    Connections {
        target: Links
        function onPaymentChanged() { page.takeLinkPayment() }
    }

    Connections {
        target: Payments
        function onCreateTxStateChanged() {
            if (!page.visible)
                return
            if (Payments.createTxState === Payments.CreateTxState.Created) {
                page.amountField.focus = false
                Qt.callLater(() => {
                    if (Payments.createTxState === Payments.CreateTxState.Created)
                        PageStatus.open(PageStatus.Status.PaymentSend)
                })
            } else if (Payments.createTxState === Payments.CreateTxState.Error) {
                Qt.callLater(() => {
                    WalletScreens.createTxRefused()
                    page.amountField.text = ""
                })
            }
        }
    }

    CustomAppBar {
        id: bar
        z: 1
        width: parent.width
        title: qsTr("Create transaction")
        onBackRequested: page.leave(false)
    }
    // The close control at the bar's right: to the wallet's home.
    CustomBackButton {
        objectName: "amountPageClose"
        z: 1
        anchors.right: bar.right
        anchors.verticalCenter: bar.verticalCenter
        icon: "close"
        onClicked: page.leave(true)
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight + reviewButton.height + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16
            y: 26
            width: parent.width - 32
            spacing: 10

            Label {
                anchors.left: parent.left
                text: qsTr("Receiver")
                color: Theme.accent
                font.pixelSize: 15
                font.weight: Font.Medium
            }
            Rectangle {
                objectName: "receiverField"
                width: parent.width
                height: receiver.implicitHeight + 28
                radius: 8
                color: Theme.panel
                Label {
                    id: receiver
                    objectName: "amountPageRecipient"
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WrapAnywhere
                    text: Payments.sendAddress
                    color: "white"
                    font.pixelSize: 16
                }
            }
            Item { width: 1; height: 14 }
            SwapSideAmount {
                id: amountSide
                objectName: "sendAmountField"
                width: parent.width
                title: qsTr("Send")
                assetId: Payments.sendAssetId
                availableAssets: WalletScreens.sendAssets
                balance: WalletScreens.sendBalance
                showInsufficientFunds: WalletScreens.sendInsufficient
                conversion: WalletScreens.sendConversion
                showSelectInputs: false
                Component.onCompleted: amountRow.field.text = Payments.sendAmount
                onChooserRequested: picker.show(WalletScreens.sendAssets, [])
                onAmountEdited: (text) => Payments.sendAmount = text.replace(/ /g, "")
                onMaxPressed: {
                    amountRow.field.text = WalletScreens.sendBalance
                    Payments.sendAmount = WalletScreens.sendBalance
                }
                onSubmitted: page.submitted()
            }
        }

        CustomBigButton {
            id: reviewButton
            objectName: "amountReview"
            x: 16
            y: scroller.contentHeight - height - 24
            width: parent.width - 32
            height: 54
            enabled: WalletScreens.reviewEnabled
            text: qsTr("Review").toUpperCase()
            onClicked: page.reviewPressed()
        }
    }

    // A message of a refused request, for a few seconds over the page.
    Rectangle {
        objectName: "amountMessageBar"
        visible: messageTimer.running
        x: 16
        width: parent.width - 32
        height: messageBar.implicitHeight + 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24 + 54 + 16
        radius: 8
        color: Theme.panel
        border.color: Theme.error
        Label {
            id: messageBar
            objectName: "amountMessage"
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            color: "white"
            font.pixelSize: 14
        }
        TapHandler { onTapped: messageTimer.stop() }
    }
    Timer {
        id: messageTimer
        interval: 5000
    }

    PaymentSelectAsset {
        id: picker
        onSelected: (id) => {
            if (id !== Payments.sendAssetId) {
                Payments.chooseSendAsset(id)
                page.amountField.text = ""
                Payments.sendAmount = ""
            }
            page.amountField.forceActiveFocus()
        }
    }
}
