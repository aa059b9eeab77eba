// The import's error page ("/importWalletError"): the phrase failed its checksum.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "importWalletError"
    maximumWidth: 628
    maximumHeight: 420
    onCloseRequested: Wallet.startMnemonicImport()
    onEnterPressed: Wallet.startMnemonicImport()

    DErrorResult {
        title: qsTr("Oops!")
        text: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "retryButton"
            width: 460
            height: 49
            text: qsTr("RETRY")
            onClicked: Wallet.startMnemonicImport()
        }
    ]
}
