// The quiz passed: CONTINUE logs in with the new wallet.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "backupCheckSucceed"
    title: qsTr("Success!")
    text: qsTr("Store your 12 words in a safe place and do not show anyone")
    buttonText: qsTr("CONTINUE")
    buttonName: "backupContinue"
    onButtonPressed: Wallet.loginAndLoadMainPage()
}
