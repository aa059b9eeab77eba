// A TextField whose edits pass through a formatter: `format(oldText, oldCursor,
// newText, newCursor)` returns an editResult {text, cursor} (Formatters.amount,
// Formatters.port, ...). It runs from onTextEdited, so only the user's edits are
// formatted; a refused edit puts the old text and cursor back.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

TextField {
    id: field
    // Set, so that a mirrored (right-to-left) layout mirrors it: the cursor and the hint
    // start at the leading edge, where an empty field's cursor otherwise stays at the
    // left beside a right-aligned hint in Arabic or Urdu.
    horizontalAlignment: TextInput.AlignLeft
    property var format: null
    property string lastText: ""
    property int lastCursor: 0

    onTextEdited: {
        if (format === null) {
            lastText = text
            lastCursor = cursorPosition
            return
        }
        const result = format(lastText, lastCursor, text, cursorPosition)
        if (result.text !== text)
            text = result.text
        if (result.cursor >= 0)
            cursorPosition = Math.min(result.cursor, text.length)
        lastText = text
        lastCursor = cursorPosition
    }
    // A text set by code becomes the old value of the next edit; onTextEdited (which
    // follows the change in the same turn) has already used the previous one by then.
    function remember() {
        lastText = text
        lastCursor = cursorPosition
    }
    onTextChanged: settle.restart()
    Timer {
        id: settle
        interval: 0
        onTriggered: field.remember()
    }
    Component.onCompleted: remember()
}
