// The warning before a new wallet goes on without a backup; pushed over the prompt.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

DBackupPopupPage {
    id: page
    objectName: "backupSkipPrompt"
    maximumHeight: 401
    signal closed(var result)
    onCloseRequested: closed(undefined)
    Component.onDestruction: WalletFlows.resetSkipState()

    DErrorResult {
        title: qsTr("Are you sure you wish to continue without first making a backup?")
        text: qsTr("Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever")
        mark: Component {
            Rectangle {
                width: 66
                height: 66
                radius: 33
                color: "transparent"
                border.width: 3
                border.color: Theme.error
                KitIcon { anchors.centerIn: parent; name: "warning"; size: 24; color: Theme.error }
            }
        }
    }

    actions: [
        DCustomTextBigButton {
            objectName: "skipForNow"
            width: 266
            height: 49
            enabled: !WalletFlows.skipForNow
            text: qsTr("SKIP FOR NOW")
            onClicked: {
                WalletFlows.setSkipState()
                Wallet.skipBackup()
            }
        },
        DCustomFilledBigButton {
            objectName: "backupMyWallet"
            width: 266
            height: 49
            enabled: !WalletFlows.skipForNow
            text: qsTr("BACKUP MY WALLET")
            onClicked: Wallet.backupNewWalletEnable()
        }
    ]
    overlay: Component {
        Rectangle {
            visible: WalletFlows.skipForNow
            color: "#4D000000"
            MouseArea { anchors.fill: parent }
            BusyIndicator { anchors.centerIn: parent; running: parent.visible }
        }
    }
}
