// The phrase entry of an import: 12 or 24 words, one word field with the list's
// suggestions (sensitive input, no keyboard prediction) and the word table; the import
// starts by itself once every word is a list word.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "walletImport"
    withBackground: true

    appBar: Component {
        CustomAppBar {
            title: qsTr("Enter your recovery phrase")
            titlePixelSize: 18
            onBackRequested: {
                forceActiveFocus()
                Wallet.goBack()
            }
        }
    }

    Connections {
        target: WalletFlows
        // Only the entry showing imports (a page on its way out may still hear a
        // change, such as a new wallet's phrase filling the table).
        function onWordItemsChanged() {
            if (PageStatus.status === PageStatus.Status.ImportWallet && WalletFlows.wordItemCount > 0)
                Wallet.importTypedMnemonic()
        }
        function onWordCountChanged() { wordBox.takeFocus() }
    }
    Component.onCompleted: {
        WalletFlows.currentWordIndex = 0
        wordBox.takeFocus()
    }
    Component.onDestruction: WalletFlows.currentWordIndex = 0

    Column {
        x: 16
        y: 72
        width: parent.width - 32
        spacing: 0

        DToggleSwitchButton {
            objectName: "wordCountSwitch"
            width: parent.width
            height: 39
            firstLabel: qsTr("12 words")
            secondLabel: qsTr("24 words")
            value: WalletFlows.wordCount === 12
            onToggled: (value) => value ? WalletFlows.set12Words() : WalletFlows.set24Words()
        }
        Item { width: 1; height: 16 }
        DMnemonicTextBox {
            id: wordBox
            z: 5
            width: parent.width
            height: 54
            index: WalletFlows.currentWordIndex
            onPasteRequested: Wallet.pasteMnemonic()
        }
        Item { width: 1; height: 38 }
        DMnemonicTable {
            objectName: "importTable"
            anchors.horizontalCenter: parent.horizontalCenter
            cellWidth: (page.width - 32 - 16) / 3
            count: WalletFlows.wordItemCount
            currentIndex: WalletFlows.currentWordIndex
            onTapped: (index) => {
                WalletFlows.validateAllItems()
                WalletFlows.currentWordIndex = index
                wordBox.takeFocus()
            }
        }
    }
}
