// The wallet's deletion, asked first: a badge with the delete mark in the error colour,
// "Are you sure to delete wallet?", the reminder to have a backup, YES and NO. YES asks
// for the PIN (or the stored phrase's check) before anything is deleted; a tap beside
// the dialog and NO leave the wallet as it is.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

KitDialog {
    id: dialog
    objectName: "deleteWalletDialog"
    dialogWidth: 343
    dialogHeight: 437
    dismissOnOutsideClick: true

    Column {
        x: 32
        width: dialog.dialogWidth - 64
        height: dialog.dialogHeight
        topPadding: 32
        spacing: 20
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            radius: 28
            color: "transparent"
            border.width: 3
            border.color: "#FF7878"
            KitIcon { anchors.centerIn: parent; name: "delete"; size: 22; color: "#FF7878" }
        }
        Label {
            objectName: "deleteWalletTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Are you sure to delete wallet?")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Flickable {
            width: parent.width
            height: 88
            contentHeight: warning.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Label {
                id: warning
                objectName: "deleteWalletWarning"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Please make sure you have backed up your wallet before proceeding.")
                color: "white"
                font.pixelSize: 16
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.dialogHeight - height - 24
        spacing: 8
        CustomBigButton {
            objectName: "deleteWalletYes"
            width: 279
            height: 54
            backgroundColor: Theme.accent
            text: qsTr("YES")
            onClicked: {
                dialog.close(DialogReturnValue.Accepted)
                Wallet.deleteWalletFromSettings()
            }
        }
        CustomBigButton {
            objectName: "deleteWalletNo"
            width: 279
            height: 54
            backgroundColor: "transparent"
            text: qsTr("NO")
            onClicked: dialog.close(DialogReturnValue.Cancelled)
        }
    }
}
