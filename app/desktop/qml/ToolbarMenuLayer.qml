// The layer of the toolbar's drop-down menus, over the whole window: a transparent
// barrier behind an open menu (a click on it closes the menu and goes no further) and
// the two menus, hanging under the toolbar 4 before the right edge, so they keep that
// distance when the window is resized. An open menu holds the keyboard: Enter reaches
// no button of it or of the page until the user tabs to one, Tab goes round the open
// menu's own buttons, and Escape closes it.
import QtQuick
import Corvanta.State
import Corvanta.Desktop

Item {
    id: layer
    objectName: "toolbarMenuLayer"
    anchors.fill: parent

    readonly property bool anyOpen: ToolbarMenus.notificationsOpen || ToolbarMenus.sessionsOpen
    // Where the keyboard was before a menu took it; it goes back there afterwards.
    property Item focusBefore: null

    // A request that asks for attention comes before the sessions.
    Connections {
        target: ToolbarMenus
        function onNotificationsOpenChanged() {
            if (ToolbarMenus.notificationsOpen)
                ToolbarMenus.sessionsOpen = false
        }
    }
    onAnyOpenChanged: {
        // A question of the program (the PIN dialog) keeps the keyboard.
        if (anyOpen && Prompts.open.count === 0) {
            const window = layer.Window.window
            layer.focusBefore = window !== null ? window.activeFocusItem : null
            keys.forceActiveFocus()
        } else if (keys.activeFocus || notifications.activeFocus || sessions.activeFocus) {
            if (layer.focusBefore !== null && layer.focusBefore.visible)
                layer.focusBefore.forceActiveFocus()
            else
                keys.focus = false
            layer.focusBefore = null
        }
    }

    function contains(outer, item) {
        for (let it = item; it !== null; it = it.parent) {
            if (it === outer)
                return true
        }
        return false
    }
    // Moves the focus to the next (or previous) button of the open menu.
    function cycle(forward) {
        const menu = ToolbarMenus.notificationsOpen ? notifications : sessions
        const window = layer.Window.window
        let item = window !== null ? window.activeFocusItem : null
        if (item === null)
            return
        for (let i = 0; i < 500; ++i) {
            item = item.nextItemInFocusChain(forward)
            if (item === null)
                return
            if (layer.contains(menu, item)) {
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return
            }
        }
    }

    MouseArea {
        objectName: "menuBarrier"
        anchors.fill: parent
        enabled: layer.anyOpen
        acceptedButtons: Qt.AllButtons
        onPressed: {
            ToolbarMenus.notificationsOpen = false
            ToolbarMenus.sessionsOpen = false
        }
    }

    FocusScope {
        id: keys
        anchors.fill: parent
        enabled: layer.anyOpen
        Keys.onEscapePressed: {
            ToolbarMenus.notificationsOpen = false
            ToolbarMenus.sessionsOpen = false
        }
        // Enter on the menu itself does nothing; only a button the user tabbed to acts.
        Keys.onReturnPressed: (event) => { event.accepted = true }
        Keys.onEnterPressed: (event) => { event.accepted = true }
        Keys.onTabPressed: (event) => {
            event.accepted = true
            layer.cycle(true)
        }
        Keys.onBacktabPressed: (event) => {
            event.accepted = true
            layer.cycle(false)
        }

        TolvaneConnectionsMenu {
            id: sessions
            x: layer.width - 374
            y: ToolbarMenus.menuTop
            open: ToolbarMenus.sessionsOpen
        }
        NotificationMenu {
            id: notifications
            x: layer.width - 374
            y: ToolbarMenus.menuTop
            open: ToolbarMenus.notificationsOpen
        }
    }
}
