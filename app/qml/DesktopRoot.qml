// The desktop root: the named-route navigator and the environment banner. The root
// listeners are C++ controllers owned by start-up; they draw nothing.
import QtQuick
import QtQuick.Controls
import Corvanta.State

Item {
    id: root

    StackView {
        id: navigator
        objectName: "desktopNavigator"
        anchors.fill: parent
        // "/" is the pre-launch page; the other routes arrive with the desktop screens.
        initialItem: PreLaunchPage { desktop: true }
        // Only the program's own navigation changes the stack.
        Keys.onBackPressed: (event) => { event.accepted = true }
    }

    Connections {
        target: PageStatus
        function onStatusChanged() {
            if (PageStatus.status === PageStatus.Status.WalletLoading) {
                navigator.replace(null, "PreLaunchPage.qml", { desktop: true })
            } else {
                navigator.replace(null, "RoutePage.qml", { route: PageStatus.statusName })
            }
        }
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 5 }
}
