// The word box of the import: edits the word at `index`, its number before the text,
// suggestions of the word list below it. A complete word that starts no other moves on
// by itself; Enter or Tab on a partial word takes the highlighted suggestion.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: box
    property int index: 0
    readonly property alias field: input
    readonly property var suggestions: WalletFlows.suggestions(input.text.toLowerCase())
    /// The paste key in the field: the whole phrase, never into the field.
    signal pasteRequested()
    implicitWidth: 460
    implicitHeight: 49

    function takeFocus() { input.forceActiveFocus() }

    function submit(text) {
        WalletFlows.validateOnSubmit(text, box.index)
        input.forceActiveFocus()
    }
    function takeHighlighted() {
        if (options.visible && options.highlightedIndex >= 0 && options.highlightedIndex < box.suggestions.length)
            box.submit(box.suggestions[options.highlightedIndex])
    }

    // The field shows the stored word of its index (lower case, caret at the end).
    SecretText {
        id: stored
        source: SecretText.MnemonicWord
        index: box.index
        shown: box.visible
        onTextChanged: box.sync()
    }
    function sync() {
        if (input.text !== stored.text) {
            input.text = stored.text
            input.cursorPosition = input.text.length
        }
    }
    onIndexChanged: sync()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
    }
    Label {
        id: number
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: box.index + 1
        color: Theme.accent
        font.pixelSize: 16
        font.bold: true
    }
    TextInput {
        id: input
        objectName: "wordInput"
        x: number.x + number.width + 12
        width: box.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        color: "black"
        font.pixelSize: 16
        maximumLength: 8
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        clip: true
        focus: true
        onTextEdited: {
            const before = stored.text
            const typed = text
            WalletFlows.validate(typed, box.index)
            box.sync()
            if (typed.toLowerCase() !== before && WalletFlows.suggestions(typed.toLowerCase()).length === 1)
                box.submit(typed)
        }
        Keys.onPressed: (event) => {
            if ((event.key === Qt.Key_V && (event.modifiers & Qt.ControlModifier))
                    || (event.key === Qt.Key_Insert && (event.modifiers & Qt.ShiftModifier))) {
                box.pasteRequested()
                event.accepted = true
            } else if (event.key === Qt.Key_Down && options.visible) {
                options.highlightedIndex = Math.min(options.highlightedIndex + 1, box.suggestions.length - 1)
                event.accepted = true
            } else if (event.key === Qt.Key_Up && options.visible) {
                options.highlightedIndex = Math.max(options.highlightedIndex - 1, 0)
                event.accepted = true
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Tab) {
                const last = box.index + 1 === WalletFlows.wordItemCount
                const typed = text
                box.submit(typed)
                box.takeHighlighted()
                if (event.key === Qt.Key_Tab && last)
                    Wallet.importTypedMnemonic()
                event.accepted = true
            }
        }
    }

    OptionsView {
        id: options
        objectName: "wordSuggestions"
        z: 10
        visible: input.activeFocus && box.suggestions.length > 0
        anchors.top: box.bottom
        anchors.topMargin: 4
        x: number.x
        rowWidth: 200
        options: box.suggestions
        highlightedIndex: 0
        onSelected: (option) => box.submit(option)
        Connections {
            target: box
            function onSuggestionsChanged() { options.highlightedIndex = 0 }
        }
    }
}
