// The quiz passed: CONTINUE logs in with the new wallet.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "backupCheckSucceed"
    title: qsTr("Success!")
    text: qsTr("Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.")
    buttonText: qsTr("CONTINUE")
    buttonName: "backupContinue"
    onButtonPressed: Wallet.loginAndLoadMainPage()
}
