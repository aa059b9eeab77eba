// The numbered words of the word table (the import's typed words, or the held phrase
// on the backup and recovery pages): three columns of 150 x 39 cells. A word of the
// table is read only through SecretText and only while the table is shown; while the
// window is not active the words are blurred, the numbers stay sharp.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects // qmllint disable import
import Corvanta.Kit
import Corvanta.State

Grid {
    id: table
    property int count: 12
    property int currentIndex: 0
    property bool interactive: true
    /// Words not marked correct are drawn in the error colour (the import's table).
    property bool markErrors: true
    /// The phone's narrower table sets its own cell width.
    property real cellWidth: 150
    readonly property bool windowActive: Window.window !== null && Window.window.active
    signal tapped(int index)

    columns: 3
    spacing: 8

    Repeater {
        model: table.count
        DHoverButton {
            id: cell
            required property int index
            objectName: "wordCell" + index
            width: table.cellWidth
            height: 39
            enabled: table.interactive
            onClicked: table.tapped(index)

            readonly property bool current: table.interactive && index === table.currentIndex
            // Re-read on every change of the table.
            readonly property bool correct: {
                void WalletFlows.wordItemCount
                void word.text
                return WalletFlows.wordCorrect(index)
            }

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: Theme.panel
                border.width: table.interactive ? 1 : 0
                border.color: cell.current ? Theme.accent : Theme.outline
            }
            Label {
                id: number
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: cell.index + 1
                color: Theme.accent
                font.pixelSize: 14
            }
            SecretText {
                id: word
                source: SecretText.MnemonicWord
                index: cell.index
                shown: table.visible
            }
            Label {
                id: wordLabel
                objectName: "wordText"
                x: number.x + 28
                width: cell.width - x - 8
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: word.text
                color: table.markErrors && !cell.correct && !cell.current ? Theme.error : "white"
                font.pixelSize: 14
                visible: table.windowActive
            }
            GaussianBlur {
                objectName: "wordBlur"
                visible: !table.windowActive
                anchors.fill: wordLabel
                source: wordLabel
                radius: 8
                samples: 17
                deviation: 4
            }
        }
    }
}
