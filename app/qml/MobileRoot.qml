// The phone root: the page stack of the page status, one live host per page (a page
// that stays in the stack keeps its state), the system back (Escape or the back key)
// through the bridge's back step, and the environment banner.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

Item {
    id: root

    PageStackModel {
        id: stack
        status: PageStatus.status
    }

    Item {
        id: pages
        objectName: "mobilePages"
        anchors.fill: parent
        /// The top page's host, named "page:" and its page name.
        property var currentItem: null

        Repeater {
            id: hosts
            model: stack
            delegate: Item {
                id: host
                required property int index
                required property string name
                required property bool popup
                required property bool isTop
                required property bool covered
                objectName: "page:" + name
                width: pages.width
                height: pages.height
                z: index
                // A page under a full page is kept alive, not drawn.
                visible: !covered
                readonly property var view: loader.item

                onIsTopChanged: if (isTop) pages.currentItem = host
                Component.onCompleted: if (isTop) pages.currentItem = host
                Component.onDestruction: if (pages.currentItem === host) pages.currentItem = null

                // Nothing below a page or a pop-up's barrier takes a tap.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    onWheel: (wheel) => wheel.accepted = true
                }
                Rectangle {
                    visible: host.popup
                    anchors.fill: parent
                    color: "#99000000"
                }
                Loader {
                    id: loader
                    anchors.fill: parent
                    focus: host.isTop
                    Component.onCompleted: {
                        if (host.name === "PreLaunchPage")
                            setSource(Qt.resolvedUrl("PreLaunchPage.qml"), { desktop: false })
                        else if (MobileViews.has(host.name))
                            setSource(MobileViews.urlOf(host.name))
                        else
                            setSource(MobileViews.urlOf(host.name), { pageName: host.name })
                    }

                    onStatusChanged: if (status === Loader.Error) console.warn("page " + host.name + " does not load")
                }
            }
        }
    }

    // Every back goes through the bridge; on the wallet shell's Home the shell decides
    // whether the program ends.
    KeyWatcher {
        onBackPressed: {
            const status = PageStatus.status
            Wallet.goBack()
            const view = pages.currentItem ? pages.currentItem.view : null
            if (status === PageStatus.Status.Registered && view && view.homeBack)
                view.homeBack()
        }
    }

    EnvBanner { anchors.top: parent.top; anchors.topMargin: 24 }
}
