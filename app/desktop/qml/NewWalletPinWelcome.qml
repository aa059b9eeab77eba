// The PIN offer after a wallet was created or imported ("/newWalletPinWelcome"). YES
// sets a PIN up; NOT NOW stores the wallet without one (an import then logs in, a new
// wallet goes on to the backup). Escape returns to the first-launch page.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffoldPage {
    id: page
    objectName: "pinWelcome"
    onEscapePressed: Wallet.leavePinWelcome()
    Component.onCompleted: yes.forceActiveFocus()

    DOnboardingBlock {
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            // Centred in its box: at the smallest window its top stays clear of the
            // environment banner.
            anchors.verticalCenter: parent.verticalCenter
            width: 428
            spacing: 0
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 376
                height: 202
                KitIcon {
                    anchors.centerIn: parent
                    name: "locker3"
                    size: 156
                    color: Theme.accent
                }
            }
            Item { width: 1; height: 32 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Do you wish to set a PIN to protect your wallet?")
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
            Item { width: 1; height: 12 }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Protect your wallet with the PIN")
                color: "white"
                font.pixelSize: 16
            }
            Item { width: 1; height: 90 }
            DCustomFilledBigButton {
                id: yes
                objectName: "pinWelcomeYes"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 266
                height: 49
                text: qsTr("YES")
                onClicked: Pin.initPinSetupNewWalletPinWelcome()
            }
            Item { width: 1; height: 12 }
            DCustomTextBigButton {
                objectName: "pinWelcomeNotNow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 266
                height: 49
                text: qsTr("NOT NOW")
                onClicked: Login.firstLaunch === Login.FirstLaunch.ImportWallet
                    ? Wallet.setImportWalletBiometricPrompt()
                    : Wallet.newWalletBiometricPrompt()
            }
        }
    }
}
