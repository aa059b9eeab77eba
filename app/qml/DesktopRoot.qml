// The desktop root: the named-route navigator, whose routes follow the page status
// from its first change on ("/" is the pre-launch page until then), the environment
// banner above it, and over both the outer navigator, whose first route stands for
// this root view and whose pop-ups cover everything. The kit's dialog presenter shows
// the error, insufficient-funds and restart dialogs. The root listeners are C++
// controllers owned by start-up; they draw nothing.
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

Item {
    id: root

    DesktopShell { id: desktopShell }

    RouteNavigator {
        objectName: "desktopNavigator"
        anchors.fill: parent
        shell: desktopShell
        views: ({ "PreLaunchPage": preLaunch })
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 5 }

    RouteNavigator {
        objectName: "outerNavigator"
        anchors.fill: parent
        shell: desktopShell
        outer: true
        // The root view itself lies under this navigator; its first route draws nothing
        // and leaves the keyboard focus to the routes below.
        firstRouteTakesFocus: false
        views: ({ "DesktopRootView": rootView })
    }

    Component {
        id: preLaunch
        PreLaunchPage { desktop: true }
    }

    Component {
        id: rootView
        Item {}
    }

    // The toolbar's menus and the local programs' key questions lie over every route;
    // the program's questions (the PIN dialog an acceptance asks for) above them.
    ToolbarMenuLayer {}

    DEndpointKeyPrompts { objectName: "endpointKeyPrompts" }

    ScreenDialogPresenter { objectName: "dialogPresenter" }

    DesktopPrompts { objectName: "desktopPrompts" }
}
