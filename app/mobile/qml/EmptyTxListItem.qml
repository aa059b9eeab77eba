// A placeholder card of the empty history: 64 high, a muted mark of a kind drawn at
// random at each build and grey bars where the texts would be.
import QtQuick
import Corvanta.Kit
import Corvanta.Mobile

Rectangle {
    id: card
    implicitHeight: 64
    radius: 12
    color: Qt.rgba(0x16 / 255, 0x73 / 255, 0x99 / 255, 0.2)
    TxCircleImage {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        placeholder: true
        type: Math.floor(Math.random() * 4)
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        EmptyTextContainer { width: 120; color: "#2B6F95" }
        EmptyTextContainer { width: 72; color: "#2B6F95" }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        EmptyTextContainer { anchors.right: parent.right; width: 80; color: "#2B6F95" }
        EmptyTextContainer { anchors.right: parent.right; width: 48; color: "#2B6F95" }
    }
}
