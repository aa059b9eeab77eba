// A round mark of the STOKR pop-ups: a ring of 8 around a white sign.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    property color ring: Theme.warning
    property string sign: "!"
    implicitWidth: 104
    implicitHeight: 104
    radius: width / 2
    color: "transparent"
    border.width: 8
    border.color: ring
    Label {
        anchors.centerIn: parent
        text: parent.sign
        color: "white"
        font.pixelSize: 40
        font.weight: Font.Bold
    }
}
