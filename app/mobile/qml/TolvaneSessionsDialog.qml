// "Active sessions": the connected sites as the library reports them, live, with
// "Disconnect all" (one stop request per session, in the list's order; rows go when the
// library reports them gone, and the dialog stays) or "No active sessions". Its close
// button and the system back only close it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect
import Corvanta.Mobile

CorvantaPopup {
    id: dialog
    objectName: "tolvaneSessionsDialog"
    readonly property bool any: Sessions.sessions.count > 0
    onCloseRequested: PhoneDialogs.close(PhoneDialogs.sessions)

    Label {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: 16
        // Level with the close button.
        y: -3
        height: 48
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Active sessions")
        font: Theme.titleLarge.font
        color: "white"
    }
    Label {
        objectName: "noActiveSessions"
        visible: !dialog.any
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: title.y + title.height + 64
        text: qsTr("No active sessions")
        font: Theme.bodyLarge.font
        color: "#87C1E1"
    }
    CustomBigButton {
        id: disconnectAll
        objectName: "disconnectAllSessions"
        visible: dialog.any
        x: 16
        y: title.y + title.height + 48
        width: parent.width - 32
        height: 54
        backgroundColor: Theme.accent
        text: qsTr("Disconnect all")
        onClicked: Connect.disconnectAll()
    }
    ListView {
        id: rows
        objectName: "sessionRows"
        visible: dialog.any
        y: disconnectAll.y + disconnectAll.height + 16 + 16
        width: parent.width
        height: parent.height - y - 16
        clip: true
        spacing: 3
        model: Sessions.sessions
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: TolvaneDomainItem {
            x: 16
            width: rows.width - 32
        }
    }
}
