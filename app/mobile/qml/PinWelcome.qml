// The PIN offer after an import ("pinWelcome") or a new wallet ("newWalletPinWelcome"):
// YES sets a PIN up; NOT NOW stores the wallet without one.
import QtQuick
import Corvanta.Core
import Corvanta.State
import Corvanta.Mobile

OfferPage {
    id: page
    objectName: "pinWelcome"
    readonly property bool newWallet: PageStatus.status === PageStatus.Status.NewWalletPinWelcome
    bodyTop: 96
    icon: "locker3"
    iconSize: 156
    question: qsTr("Do you wish to set a PIN to protect your wallet?")
    questionSpacing: 0.1
    explanation: qsTr("Protect your wallet with the PIN")
    yesName: "pinWelcomeYes"
    notNowName: "pinWelcomeNotNow"
    onYesClicked: page.newWallet ? Pin.initPinSetupNewWalletPinWelcome() : Pin.initPinSetupPinWelcome()
    onNotNowClicked: !page.newWallet || Login.firstLaunch === Login.FirstLaunch.ImportWallet
        ? Wallet.setImportWalletBiometricPrompt()
        : Wallet.newWalletBiometricPrompt()
}
