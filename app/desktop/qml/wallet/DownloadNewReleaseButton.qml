// "Yes" or "No" to the new-release notice: a bordered accent button.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

DButton {
    property bool download: false
    text: download ? qsTr("Yes") : qsTr("No")
    style: Theme.buttonDefaultStyle
    implicitWidth: 56
    implicitHeight: 28
}
