// Private or Public for a limit order: "Private" on the left, "Public" on the right,
// the current type lit; a tap takes the other.
import QtQuick
import Corvanta.Kit
import Corvanta.State

SwitchButton {
    objectName: "orderTypeSwitch"
    width: 142
    height: 24
    fontSize: 12
    inactiveText: qsTr("Private")
    activeText: qsTr("Public")
    value: !OrderEntry.privateOrder
    onToggled: (isPublic) => OrderEntry.privateOrder = !isPublic
}
