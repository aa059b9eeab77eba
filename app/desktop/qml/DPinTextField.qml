// The masked PIN field, 344 x 49: digits only, at most 8. It holds what the user typed
// and reports each change whole (`edited`); the owner turns that into keys. The keypad
// edits it through `appendDigit`/`removeLast`. When the owner's digit count drops to 0
// (a PIN cleared by the state) the field empties. The eye shows the digits in clear.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: field
    property int stateLength: 0
    property bool error: false
    property bool takeFocus: false
    readonly property alias input: input
    readonly property int length: input.text.length
    signal edited(string text)
    signal submitted()
    signal focusGained()

    implicitWidth: 344
    implicitHeight: 49
    opacity: enabled ? 1 : 0.5

    function appendDigit(digit) {
        if (input.text.length >= 8)
            return
        input.text = input.text + digit
        input.cursorPosition = input.text.length
        field.edited(input.text)
    }
    function removeLast() {
        if (input.text.length === 0)
            return
        input.text = input.text.slice(0, -1)
        input.cursorPosition = input.text.length
        field.edited(input.text)
    }
    function clear() { input.text = "" }

    onStateLengthChanged: if (stateLength === 0 && input.text !== "") input.text = ""
    Component.onCompleted: if (takeFocus) input.forceActiveFocus()
    Component.onDestruction: input.text = ""

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
        border.width: input.activeFocus ? 1 : 0
        border.color: field.error ? Theme.error : Theme.accent
    }
    TextInput {
        id: input
        objectName: "pinInput"
        anchors.left: parent.left
        anchors.leftMargin: 16
        width: field.width - 16 - eye.width - 16
        anchors.verticalCenter: parent.verticalCenter
        enabled: field.enabled
        color: "black"
        font.pixelSize: 16
        maximumLength: 8
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,8}/ }
        echoMode: eye.shown ? TextInput.Normal : TextInput.Password
        passwordCharacter: "•"
        focus: field.takeFocus
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        onTextEdited: field.edited(text)
        onAccepted: field.submitted()
        onActiveFocusChanged: if (activeFocus) field.focusGained()
    }
    DHoverButton {
        id: eye
        objectName: "pinEye"
        property bool shown: false
        width: 40
        height: 40
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        Accessible.name: shown ? qsTr("Hide PIN") : qsTr("Show PIN")
        onClicked: shown = !shown
        Label {
            anchors.centerIn: parent
            text: eye.shown ? "◉" : "◎"
            color: eye.hovering ? Qt.darker(eye.shown ? Theme.accent : "#8FA6B8") : (eye.shown ? Theme.accent : "#8FA6B8")
            font.pixelSize: 22
        }
    }
}
