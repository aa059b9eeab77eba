// The backup quiz ("/newWalletBackupCheck"): the right word for four positions.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

DBackupPopupPage {
    id: page
    objectName: "backupCheck"
    maximumHeight: 529
    onCloseRequested: Wallet.newWalletBackupPrompt()

    readonly property bool allAnswered: {
        const positions = WalletFlows.quizPositions
        return positions.length === 4 && positions.every((p) => WalletFlows.quizSelected(p) >= 0)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 484
        Item { width: 1; height: 16 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Select the correct word")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Item { width: 1; height: 12 }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Confirm your backup by proving you have the keys available offline")
            color: "white"
            font.pixelSize: 16
        }
        Item { width: 1; height: 32 }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: WalletFlows.quizPositions
                DWordLine {
                    required property int index
                    required property var modelData
                    question: index
                    position: modelData
                }
            }
        }
        Item { width: 1; height: 24 }
    }

    actions: [
        DCustomFilledBigButton {
            objectName: "quizConfirm"
            width: 460
            height: 49
            enabled: page.allAnswered
            text: qsTr("CONFIRM")
            onClicked: Wallet.backupNewWalletVerify()
        }
    ]
}
