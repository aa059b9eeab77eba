// The backup offer of a new wallet: YES shows the words; NOT NOW warns first, and the
// warning's SKIP FOR NOW logs in without a backup. Once skipped, both buttons stay off
// under a dimming layer with a spinner until the login replaces the page.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "backupPrompt"
    withBackground: true
    readonly property bool skipped: WalletFlows.skipForNow
    Component.onDestruction: WalletFlows.resetSkipState()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight + buttons.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: 16
            y: 88
            width: parent.width - 32
            spacing: 16
            Item {
                objectName: "backupShield"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 182
                height: 202
                Image {
                    anchors.fill: parent
                    sourceSize.width: 182
                    sourceSize.height: 202
                    source: "image://kiticon/shield_big/none"
                }
                Image {
                    anchors.centerIn: parent
                    width: 54
                    height: 73
                    sourceSize.width: 54
                    sourceSize.height: 73
                    source: "image://kiticon/locker/none"
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Do you wish to backup your wallet?")
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet")
                color: "white"
                font.pixelSize: 16
                font.letterSpacing: 0.2
            }
            PageDots {
                objectName: "backupStepDots"
                anchors.horizontalCenter: parent.horizontalCenter
                step: 4
            }
        }
        Column {
            id: buttons
            x: 16
            width: parent.width - 32
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            spacing: 12
            CustomBigButton {
                objectName: "backupYes"
                width: parent.width
                height: 54
                enabled: !page.skipped
                backgroundColor: Theme.accent
                text: qsTr("YES")
                onClicked: Wallet.backupNewWalletEnable()
            }
            CustomBigButton {
                objectName: "backupNotNow"
                width: parent.width
                height: 54
                enabled: !page.skipped
                backgroundColor: "transparent"
                foregroundColor: Theme.accent
                text: qsTr("NOT NOW")
                onClicked: skipWarning.open()
            }
        }
    }

    // Skipped: the page waits for the login under a dimming layer.
    Rectangle {
        objectName: "backupSkippedOverlay"
        visible: page.skipped
        anchors.fill: parent
        color: "#4D000000"
        MouseArea { anchors.fill: parent }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            palette.dark: "white"
        }
    }

    KitDialog {
        id: skipWarning
        objectName: "backupSkipPrompt"
        dialogWidth: 343
        dialogHeight: 485
        color: "#1C6086"
        dismissOnOutsideClick: true
        Column {
            x: 32
            width: skipWarning.dialogWidth - 64
            topPadding: 32
            spacing: 20
            Rectangle {
                objectName: "backupSkipBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                radius: 30
                color: "#135579"
                border.width: 3
                border.color: "#FF7878"
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 22
                    sourceSize.width: 20
                    sourceSize.height: 22
                    source: "image://kiticon/exclamation_mark/FF7878"
                }
            }
            Label {
                objectName: "backupSkipTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Are you sure you wish to continue without first making a backup?")
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever")
                color: "white"
                font.pixelSize: 16
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: skipWarning.dialogHeight - height - 24
            spacing: 8
            CustomBigButton {
                objectName: "backupMyWallet"
                width: 279
                height: 54
                backgroundColor: Theme.accent
                text: qsTr("BACKUP MY WALLET")
                onClicked: {
                    skipWarning.close(DialogReturnValue.Accepted)
                    Wallet.backupNewWalletEnable()
                }
            }
            CustomBigButton {
                objectName: "skipForNow"
                width: 279
                height: 54
                backgroundColor: "transparent"
                foregroundColor: Theme.accent
                text: qsTr("SKIP FOR NOW")
                onClicked: {
                    WalletFlows.setSkipState()
                    skipWarning.close(DialogReturnValue.Cancelled)
                    Wallet.skipBackup()
                }
            }
        }
    }
}
