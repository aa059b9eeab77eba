// The "AMP" chip of an AMP market's order.
import QtQuick
import QtQuick.Controls

Rectangle {
    implicitWidth: 47
    implicitHeight: 20
    radius: height / 2
    color: Qt.rgba(0x48 / 255, 0x93 / 255, 0xBC / 255, 0.4)
    Label {
        anchors.centerIn: parent
        text: "AMP"
        color: "white"
        font.pixelSize: 11
        font.weight: Font.Bold
    }
}
