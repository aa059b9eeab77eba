// The "Copied" bar: shown for 3 seconds after Services.copyToClipboard, with a white
// check-circle icon on #135579; fades in and out in 150 ms; a tap closes it. Place one
// at the bottom of the root view.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: bar
    objectName: "noticeBar"
    implicitHeight: 48
    color: "#135579"
    radius: Theme.isDesktop ? 8 : 0
    opacity: Services.noticeShown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Row {
        spacing: 12
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        KitIcon { name: "check_circle"; size: 20; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "noticeText"
            text: Services.noticeText
            color: "white"
            font.pixelSize: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    // The tap is the bar's alone: nothing under it hears it.
    MouseArea {
        anchors.fill: parent
        onClicked: Services.dismissNotice()
    }
}
