// The PIN offer after an import ("pinWelcome") or a new wallet ("newWalletPinWelcome"):
// YES sets a PIN up; NOT NOW stores the wallet without one.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "pinWelcome"
    withBackground: true
    readonly property bool newWallet: PageStatus.status === PageStatus.Status.NewWalletPinWelcome

    Column {
        x: 16
        y: 96
        width: parent.width - 32
        spacing: 16
        KitIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "locker3"
            size: 156
            color: Theme.accent
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Do you wish to set a PIN to protect your wallet?")
            color: "white"
            font.pixelSize: 22
            font.bold: true
            font.letterSpacing: 0.1
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Protect your wallet with the PIN")
            color: "white"
            font.pixelSize: 16
        }
    }
    Column {
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 12
        CustomBigButton {
            objectName: "pinWelcomeYes"
            width: parent.width
            height: 54
            text: qsTr("YES")
            onClicked: page.newWallet ? Pin.initPinSetupNewWalletPinWelcome() : Pin.initPinSetupPinWelcome()
        }
        CustomBigButton {
            objectName: "pinWelcomeNotNow"
            width: parent.width
            height: 54
            backgroundColor: "transparent"
            foregroundColor: Theme.accent
            text: qsTr("NOT NOW")
            onClicked: !page.newWallet || Login.firstLaunch === Login.FirstLaunch.ImportWallet
                ? Wallet.setImportWalletBiometricPrompt()
                : Wallet.newWalletBiometricPrompt()
        }
    }
}
