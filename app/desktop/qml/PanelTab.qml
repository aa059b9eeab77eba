// A tab of the trading desk's lower panel: its title, underlined while current.
import QtQuick
import Corvanta.Kit

DButton {
    id: tab
    property int index
    property bool current: false
    objectName: "ordersTab" + index
    style: Theme.buttonWithoutBorderStyle
    height: 36
    Rectangle {
        visible: tab.current
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.accent
    }
}
