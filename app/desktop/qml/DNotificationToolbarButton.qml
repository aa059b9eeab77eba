// The toolbar's bell: filled and accent blue while requests are listed, with a red dot
// while one waits for an answer. A press opens or closes the notifications menu. The
// menu also opens by itself when the first request starts waiting and when a click on
// a request's desktop notification asks for it, and closes by itself when no request
// waits any more. State changes are followed on the next turn, never while bindings
// are evaluated.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DHoverButton {
    id: button
    objectName: "toolbarNotifications"
    implicitWidth: 42
    implicitHeight: 34
    Accessible.name: qsTr("Notifications")

    readonly property bool listed: Notifications.requests.count > 0
    readonly property bool waiting: Notifications.activeNotifications
    // The value last acted on: the menu follows changes of it, not every list change.
    property bool followedWaiting: false

    function place() {
        ToolbarMenus.menuTop = button.mapToItem(null, 0, button.height).y + 4
    }
    function setOpen(open) {
        if (open)
            place()
        ToolbarMenus.notificationsOpen = open
    }
    function followWaiting() {
        if (button.waiting === button.followedWaiting)
            return
        button.followedWaiting = button.waiting
        if (button.waiting && !ToolbarMenus.notificationsOpen)
            setOpen(true)
        else if (!button.waiting && ToolbarMenus.notificationsOpen)
            setOpen(false)
    }
    function followShowRequest() {
        if (Notifications.showNotificationMenu === 0)
            return
        setOpen(true)
        Notifications.setShowNotificationMenu(0)
    }

    onClicked: setOpen(!ToolbarMenus.notificationsOpen)
    onWaitingChanged: waitingLater.restart()
    Component.onCompleted: {
        // A request that waits when the page is built opens the menu as a new one would.
        button.followedWaiting = !button.waiting
        waitingLater.restart()
        showLater.restart()
    }
    Component.onDestruction: ToolbarMenus.notificationsOpen = false
    Connections {
        target: Notifications
        function onShowNotificationMenuChanged() { showLater.restart() }
    }
    Timer { id: waitingLater; interval: 0; onTriggered: button.followWaiting() }
    Timer { id: showLater; interval: 0; onTriggered: button.followShowRequest() }

    Rectangle {
        width: button.width
        height: button.height
        color: Theme.toolbarButtonBackground(button.buttonStates)
        radius: 4
    }
    KitIcon {
        id: bell
        objectName: "bellIcon"
        anchors.centerIn: parent
        name: button.listed ? "bell_filled" : "bell"
        size: 18
        color: button.listed ? Theme.accent : "white"
    }
    Rectangle {
        objectName: "bellDot"
        visible: button.waiting
        width: 8
        height: 8
        radius: 4
        color: "#FF7878"
        x: bell.x + bell.width - 6
        y: bell.y - 1
    }
    DFocusBorder { width: button.width; height: button.height; focused: button.focusedVisual }
}
