// The quiz failed: RETRY and SEE MY 12 WORDS AGAIN both lead back to the word list.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "backupCheckFailed"
    success: false
    title: qsTr("Oops!")
    text: qsTr("You are selected the wrong words")
    buttonText: qsTr("RETRY")
    buttonName: "quizRetry"
    onButtonPressed: Wallet.goBack()
    secondButtonText: qsTr("SEE MY 12 WORDS AGAIN")
    secondButtonName: "seeWordsAgain"
    onSecondButtonPressed: Wallet.backupNewWalletEnable()
}
