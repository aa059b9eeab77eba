// The terms to accept once before a wallet is created or imported; closing returns to
// the first page.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

PhonePopup {
    id: page
    objectName: "license"
    hideClose: false
    fullHeight: true
    onCloseRequested: Wallet.goBack()

    Column {
        width: parent.width
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Terms and conditions")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            objectName: "termsText"
            x: 16
            width: parent.width - 32
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Terms.text
            color: "white"
            font.pixelSize: 14
        }
    }

    footer: [
        CustomBigButton {
            objectName: "agreeButton"
            width: parent ? parent.width : 0
            height: 54
            text: qsTr("I AGREE")
            onClicked: {
                Wallet.setLicenseAccepted()
                if (Login.firstLaunch === Login.FirstLaunch.CreateWallet)
                    Wallet.setReviewLicenseCreateWallet()
                else
                    Wallet.startMnemonicImport()
            }
        }
    ]
}
