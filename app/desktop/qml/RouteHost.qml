// One route of a navigator. A page route fades in while it grows from 0.88 to full
// size (200 ms); a dialog route fades in over a dimming barrier that closes it, when
// its route allows, through the shell. The view is the owner's component for the
// route's view name, the module's view of that name, or a placeholder named by the
// route. A view that emits `closed(result)` closes its route with that result.
// Keyboard focus goes to the top route and Tab stays inside it.
import QtQuick
import Corvanta.Desktop

FocusScope {
    id: host

    required property int index
    required property int key
    required property string name
    required property string view
    required property bool dialog
    required property bool barrierCloses
    required property var routeArguments
    required property bool covered
    required property bool isTop

    required property DesktopShell shell
    required property RouteStack stack
    property Component viewComponent: null
    property bool takesFocus: isTop
    /// Room a dialog frame of the route leaves free at the top and the bottom.
    property real clearance: 0

    objectName: "route:" + name.substring(1)
    z: index
    visible: !covered
    focus: takesFocus
    opacity: 0
    scale: dialog ? 1 : 0.88

    Component.onCompleted: entrance.start()

    ParallelAnimation {
        id: entrance
        NumberAnimation {
            target: host
            property: "opacity"
            to: 1
            duration: host.dialog ? 150 : 200
        }
        NumberAnimation {
            target: host
            property: "scale"
            to: 1
            duration: 200
        }
    }

    // Under a dialog: the dimming barrier, which keeps the pointer from the routes below.
    Rectangle {
        id: barrier
        objectName: "barrier"
        visible: host.dialog
        anchors.fill: parent
        color: "#8a000000"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onClicked: host.shell.barrierClicked(host.stack, host.key)
            onWheel: (wheel) => { wheel.accepted = true }
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        focus: true
        Component.onCompleted: {
            if (host.viewComponent !== null) {
                content.sourceComponent = host.viewComponent
                return
            }
            const url = DesktopViews.urlOf(host.view)
            if (url !== "") {
                content.source = url
            } else {
                content.setSource(Qt.resolvedUrl("RoutePlaceholder.qml"),
                                  { route: host.name, viewName: host.view, dialog: host.dialog })
            }
        }
        // A view that declares `routeName` or `routeArguments` gets its route's name
        // (one view may serve two routes) and what the route was opened with; one that
        // declares `clearance` (the kit's dialog frames) the room its frame leaves free.
        onLoaded: {
            if (item === null)
                return
            if (item.hasOwnProperty("routeName"))
                item.routeName = host.name
            if (item.hasOwnProperty("routeArguments"))
                item.routeArguments = host.routeArguments
            if (item.hasOwnProperty("clearance"))
                item.clearance = Qt.binding(() => host.clearance)
        }
    }

    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onClosed(result) { host.stack.remove(host.key, result) }
    }

    // Tab and Backtab go round the route's own controls: a control takes Tab itself
    // (before its parents could), so the route watches where the focus lands and,
    // when it left the top route for a route below, brings it round to the route's
    // first (Tab) or last (Backtab) control.
    property Item lastInside: null

    function inside(item) {
        for (let i = item; i !== null; i = i.parent) {
            if (i === host)
                return true
        }
        return false
    }
    function inNavigator(item) {
        for (let i = item; i !== null; i = i.parent) {
            if (i === host.parent)
                return true
        }
        return false
    }
    // The first (forward false: walking back) or last control of the route in the tab chain.
    function edgeFrom(start, forward) {
        let edge = start
        for (let guard = 0; guard < 1000; ++guard) {
            const next = edge.nextItemInFocusChain(forward)
            if (next === null || next === start || !host.inside(next))
                break
            edge = next
        }
        return edge
    }

    Connections {
        target: host.Window.window
        function onActiveFocusItemChanged() {
            const item = host.Window.activeFocusItem
            if (item === null)
                return
            if (host.inside(item)) {
                host.lastInside = item
                return
            }
            const from = host.lastInside
            if (!host.isTop || from === null || !host.inNavigator(item))
                return
            const forward = from.nextItemInFocusChain(true) === item
            host.edgeFrom(from, !forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        }
    }
}
