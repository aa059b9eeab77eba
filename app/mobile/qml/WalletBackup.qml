// The new wallet's twelve words; CONFIRM YOUR WORDS goes on to the quiz, the close
// button back to the offer.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

PhonePopup {
    id: page
    objectName: "backupView"
    hideClose: false
    onCloseRequested: Wallet.goBack()
    // After the first frame: the table then shows the held phrase.
    Timer { interval: 0; running: true; onTriggered: WalletFlows.invalidateWordItems() }

    Column {
        width: parent.width
        spacing: 12
        Label {
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Save your 12 word recovery phrase")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.")
            color: "white"
            font.pixelSize: 16
        }
        Label {
            objectName: "backupOffline"
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Remember to always keep a copy safely stored offline.")
            color: "white"
            font.pixelSize: 16
        }
        DMnemonicTable {
            objectName: "backupTable"
            anchors.horizontalCenter: parent.horizontalCenter
            count: 12
            cellWidth: (page.width - 32 - 16 - 16) / 3
            interactive: false
            markErrors: false
        }
    }

    footer: [
        CustomBigButton {
            objectName: "confirmWords"
            width: parent ? parent.width : 0
            height: 54
            text: qsTr("CONFIRM YOUR WORDS")
            onClicked: Wallet.backupNewWalletCheck()
        }
    ]
}
