// Offers the backup of a new wallet's phrase ("/newWalletBackupPrompt").
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.Desktop

CorvantaScaffoldPage {
    id: page
    objectName: "backupPrompt"

    DOnboardingBlock {
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            // Centred in its box: at the smallest window its top stays clear of the
            // environment banner.
            anchors.verticalCenter: parent.verticalCenter
            width: 428
            spacing: 0
            DNewWalletBackupLogo { anchors.horizontalCenter: parent.horizontalCenter }
            Item { width: 1; height: 32 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Do you wish to backup your wallet?")
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
            Item { width: 1; height: 12 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet")
                color: "white"
                font.pixelSize: 16
            }
            Item { width: 1; height: 48 }
            DCustomFilledBigButton {
                objectName: "backupYes"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 266
                height: 49
                text: qsTr("YES")
                onClicked: Wallet.backupNewWalletEnable()
            }
            Item { width: 1; height: 12 }
            DCustomTextBigButton {
                objectName: "backupNotNow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 266
                height: 49
                text: qsTr("NOT NOW")
                onClicked: DesktopDialog.openRoute("/newWalletBackupSkipPrompt")
            }
        }
    }
}
