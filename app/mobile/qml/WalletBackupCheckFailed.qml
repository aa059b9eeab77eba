// The quiz failed: the words again, or a new quiz.
import QtQuick
import Corvanta.Core
import Corvanta.Mobile

ResultPage {
    objectName: "backupCheckFailed"
    success: false
    title: qsTr("Oops!")
    text: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
    buttonText: qsTr("RETRY")
    buttonName: "quizRetry"
    onButtonPressed: Wallet.backupNewWalletCheck()
    secondButtonText: qsTr("SEE MY 12 WORDS AGAIN")
    secondButtonName: "seeWordsAgain"
    onSecondButtonPressed: Wallet.backupNewWalletEnable()
}
