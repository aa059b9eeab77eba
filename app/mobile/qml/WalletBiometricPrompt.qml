// The biometric offer for a new ("newWalletBiometricPrompt") or imported
// ("importWalletBiometricPrompt") wallet: YES asks for biometric protection, which no key
// store here provides (the program says so and the page stays); NOT NOW stores the
// wallet without it and goes on to the backup prompt or the main page. What went wrong
// (no biometrics, a wallet that could not be stored) shows on the page, above the
// buttons.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

OfferPage {
    id: page
    objectName: "walletBiometricPrompt"
    bodyTop: 56
    emblem: Component { BiometricLogo {} }
    question: qsTr("Do you wish to activate biometric authentication?")
    explanation: qsTr("Protect your keys by enabling biometric authentication")
    yesName: "biometricYes"
    notNowName: "biometricNotNow"
    onYesClicked: {
        notice.text = ""
        Wallet.answerBiometricPrompt(true)
    }
    onNotNowClicked: {
        notice.text = ""
        Wallet.answerBiometricPrompt(false)
    }

    Connections {
        target: Dialogs
        function onErrorDialogRequested(text, button) { notice.text = text }
    }
    Label {
        id: notice
        objectName: "biometricNotice"
        visible: text !== ""
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32 + 2 * 54 + 12 + 16
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.error
        font.pixelSize: 14
    }
}
