// The desktop root. The outer navigator's first route holds the root view: the
// named-route navigator, whose routes follow the page status from its first change on
// ("/" is the pre-launch page until then), and the environment banner above it. Pop-ups
// of the dialog facade lie on either navigator; the kit's dialog presenter shows the
// error, insufficient-funds and restart dialogs over everything. The root listeners
// are C++ controllers owned by start-up; they draw nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

Item {
    id: root

    DesktopShell { id: shell }

    RouteNavigator {
        id: outer
        objectName: "outerNavigator"
        anchors.fill: parent
        shell: shell
        stack: shell.outer
        views: ({ "DesktopRootView": rootView })
    }

    Component {
        id: rootView
        Item {
            RouteNavigator {
                objectName: "desktopNavigator"
                anchors.fill: parent
                shell: shell
                stack: shell.routes
                views: ({ "PreLaunchPage": preLaunch })
            }
            EnvBanner { anchors.top: parent.top; anchors.topMargin: 5 }
        }
    }

    Component {
        id: preLaunch
        PreLaunchPage { desktop: true }
    }

    ScreenDialogPresenter { objectName: "dialogPresenter" }
}
