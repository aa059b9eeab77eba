// Home's connected-sessions button: the sessions icon with a red badge of their number,
// which opens the list of active sessions; grey-blue and inert without sessions.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

RoundedButton {
    id: button
    objectName: "tolvaneConnections"
    readonly property int count: Sessions.sessions.count
    enabled: count > 0
    fillColor: "transparent"
    iconSize: 36
    iconSource: "image://kiticon/tolvane_connections/" + (count > 0 ? "none" : "86A2BE")
    Accessible.name: qsTr("Active sessions")
    onClicked: PhoneDialogs.show(PhoneDialogs.sessions)

    CountBadge {
        objectName: "tolvaneConnectionsBadge"
        visible: button.count > 0
        count: button.count
        x: button.width / 2 + 18 - 9
        y: button.height / 2 - 18 - 3
    }
}
