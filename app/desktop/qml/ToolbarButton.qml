// A button of the navigation bar: the active icon (24 wide, centred in 29 x 27) and
// the accent label while its index is the bar's current one, else the plain icon and a
// grey-blue label. It stays pressable while active.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DButton {
    id: button
    property string label
    property int index: 0
    property string activeIcon
    property string icon
    property int currentIndex: -1
    readonly property bool active: index === currentIndex
    signal pressed(int index)

    style: Theme.mainBottomNavigationBarButtonStyle
    implicitWidth: Math.max(64, caption.implicitWidth + 16)
    implicitHeight: 48
    Accessible.name: label
    onClicked: button.pressed(button.index)

    Item {
        id: iconBox
        width: 29
        height: 27
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        KitIcon {
            anchors.centerIn: parent
            name: button.active ? button.activeIcon : button.icon
            size: 24
            color: button.active ? Theme.accent : Theme.secondaryText
        }
    }
    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: button.label
        elide: Text.ElideRight
        maximumLineCount: 1
        font: button.look.font
        color: button.active ? Theme.accent : Theme.secondaryText
    }
}
