// The backup quiz: the right word for four positions.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

PhonePopup {
    id: page
    objectName: "backupCheck"
    hideClose: false
    onCloseRequested: Wallet.newWalletBackupPrompt()

    readonly property bool allAnswered: {
        const positions = WalletFlows.quizPositions
        return positions.length === 4 && positions.every((p) => WalletFlows.quizSelected(p) >= 0)
    }

    Column {
        width: parent.width
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Select the correct word")
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Label {
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Confirm your backup by proving you have the keys available offline")
            color: "white"
            font.pixelSize: 14
        }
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
                    labelWidth: 86
                    choiceWidth: (page.width - 32 - 16 - 86 - 32) / 3
                }
            }
        }
    }

    footer: [
        CustomBigButton {
            objectName: "quizConfirm"
            width: parent ? parent.width : 0
            height: 54
            enabled: page.allAnswered
            text: qsTr("CONFIRM")
            onClicked: Wallet.backupNewWalletVerify()
        }
    ]
}
