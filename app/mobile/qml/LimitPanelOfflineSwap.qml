// Whether the limit order is online or offline (two-step): "Offline" on the left,
// "Online" on the right. It only shows: phone orders are always two-step.
import QtQuick
import Corvanta.Kit
import Corvanta.State

SwitchButton {
    objectName: "offlineSwitch"
    width: 142
    height: 24
    fontSize: 12
    inactiveText: qsTr("Offline")
    activeText: qsTr("Online")
    value: !OrderEntry.twoStep
}
