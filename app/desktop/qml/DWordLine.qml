// A quiz row: "Word #n" and the question's three candidates.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: line
    /// The row's place among the questions (what SecretText's quiz choices are keyed by).
    property int question: 0
    property int position: 0
    /// The phone's narrower rows set their own widths.
    property real labelWidth: 105
    property real choiceWidth: 109
    // The label's own padding is the inset on the left; the last choice keeps the same
    // inset from the right edge.
    width: labelWidth + 3 * choiceWidth + 4 * 8
    height: 55
    radius: 8
    color: Theme.panel

    // Re-read whenever an answer changes.
    readonly property int selectedChoice: {
        void WalletFlows.quizPositions
        return WalletFlows.quizSelected(line.position)
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Label {
            width: line.labelWidth
            height: 39
            leftPadding: 8
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Word #") + (line.position + 1)
            color: Theme.accent
            font.pixelSize: 15
        }
        Repeater {
            model: 3
            DWordRadioButton {
                id: choice
                required property int index
                objectName: "quizChoice" + line.question + "_" + index
                width: line.choiceWidth
                selected: line.selectedChoice === index
                word: secret.text
                onClicked: Wallet.backupNewWalletSelect(line.position, index)
                SecretText {
                    id: secret
                    source: SecretText.QuizChoice
                    index: line.question
                    choice: choice.index
                    shown: line.visible
                }
            }
        }
    }
}
