// One keypad key: a digit, the backspace or the accept key. Pressed on the keypad it
// flashes for 160 ms (also when first shown).
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

DButton {
    id: key
    property int keyIndex: 0
    property PinKeyboardIndexHelper indexHelper: null
    property color flashColor: look.background
    signal keyPressed(int index)

    onClicked: {
        if (indexHelper !== null)
            indexHelper.pressed(keyIndex)
        keyPressed(keyIndex)
    }

    Rectangle {
        id: flash
        objectName: "keyFlash"
        anchors.fill: parent
        radius: key.look.radius
        color: "transparent"
    }
    ColorAnimation {
        id: fade
        objectName: "keyFade"
        target: flash
        property: "color"
        from: Qt.lighter(key.flashColor, 1.6)
        to: "transparent"
        duration: 160
    }
    Component.onCompleted: fade.start()
    Connections {
        target: key.indexHelper
        function onPinIndexSet(pinIndex) {
            if (key.indexHelper.flashedKey(pinIndex) === key.keyIndex)
                fade.restart()
        }
    }
}
