// The peg-in explanation beside a deposit address, on the phone's and the desktop's
// peg-in pages: bullets in groups `gap` apart, an amount highlighted in its line. Empty
// (no height) until the server reports the instant peg-in balance.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Corvanta.State

Column {
    id: lines
    objectName: "pegInInfoLines"
    /// The space between groups of lines.
    property int gap: 8
    readonly property int lineCount: repeater.count

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    Repeater {
        id: repeater
        model: Pegs.pegInInfoLines
        delegate: Item {
            id: line
            required property pegInInfoLine modelData
            required property int index
            objectName: "pegInInfoLine:" + index
            readonly property string text: lineText.text
            width: lines.width
            height: (index > 0 && modelData.gapBefore ? lines.gap : 0) + Math.max(bullet.implicitHeight, lineText.implicitHeight)
            Label {
                id: bullet
                y: line.height - Math.max(bullet.implicitHeight, lineText.implicitHeight)
                text: "•"
                color: "#78AECC"
                font.pixelSize: 13
                font.weight: Font.Medium
            }
            Label {
                id: lineText
                x: bullet.implicitWidth + 8
                y: bullet.y
                width: line.width - x
                wrapMode: Text.Wrap
                textFormat: line.modelData.amount === "" ? Text.PlainText : Text.StyledText
                color: "#78AECC"
                font.pixelSize: 13
                font.weight: Font.Medium
                text: line.modelData.amount === ""
                      ? line.modelData.lead
                      : lines.escaped(line.modelData.lead) + "<font color=\"#00C5FF\">"
                        + lines.escaped(line.modelData.amount) + "</font>" + lines.escaped(line.modelData.tail)
            }
        }
    }
}
