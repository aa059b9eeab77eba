// One choice of the explorer sheet, 44 high: the blinded or unblinded data's image and
// text, and at the right the share or link icon; the whole row is one button.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DHoverButton {
    id: button
    /// true: "Unblinded data"; false: "Blinded data".
    property bool unblinded: false
    /// true: the share icon; false: the link icon.
    property bool share: false
    implicitHeight: 44
    Accessible.name: label.text

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        KitIcon {
            name: button.unblinded ? "unblinded" : "blinded"
            size: 22
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            id: label
            text: button.unblinded ? qsTr("Unblinded data") : qsTr("Blinded data")
            color: "white"
            font.pixelSize: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    KitIcon {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: button.share ? "share3" : "link"
        size: 24
        color: "white"
    }
}
