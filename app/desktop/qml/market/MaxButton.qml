// The phone's "MAX": a 54 x 24 text button in the theme's MAX style. Without a handler
// it does nothing, but it never shows as disabled.
import QtQuick
import Corvanta.Kit

DButton {
    objectName: "maxButton"
    width: 54
    height: 24
    text: qsTr("MAX")
    style: Theme.maxButtonStyle
}
