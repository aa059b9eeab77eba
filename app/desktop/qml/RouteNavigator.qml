// One desktop navigator: a live item per route of `stack`, bottom first. Routes under
// a dialog stay drawn; routes under a page stay alive (with their state and their
// key watchers) but are not drawn. `currentItem` is the top route's host, whose
// objectName is "route:" and the route name without its slash ("route:registered").
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Desktop

Item {
    id: navigator

    required property DesktopShell shell
    /// The shell's outer navigator, else its named-route navigator.
    property bool outer: false
    readonly property RouteStack stack: outer ? shell.outer : shell.routes
    /// Views the navigator's owner supplies itself, by view name (tried first).
    property var views: ({})
    /// False: the first route never takes the keyboard focus.
    property bool firstRouteTakesFocus: true
    /// Room the routes' dialog frames leave free at the top and the bottom (something of
    /// the owner's lies over the top edge).
    property real clearance: 0

    readonly property Item currentItem: repeater.count > 0 && stack.count > 0
        ? repeater.itemAt(Math.min(repeater.count, stack.count) - 1) : null

    Repeater {
        id: repeater
        model: navigator.stack
        delegate: RouteHost {
            width: navigator.width
            height: navigator.height
            shell: navigator.shell
            stack: navigator.stack
            viewComponent: navigator.views[view] !== undefined ? navigator.views[view] : null
            takesFocus: isTop && (index > 0 || navigator.firstRouteTakesFocus)
            clearance: navigator.clearance
        }
    }
}
