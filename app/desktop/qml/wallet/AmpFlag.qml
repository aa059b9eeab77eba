// The "AMP" chip of AMP assets, markets and outputs, the same in both layouts: a
// rounded chip of #4893BC at 40 % with "AMP" centred on one line, 47 x 20 unless
// the caller sizes it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

Rectangle {
    objectName: "ampFlag"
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
