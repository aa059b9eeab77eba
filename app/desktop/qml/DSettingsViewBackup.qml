// The recovery phrase in the settings ("/settingsBackup"), after the PIN or the user's
// confirmation; blurred while the window is not active.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "settingsViewBackup"
    title: qsTr("Recovery phrase")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: Wallet.goBack()
    Timer { interval: 0; running: true; onTriggered: WalletFlows.invalidateWordItems() }

    // Copying needs the window in front (the flag starts from the window's own state).
    readonly property bool windowActive: Window.window !== null && Window.window.active
    Shortcut {
        sequence: "C"
        context: Qt.WindowShortcut
        enabled: page.visible && page.windowActive
        onActivated: Wallet.copyMnemonic()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        Label {
            objectName: "recoveryPhraseIntro"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: WalletFlows.recoveryPhraseIntro
            color: "white"
            font.pixelSize: 16
        }
        Item { width: 1; height: 24 }
        DMnemonicTable {
            objectName: "settingsBackupTable"
            anchors.horizontalCenter: parent.horizontalCenter
            count: WalletFlows.mnemonicWordCount
            interactive: false
            markErrors: false
        }
        Item { width: 1; height: 24 }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "copyMnemonic"
            width: 266
            height: 49
            enabled: page.windowActive
            text: qsTr("Copy mnemonic")
            onClicked: Wallet.copyMnemonic()
        },
        DCustomTextBigButton {
            objectName: "backupBack"
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]
}
