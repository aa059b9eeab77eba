// The phrase was taken: CONTINUE goes on to the PIN offer.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "importWalletSuccess"
    title: qsTr("Success!")
    text: qsTr("You have successfully imported your wallet to this device")
    buttonText: qsTr("CONTINUE")
    buttonName: "importContinue"
    onButtonPressed: Wallet.setPinWelcome()
}
