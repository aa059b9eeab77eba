// The wallet's recovery phrase over the settings (reached after the user's consent).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "settingsBackup"
    withBackground: true

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Recovery phrase")
        onBackRequested: Wallet.goBack()
    }

    Column {
        x: 16
        y: bar.height + 40
        width: parent.width - 32
        spacing: 32
        Label {
            objectName: "recoveryPhraseIntro"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: WalletFlows.recoveryPhraseIntro
            color: "white"
            font.pixelSize: 14
        }
        DMnemonicTable {
            objectName: "settingsBackupTable"
            anchors.horizontalCenter: parent.horizontalCenter
            cellWidth: (page.width - 32 - 16) / 3
            count: WalletFlows.mnemonicWordCount
            interactive: false
            markErrors: false
        }
    }

    CustomBigButton {
        objectName: "copyMnemonic"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        backgroundColor: "transparent"
        borderColor: Theme.accent
        borderWidth: 1
        text: qsTr("Copy mnemonic")
        onClicked: Wallet.copyMnemonic()
    }
}
