// The quiz passed ("/newWalletBackupCheckSucceed"): CONTINUE logs in.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

DBackupPopupPage {
    objectName: "backupCheckSucceed"
    maximumHeight: 446
    onCloseRequested: Wallet.loginAndLoadMainPage()

    DErrorResult {
        title: qsTr("Success!")
        text: qsTr("Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.")
        bottomSpace: 48
        mark: Component {
            Rectangle {
                width: 66
                height: 66
                radius: 33
                color: "#CAF3FF"
                KitIcon { anchors.centerIn: parent; name: "check"; size: 32; color: "#002241" }
            }
        }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "backupContinue"
            width: 266
            height: 49
            text: qsTr("CONTINUE")
            onClicked: Wallet.loginAndLoadMainPage()
        }
    ]
}
