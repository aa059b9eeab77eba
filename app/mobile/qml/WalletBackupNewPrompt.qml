// The backup offer of a new wallet: YES shows the words; NOT NOW warns first, and the
// warning's SKIP FOR NOW logs in without a backup.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

OfferPage {
    id: page
    objectName: "backupPrompt"
    icon: "recovery"
    question: qsTr("Do you wish to backup your wallet?")
    explanation: qsTr("Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet")
    yesName: "backupYes"
    notNowName: "backupNotNow"
    onYesClicked: Wallet.backupNewWalletEnable()
    onNotNowClicked: skipWarning.open()

    KitDialog {
        id: skipWarning
        objectName: "backupSkipPrompt"
        dialogWidth: page.width - 32
        Column {
            x: 24
            width: skipWarning.dialogWidth - 48
            topPadding: 32
            bottomPadding: 24
            spacing: 16
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever")
                color: "white"
                font.pixelSize: 16
            }
            CustomBigButton {
                objectName: "backupMyWallet"
                width: parent.width
                height: 54
                backgroundColor: Theme.accent
                text: qsTr("BACKUP MY WALLET")
                onClicked: {
                    skipWarning.close(DialogReturnValue.Accepted)
                    Wallet.backupNewWalletEnable()
                }
            }
            CustomBigButton {
                objectName: "skipForNow"
                width: parent.width
                height: 54
                enabled: !WalletFlows.skipForNow
                backgroundColor: "transparent"
                foregroundColor: Theme.accent
                text: qsTr("SKIP FOR NOW")
                onClicked: {
                    skipWarning.close(DialogReturnValue.Cancelled)
                    WalletFlows.setSkipState()
                    Wallet.skipBackup()
                }
            }
        }
    }
}
