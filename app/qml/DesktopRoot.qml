// The desktop root: the named-route navigator, whose routes follow the page status
// from its first change on ("/" is the pre-launch page until then), the environment
// banner above it (its dialogs keep clear of the banner's band), and over both the
// outer navigator, whose first route stands for this root view and whose pop-ups
// cover everything, the banner too. The kit's dialog presenter shows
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
        // The banner lies over these routes: their dialog frames stay below its band
        // (and as far from the bottom, so that they stay centred).
        clearance: banner.visible ? banner.y + banner.height + 4 : 0
    }

    EnvBanner {
        id: banner
        anchors.top: parent.top
        anchors.topMargin: 5
    }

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

    // The "Copied" notice of every copy, over the routes and their dialogs.
    NoticeBar {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 480)
    }
}
