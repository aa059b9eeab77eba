// The phone root: the page stack chosen by the page status and the environment banner.
import QtQuick
import QtQuick.Controls
import Corvanta.State

Item {
    id: root

    StackView {
        id: pages
        objectName: "mobilePages"
        anchors.fill: parent
        initialItem: PreLaunchPage { desktop: false }
    }

    Connections {
        target: PageStatus
        function onStatusChanged() {
            if (PageStatus.status === PageStatus.Status.WalletLoading) {
                pages.replace(null, "PreLaunchPage.qml", { desktop: false })
            } else {
                pages.replace(null, "RoutePage.qml", { route: PageStatus.statusName })
            }
        }
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 24 }
}
