// The toolbar's connected-sessions button: the sessions icon with a red badge of their
// number; muted and not pressable without sessions. A press opens or closes the
// sessions menu, which also closes by itself when the last session has gone. Only the
// user opens it.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DHoverButton {
    id: button
    objectName: "toolbarSessions"
    implicitWidth: 42
    implicitHeight: 34
    Accessible.name: qsTr("Active sessions")

    readonly property int count: Sessions.sessions.count
    enabled: count > 0

    function setOpen(open) {
        if (open)
            ToolbarMenus.menuTop = button.mapToItem(null, 0, button.height).y + 4
        ToolbarMenus.sessionsOpen = open
    }
    function followCount() {
        if (button.count === 0 && ToolbarMenus.sessionsOpen)
            setOpen(false)
    }

    onClicked: setOpen(!ToolbarMenus.sessionsOpen)
    onCountChanged: countLater.restart()
    Timer { id: countLater; interval: 0; onTriggered: button.followCount() }
    Component.onDestruction: ToolbarMenus.sessionsOpen = false

    Rectangle {
        width: button.width
        height: button.height
        color: Theme.toolbarButtonBackground(button.buttonStates)
        radius: 4
    }
    KitIcon {
        id: icon
        anchors.centerIn: parent
        name: "tolvane_connections"
        size: 18
        color: button.count > 0 ? (button.hovering ? Theme.accent : "white") : "#86A2BE"
    }
    CountBadge {
        objectName: "sessionsBadge"
        visible: button.count > 0
        count: button.count
        x: icon.x + icon.width - 7
        y: icon.y - 5
    }
    DFocusBorder { width: button.width; height: button.height; focused: button.focusedVisual }
}
