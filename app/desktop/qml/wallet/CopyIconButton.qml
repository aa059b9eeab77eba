// A small copy button: copies `text` and shows the "Copied" notice.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

DIconButton {
    property string text
    property real iconSize: 22
    icon: "copy2"
    iconColor: "white"
    Accessible.name: qsTr("Copy")
    onClicked: Services.copyToClipboard(text)
}
