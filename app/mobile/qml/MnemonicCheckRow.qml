// One row of the backup quiz: "Word #n" over the three candidates of that position, the
// chosen one filled white. A tap on a box answers the position with that box.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Column {
    id: row
    /// The row's place among the questions (what SecretText's quiz choices are keyed by).
    property int question: 0
    /// The word's place in the phrase, 0-based.
    property int position: 0
    spacing: 8

    // Re-read whenever an answer changes.
    readonly property int selectedChoice: {
        void WalletFlows.quizPositions
        return WalletFlows.quizSelected(row.position)
    }

    Label {
        anchors.left: parent.left
        objectName: "quizWordLabel" + row.question
        text: { void AppShell.locale; return WalletFlows.quizWordLabel(row.position) }
        color: Theme.accent
        font.pixelSize: 15
        font.weight: Font.Medium
    }
    Item {
        width: row.width
        height: 39
        Repeater {
            model: 3
            DHoverButton {
                id: choice
                required property int index
                readonly property bool selected: row.selectedChoice === index
                readonly property string word: secret.text
                objectName: "quizChoice" + row.question + "_" + index
                // Spread over the row: the first at the leading edge, the last at the other.
                x: (LayoutMirroring.enabled ? 2 - index : index) * (row.width - width) / 2
                width: 90
                height: 39
                accessibleRole: Accessible.RadioButton
                Accessible.checked: selected
                Accessible.name: word
                onClicked: Wallet.backupNewWalletSelect(row.position, index)
                SecretText {
                    id: secret
                    source: SecretText.QuizChoice
                    index: row.question
                    choice: choice.index
                    shown: row.visible
                }
                Rectangle {
                    objectName: "quizChoiceBox"
                    anchors.fill: parent
                    radius: 8
                    color: choice.selected ? "white" : "transparent"
                    border.width: 1
                    border.color: choice.selected ? "white" : "#23729D"
                }
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: choice.word
                    color: choice.selected ? "black" : "white"
                    font.pixelSize: 14
                }
            }
        }
    }
}
