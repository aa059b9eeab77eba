// Whom to pay: the recipient's address (or a payment URI); a valid one moves on to the
// amount by itself, another network's or a broken one reads "Invalid address". The scan
// icon empties the field and opens the scanner's place (no camera here).
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "paymentPage"
    withBackground: true

    property string typed: ""
    readonly property parsedAddress parsed: WalletScreens.parseAddress(typed)
    readonly property string errorText: typed === "" || parsed.ok ? "" : qsTr("Invalid address")
    readonly property bool valid: typed !== "" && parsed.ok === true

    // A new send: nothing of an earlier one is left.
    Component.onCompleted: WalletScreens.startSend()

    function moveOn() {
        if (page.valid)
            WalletScreens.applyPayment(page.parsed.address, page.parsed.amount, page.parsed.assetId)
        else
            Payments.sendAddress = page.typed
        PageStatus.open(PageStatus.Status.PaymentAmountPage)
    }

    // After the edit that made it valid has finished.
    onValidChanged: if (valid) moveOnLater.start()
    Timer {
        id: moveOnLater
        interval: 0
        onTriggered: if (page.valid) page.moveOn()
    }


    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Whom to pay")
        onBackRequested: Wallet.goBack()
    }

    // The recipient: letters and digits only; a valid Liquid address on the clipboard is
    // offered under it; its scan icon empties it and opens the scanner's place.
    ShareCopyScanTextFormField {
        id: field
        objectName: "whomToPay"
        inputName: "recipientField"
        x: 16
        y: bar.height + 32
        width: parent.width - 32
        text: page.typed
        hintText: ""
        errorText: page.errorText
        addressKind: "elements"
        scanShown: true
        onEdited: (text) => page.typed = text
        onScanRequested: PhoneDialogs.show(PhoneDialogs.qrScanner)
    }

    CustomBigButton {
        objectName: "paymentContinue"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        enabled: page.errorText === ""
        text: qsTr("CONTINUE")
        onClicked: page.moveOn()
    }
}
