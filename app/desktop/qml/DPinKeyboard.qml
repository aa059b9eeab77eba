// The desktop PIN keypad: "1" to "9", backspace, "0" and the accept key (indices 0 to
// 11), 3 x 4 keys in a 344 x 208 area (or in the proportions of `keyAreaWidth` x
// `keyAreaHeight`).
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Grid {
    id: keypad
    // The keys read left to right, top to bottom, in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    /// What the accept key shows.
    property int acceptType: Prompts.PinAcceptType.Icon
    property real keyAreaWidth: 344
    property real keyAreaHeight: 208
    signal keyPressed(int index)

    /// A key's height to its width (the phone's keys are 32 : 19).
    property real keyRatio: keyAreaHeight === 208 && keyAreaWidth === 344 ? 44 / 106
        : (keyAreaHeight * 44 / 206) / (keyAreaWidth * 106 / 344)
    /// The backspace icon's size (the phone's is 28).
    property real backspaceSize: 24
    readonly property real keyWidth: (width - 2 * columnSpacing) / 3
    readonly property real keyHeight: keyWidth * keyRatio

    columns: 3
    columnSpacing: 13
    rowSpacing: 10

    PinKeyboardIndexHelper { id: keyIndexHelper }

    function acceptText() {
        switch (keypad.acceptType) {
        case Prompts.PinAcceptType.Enable: return qsTr("ENABLE")
        case Prompts.PinAcceptType.Disable: return qsTr("DISABLE")
        case Prompts.PinAcceptType.Unlock: return qsTr("UNLOCK")
        case Prompts.PinAcceptType.Save: return qsTr("SAVE")
        default: return ""
        }
    }

    Repeater {
        model: 12
        DAnimatedPinButton {
            id: key
            required property int index
            objectName: "pinKey" + index
            keyIndex: index
            indexHelper: keyIndexHelper
            width: keypad.keyWidth
            height: keypad.keyHeight
            enabled: keypad.enabled
            style: index === 11 ? Theme.pinAcceptKeyStyle : Theme.pinKeyStyle
            text: index < 9 ? String(index + 1) : index === 10 ? "0" : index === 11 ? keypad.acceptText() : ""
            Accessible.name: index === 9 ? qsTr("Delete") : index === 11 && text === "" ? qsTr("Enter") : text
            onKeyPressed: (i) => keypad.keyPressed(i)
            KitIcon {
                objectName: "pinKeyIcon"
                visible: key.index === 9 || (key.index === 11 && key.text === "")
                anchors.centerIn: parent
                name: key.index === 9 ? "backspace" : "keyboard_return"
                size: key.index === 9 ? keypad.backspaceSize : 24
                color: key.index === 9 ? Theme.accent : "white"
                opacity: keypad.enabled ? 1 : 0.5
            }
        }
    }
}
