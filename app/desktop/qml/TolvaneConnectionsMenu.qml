// The connected-sessions menu, 370 x 300: "Active sessions:" and "Disconnect all" over
// one row per session in the library's order ("No active sessions" without any). It
// only asks the library to end sessions; rows go when the library reports them gone.
// It unfolds in 150 ms and folds in 75 ms.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect
import Corvanta.Desktop

ToolbarDropMenu {
    id: menu
    objectName: "sessionsMenu"
    height: Math.round(300 * unfold)

    Rectangle {
        id: panel
        width: 370
        height: 300
        color: "#021C36"
        radius: 8
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        Item {
            id: header
            x: 10
            y: 10
            width: panel.width - 20
            height: 28
            Label {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Active sessions:")
                color: "white"
                font.pixelSize: 14
            }
            MenuTextButton {
                objectName: "disconnectAll"
                visible: Sessions.sessions.count > 0
                enabled: visible
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Disconnect all")
                onClicked: Connect.disconnectAll()
            }
        }
        Label {
            objectName: "noSessions"
            visible: Sessions.sessions.count === 0
            x: header.x
            y: header.y + header.height + 10
            width: header.width
            height: panel.height - y - 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("No active sessions")
            color: "#87C1E1"
            font.pixelSize: 14
        }
        ListView {
            id: rows
            objectName: "sessionList"
            visible: Sessions.sessions.count > 0
            x: header.x
            y: header.y + header.height + 10
            width: header.width
            height: panel.height - y - 10
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            // Rows live while the menu shows.
            model: menu.shown ? Sessions.sessions : null
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: TolvaneDomainItem {
                width: rows.width
            }
        }
    }
}
