// The phone's PIN key pad: the keypad of both layouts in the phone's proportions, 319
// wide with 16 between keys of 32 : 19 and a 28-point backspace.
import QtQuick
import Corvanta.Desktop

DPinKeyboard {
    width: 319
    columnSpacing: 16
    rowSpacing: 16
    keyRatio: 19 / 32
    backspaceSize: 28
}
