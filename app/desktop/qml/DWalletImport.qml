// The import page ("/importWallet"): the 12/24 switch, the word box, the word table and
// the paste; the import starts by itself once every word is a list word.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaPopupPage {
    id: page
    objectName: "walletImport"
    title: qsTr("Enter your recovery phrase")
    maximumWidth: 628
    maximumHeight: 719
    onCloseRequested: Wallet.goBack()

    function paste() { Wallet.pasteMnemonic() }

    // The paste keys of Linux desktops spelled out: qmllint 6.4 resolves no
    // StandardKey.Paste, in any spelling.
    Shortcut {
        sequences: ["Ctrl+V", "Shift+Ins"]
        context: Qt.WindowShortcut
        enabled: page.visible
        onActivated: page.paste()
    }

    Connections {
        target: WalletFlows
        function onWordItemsChanged() {
            if (WalletFlows.wordItemCount > 0)
                Wallet.importTypedMnemonic()
        }
        function onWordCountChanged() { wordBox.takeFocus() }
    }
    Component.onCompleted: {
        WalletFlows.currentWordIndex = 0
        wordBox.takeFocus()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        spacing: 0

        DToggleSwitchButton {
            objectName: "wordCountSwitch"
            width: 460
            height: 36
            firstLabel: qsTr("12 words")
            secondLabel: qsTr("24 words")
            value: WalletFlows.wordCount === 12
            onToggled: (value) => value ? WalletFlows.set12Words() : WalletFlows.set24Words()
        }
        Item { width: 1; height: 12 }
        DMnemonicTextBox {
            id: wordBox
            z: 5
            width: 460
            index: WalletFlows.currentWordIndex
            onPasteRequested: page.paste()
        }
        Item { width: 1; height: 19 }
        DMnemonicTable {
            objectName: "importTable"
            count: WalletFlows.wordItemCount
            currentIndex: WalletFlows.currentWordIndex
            onTapped: (index) => {
                WalletFlows.validateAllItems()
                WalletFlows.currentWordIndex = index
                wordBox.takeFocus()
            }
        }
        Item { width: 1; height: 8 }
        Item {
            width: parent.width
            height: 34
            DButton {
                objectName: "pasteButton"
                anchors.right: parent.right
                width: 200
                height: 34
                style: Theme.buttonWithoutBorderStyle
                onClicked: page.paste()
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    KitIcon { name: "paste"; size: 20; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Paste mnemonic")
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }
        }
        Item { width: 1; height: 16 }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "importContinue"
            width: 460
            height: 49
            enabled: WalletFlows.mnemonicIsValid
            text: qsTr("CONTINUE")
            onClicked: Wallet.importTypedMnemonic()
        }
    ]
}
