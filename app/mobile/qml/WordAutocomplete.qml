// The entry of one word of the import (word `index`): at most 8 characters after its
// number, white while it is the current word (30 % otherwise); the list's words that
// begin with the typed text below it. A complete list word moves on at once, even when
// it begins a longer one ("act" is taken, though "action" begins with it); the done key
// takes the first suggestion; the last word's acceptance starts the import.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

FocusScope {
    id: word
    property int index: 0
    property real suggestionsWidth: 270
    readonly property alias field: input
    readonly property bool current: WalletFlows.currentWordIndex === index
    readonly property bool last: index + 1 === WalletFlows.wordItemCount
    readonly property var suggestions: input.text === "" ? [] : WalletFlows.suggestions(input.text.toLowerCase())
    /// The suggestions the page shows under the pager for this word; the highlighted one
    /// is taken by the done key.
    readonly property bool suggesting: input.activeFocus && suggestions.length > 0 && !WalletFlows.wordCorrect(index)
    property int highlighted: 0
    onSuggestionsChanged: highlighted = 0
    /// Bring word `index` into view (and make it the current word).
    signal jump(int index)
    implicitHeight: 54

    // The field shows the stored word of its index, only while it is shown.
    SecretText {
        id: stored
        source: SecretText.MnemonicWord
        index: word.index
        shown: word.visible
        onTextChanged: if (input.text !== stored.text) input.text = stored.text
    }
    Component.onCompleted: if (word.current) input.forceActiveFocus()
    onCurrentChanged: if (word.current) input.forceActiveFocus()

    // A word of the list is taken: the next word, or the import after the last.
    function accepted() {
        if (!WalletFlows.wordCorrect(word.index))
            return
        if (word.last)
            Wallet.importTypedMnemonic()
        else
            word.jump(word.index + 1)
    }
    function submit(text) {
        WalletFlows.validateOnSubmit(text, word.index)
        word.accepted()
    }
    /// A suggestion chosen: into the field, then taken as a submit.
    function choose(option) {
        input.text = option
        word.submit(option)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: word.current ? "white" : Qt.rgba(1, 1, 1, 0.3)
    }
    Label {
        id: number
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: word.index + 1
        color: Theme.accent
        font.pixelSize: 17
    }
    TextInput {
        id: input
        objectName: "wordInput" + word.index
        x: number.x + number.width + 12
        width: word.width - x - 16
        anchors.verticalCenter: parent.verticalCenter
        color: "black"
        font.pixelSize: 17
        maximumLength: 8
        focus: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        clip: true
        onTextEdited: {
            WalletFlows.validate(text, word.index)
            word.accepted()
        }
        onActiveFocusChanged: if (activeFocus && !word.current) word.jump(word.index)
        Keys.onPressed: (event) => {
            // A pasted phrase fills the whole table, never this field.
            if ((event.key === Qt.Key_V && (event.modifiers & Qt.ControlModifier))
                    || (event.key === Qt.Key_Insert && (event.modifiers & Qt.ShiftModifier))) {
                Wallet.pasteMnemonic()
                event.accepted = true
            } else if (event.key === Qt.Key_Down && word.suggesting) {
                word.highlighted = Math.min(word.highlighted + 1, word.suggestions.length - 1)
                event.accepted = true
            } else if (event.key === Qt.Key_Up && word.suggesting) {
                word.highlighted = Math.max(word.highlighted - 1, 0)
                event.accepted = true
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                const open = word.suggesting && word.highlighted < word.suggestions.length
                const highlighted = open ? word.suggestions[word.highlighted] : ""
                word.submit(input.text)
                if (open && !WalletFlows.wordCorrect(word.index))
                    word.choose(highlighted)
                event.accepted = true
            }
        }
    }
    TapHandler { onTapped: word.jump(word.index) }
}
