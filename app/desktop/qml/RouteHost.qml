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
        // A view that declares `routeArguments` gets what its route was opened with.
        onLoaded: {
            if (item !== null && item.hasOwnProperty("routeArguments"))
                item.routeArguments = host.routeArguments
        }
    }

    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onClosed(result) { host.stack.remove(host.key, result) }
    }

    // Tab and Backtab go round the route's own controls instead of leaving it.
    function inside(item) {
        for (let i = item; i !== null; i = i.parent) {
            if (i === host)
                return true
        }
        return false
    }
    function wrap(forward) {
        const from = Window.activeFocusItem
        if (from === null)
            return false
        const next = from.nextItemInFocusChain(forward)
        if (next === null || host.inside(next))
            return false
        // Leaving the route: come round to its first (or last) control instead.
        let target = next
        for (let guard = 0; guard < 1000 && target !== null && !host.inside(target); ++guard)
            target = target.nextItemInFocusChain(forward)
        if (target !== null && host.inside(target))
            target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        return true
    }
    Keys.onTabPressed: (event) => { event.accepted = host.wrap(true) }
    Keys.onBacktabPressed: (event) => { event.accepted = host.wrap(false) }
}
