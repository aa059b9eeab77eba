// Which drop-down menu of the main page's toolbar is open. The toolbar's buttons decide
// (they live with the main page); the menus themselves lie in the root's menu layer,
// above every route and pop-up and under the program's questions (the PIN dialog that
// an acceptance asks for must stay reachable).
pragma Singleton
import QtQuick

QtObject {
    property bool notificationsOpen: false
    property bool sessionsOpen: false
    /// Where the menus hang, in the menu layer: 4 below the toolbar button that opened
    /// them; their right edge 4 before the layer's.
    property real menuTop: 38
}
