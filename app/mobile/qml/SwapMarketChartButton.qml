// The small square chart button; a press asks for the chart page.
import QtQuick
import Corvanta.Kit

DHoverButton {
    id: chartButton
    objectName: "chartButton"
    width: 44
    height: 44
    Accessible.name: qsTr("Chart")
    Rectangle { anchors.fill: parent; radius: 8; color: chartButton.pressing ? "#135579" : Theme.panel }
    KitIcon { anchors.centerIn: parent; name: "chart"; size: 22 }
}
