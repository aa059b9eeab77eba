// The backup quiz: the right word for four positions. The close button goes back to the
// word list.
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
    onCloseRequested: Wallet.goBack()

    readonly property bool allAnswered: {
        const positions = WalletFlows.quizPositions
        return positions.length === 4 && positions.every((p) => WalletFlows.quizSelected(p) >= 0)
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 32
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Select the correct word")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Repeater {
            model: WalletFlows.quizPositions
            MnemonicCheckRow {
                required property int index
                required property var modelData
                width: parent.width
                question: index
                position: modelData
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
