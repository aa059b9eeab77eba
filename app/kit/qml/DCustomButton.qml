// A DButton of a given size with its content centred: the theme's filled style when
// `filled`, its default (outlined) style otherwise.
import QtQuick
import Corvanta.Kit

DButton {
    property bool filled: false
    style: filled ? Theme.buttonFilledStyle : Theme.buttonDefaultStyle
}
