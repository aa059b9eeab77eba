// The phrase failed the check: RETRY starts the entry again.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "importWalletError"
    success: false
    title: qsTr("Oops!")
    text: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
    buttonText: qsTr("RETRY")
    buttonName: "retryButton"
    onButtonPressed: Wallet.startMnemonicImport()
}
