// The desktop's "MAX": 51 x 21 in the desktop MAX style.
import QtQuick
import Corvanta.Kit

DButton {
    objectName: "maxButton"
    width: 51
    height: 21
    text: qsTr("MAX")
    style: Theme.dMaxButtonStyle
    cursorShape: Qt.PointingHandCursor
}
