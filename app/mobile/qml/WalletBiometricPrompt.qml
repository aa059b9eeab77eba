// The biometric offer for a new ("newWalletBiometricPrompt") or imported
// ("importWalletBiometricPrompt") wallet: YES asks for biometric protection, which no key
// store here provides (the program says so and the page stays); NOT NOW stores the
// wallet without it and goes on to the backup prompt or the main page. What went wrong
// (no biometrics, a wallet that could not be stored) shows in the program's error dialog.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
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
    onYesClicked: Wallet.answerBiometricPrompt(true)
    onNotNowClicked: Wallet.answerBiometricPrompt(false)
}
