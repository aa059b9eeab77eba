// "MAX" of a transfer side: 12-point bright blue in an outlined rounded 54 x 24 button.
import QtQuick
import Corvanta.Kit

DButton {
    objectName: "maxButton"
    width: 54
    height: 24
    style: Theme.isDesktop ? Theme.dMaxButtonStyle : Theme.maxButtonStyle
    text: qsTr("MAX")
}
