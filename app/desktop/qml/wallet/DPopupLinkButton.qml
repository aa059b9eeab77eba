// A large explorer button of the details pop-ups: the share icon and the label in
// upper case (line break kept); disabled without an action.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

DCustomButton {
    id: button
    property string label
    implicitWidth: 280
    implicitHeight: 60
    Row {
        anchors.centerIn: parent
        spacing: 12
        KitIcon {
            name: "share3"
            size: 22
            color: button.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: button.label.toUpperCase()
            color: button.foreground
            font.pixelSize: 13
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
