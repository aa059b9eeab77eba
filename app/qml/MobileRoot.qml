// The phone root: the page stack chosen by the page status and the environment banner.
import QtQuick
import QtQuick.Controls
import Corvanta.Core

Item {
    id: root

    HolderWatch { id: pageStatus; name: "pageStatus" }

    StackView {
        id: pages
        objectName: "mobilePages"
        anchors.fill: parent
        initialItem: PreLaunchPage { desktop: false }
    }

    Connections {
        target: pageStatus.holder
        function onChanged() {
            const name = pageStatus.holder.statusName
            if (name === "walletLoading") {
                pages.replace(null, "PreLaunchPage.qml", { desktop: false })
            } else {
                pages.replace(null, "RoutePage.qml", { route: name })
            }
        }
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 24 }
}
