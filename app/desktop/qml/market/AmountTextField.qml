// The one-line amount entry of the instant swap: right-aligned, white, no border; the
// hint "0.00" only while editable. Every edit keeps to an amount of the asset's
// `precision` (a comma becomes the point, letters and signs go, at most 20 integer
// digits) and the integer digits are grouped in threes with blanks.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

FormattedTextField {
    id: field
    objectName: "amountField"
    property int precision: 8
    signal submitted(string text)

    horizontalAlignment: TextInput.AlignRight
    font.pixelSize: 24
    color: "white"
    selectionColor: Theme.selection
    selectedTextColor: "white"
    placeholderText: readOnly ? "" : "0.00"
    placeholderTextColor: Theme.withOpacity("white", 0.3)
    background: null
    padding: 0
    cursorDelegate: Rectangle {
        width: 2
        color: "white"
        visible: field.cursorVisible
    }
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    format: (oldText, oldCursor, newText, newCursor) =>
        Formatters.amount(oldText, oldCursor, newText, newCursor, field.precision, true, true)
    Keys.onReturnPressed: field.submitted(text)
    Keys.onEnterPressed: field.submitted(text)
}
