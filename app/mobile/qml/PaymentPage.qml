// Whom to pay: the recipient's address (or a payment URI); a valid one moves on to the
// amount by itself, another network's or a broken one reads "Invalid address". The scan
// icon empties the field and opens the scanner's place (no camera here).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "paymentPage"
    withBackground: true

    readonly property var parsed: WalletScreens.parseAddress(field.text)
    readonly property string errorText: field.text === "" || parsed.ok ? "" : qsTr("Invalid address")
    readonly property bool valid: field.text !== "" && parsed.ok === true

    // A new send: nothing of an earlier one is left.
    Component.onCompleted: WalletScreens.startSend()

    function moveOn() {
        if (page.valid)
            WalletScreens.applyPayment(page.parsed.address, page.parsed.amount, page.parsed.assetId)
        else
            Payments.sendAddress = field.text
        PageStatus.open(PageStatus.Status.PaymentAmountPage)
    }
    function scan() {
        field.focus = false
        field.text = ""
        PhoneDialogs.show(PhoneDialogs.qrScanner)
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

    Column {
        x: 16
        y: bar.height + 32
        width: parent.width - 32
        spacing: 8
        CorvantaTextField {
            id: field
            objectName: "recipientField"
            width: parent.width
            hintText: qsTr("Recipient address")
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            rightPadding: 16 + 32
            // The scan action: the field is emptied first, then the scanner's place opens.
            MouseArea {
                objectName: "recipientScan"
                anchors.right: parent.right
                anchors.rightMargin: 8
                width: 32
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Scan QR code")
                onClicked: page.scan()
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize.width: 24
                    sourceSize.height: 24
                    opacity: parent.pressed ? 0.6 : 1
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    source: "image://kiticon/qr_code_scan/00B4E9"
                }
            }
        }
        Label {
            objectName: "recipientError"
            visible: page.errorText !== ""
            text: page.errorText
            color: Theme.error
            font.pixelSize: 14
        }
        CustomBigButton {
            objectName: "pasteFromClipboard"
            readonly property string clip: Services.clipboardText()
            readonly property var clipParsed: WalletScreens.parseAddress(clip)
            visible: field.text === "" && clip !== "" && clipParsed.ok === true
            width: parent.width
            height: 54
            backgroundColor: "transparent"
            borderColor: Theme.accent
            borderWidth: 1
            text: qsTr("Paste from clipboard")
            onClicked: field.text = clip
        }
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
