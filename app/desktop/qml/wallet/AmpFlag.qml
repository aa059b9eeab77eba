// The "AMP" chip of AMP assets and outputs.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    objectName: "ampFlag"
    implicitWidth: 47
    implicitHeight: 20
    radius: 4
    color: "#1A00C5FF"
    border.color: Theme.accent
    border.width: 1
    Label {
        anchors.centerIn: parent
        text: "AMP"
        color: Theme.accent
        font.pixelSize: 11
        font.weight: Font.Medium
    }
}
