// The new wallet's twelve words ("/newWalletBackupView"), blurred while the window is
// not active.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

DBackupPopupPage {
    id: page
    objectName: "backupView"
    maximumHeight: 574
    onCloseRequested: Wallet.newWalletBackupPrompt()
    // After the first frame: the table then shows the held phrase.
    Timer { interval: 0; running: true; onTriggered: WalletFlows.invalidateWordItems() }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        Item { width: 1; height: 16 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Save your 12 word recovery phrase")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Item { width: 1; height: 12 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.")
            color: "white"
            font.pixelSize: 16
        }
        Item { width: 1; height: 32 }
        DMnemonicTable {
            objectName: "backupTable"
            anchors.horizontalCenter: parent.horizontalCenter
            count: 12
            interactive: false
            markErrors: false
        }
        Item { width: 1; height: 24 }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "confirmWords"
            width: 460
            height: 49
            text: qsTr("CONFIRM YOUR WORDS")
            onClicked: Wallet.backupNewWalletCheck()
        }
    ]
}
