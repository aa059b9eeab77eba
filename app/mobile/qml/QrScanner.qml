// The QR scanner's place: there is no camera here, so an empty modal panel that a tap
// beside it or the system back closes; nothing is ever scanned.
import QtQuick
import Corvanta.Mobile

Item {
    id: scanner
    objectName: "qrScanner"

    Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea {
            objectName: "qrScannerOutside"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
            onClicked: PhoneDialogs.close(PhoneDialogs.qrScanner)
        }
    }
    Rectangle {
        objectName: "qrScannerPanel"
        anchors.centerIn: parent
        width: parent.width - 32
        height: width
        radius: 16
        color: "black"
        // A tap on the panel stays with it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }
}
