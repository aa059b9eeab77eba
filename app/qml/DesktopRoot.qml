// The desktop root: the named-route navigator and the environment banner. The root
// listeners are C++ controllers owned by start-up; they draw nothing.
import QtQuick
import QtQuick.Controls
import Corvanta.Core

Item {
    id: root

    HolderWatch { id: pageStatus; name: "pageStatus" }

    StackView {
        id: navigator
        objectName: "desktopNavigator"
        anchors.fill: parent
        // "/" is the pre-launch page; the other routes arrive with the desktop screens.
        initialItem: PreLaunchPage { desktop: true }
        // Only the program's own navigation changes the stack.
        Keys.onBackPressed: (event) => event.accepted = true
    }

    Connections {
        target: pageStatus.holder
        function onChanged() {
            const name = pageStatus.holder.statusName
            if (name === "walletLoading") {
                navigator.replace(null, "PreLaunchPage.qml", { desktop: true })
            } else {
                navigator.replace(null, "RoutePage.qml", { route: name })
            }
        }
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 5 }
}
