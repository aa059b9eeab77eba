// The quiz failed ("/newWalletBackupCheckFailed"): the words again, or a new quiz.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

DBackupPopupPage {
    objectName: "backupCheckFailed"
    maximumHeight: 420
    onCloseRequested: Wallet.newWalletBackupPrompt()

    DErrorResult {
        title: qsTr("Oops!")
        text: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
        bottomSpace: 48
    }

    actions: [
        DCustomTextBigButton {
            objectName: "seeWordsAgain"
            width: 266
            height: 49
            text: qsTr("SEE MY 12 WORDS AGAIN")
            onClicked: Wallet.backupNewWalletEnable()
        },
        DCustomFilledBigButton {
            objectName: "quizRetry"
            width: 266
            height: 49
            text: qsTr("RETRY")
            onClicked: Wallet.backupNewWalletCheck()
        }
    ]
}
