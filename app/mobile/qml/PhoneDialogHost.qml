// Shows the open `PhoneDialogs`, newest on top, each over the whole screen.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State
import Corvanta.Mobile

Item {
    id: host
    objectName: "phoneDialogs"

    Connections {
        target: PageStatus
        function onStatusChanged() { PhoneDialogs.closeAll() }
    }

    Repeater {
        model: PhoneDialogs.shown
        Loader {
            required property string name
            width: host.width
            height: host.height
            focus: true
            // Nothing under a dialog takes a tap.
            MouseArea {
                z: -1
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onWheel: (wheel) => wheel.accepted = true
            }
            // Each dialog's name is its view's file.
            source: Qt.resolvedUrl(name + ".qml")
        }
    }
}
