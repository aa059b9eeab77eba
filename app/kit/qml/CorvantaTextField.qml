// The plain one-line text field: white, rounded 8, black 16-point text, the hint in
// #84ADC6 at 17 points. Set `format` for the field's formatter (see FormattedTextField).
import QtQuick
import Corvanta.Kit

FormattedTextField {
    id: field
    property string hintText
    placeholderText: hintText
    placeholderTextColor: Theme.hintText
    color: "black"
    selectionColor: Theme.selection
    selectedTextColor: "white"
    font.pixelSize: 16
    leftPadding: 10
    rightPadding: 10
    topPadding: 18
    bottomPadding: 18
    background: Rectangle { color: "white"; radius: 8 }
}
