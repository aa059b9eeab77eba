// "Delete wallet" from the settings ("/settingsDeleteWallet", over the main page): YES
// asks for the PIN (or the user's confirmation) and only then deletes; NO and the close
// button bring the settings back.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "settingsDeleteWallet"
    title: qsTr("Delete wallet")
    maximumWidth: 580
    maximumHeight: 605
    onCloseRequested: page.back()

    // The dialog lies where the settings were: through the main page's status the
    // settings come back in its place.
    function back() {
        Wallet.showMainPage()
        Wallet.settingsViewPage()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        Item { width: 1; height: 24 }
        DColoredCircularIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            type: "delete"
        }
        Item { width: 1; height: 33 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Are you sure to delete wallet?")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Item { width: 1; height: 10 }
        Label {
            x: 30
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please make sure you have backed up your wallet before proceeding.")
            color: "white"
            font.pixelSize: 16
        }
        Item { width: 1; height: 40 }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "deleteWalletNo"
            width: 245
            height: 44
            text: qsTr("NO")
            onClicked: page.back()
        },
        DCustomFilledBigButton {
            objectName: "deleteWalletYes"
            width: 245
            height: 44
            text: qsTr("YES")
            onClicked: Wallet.deleteWalletFromSettings()
        }
    ]
}
