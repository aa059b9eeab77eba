// The phone root: the page stack of the page status, one live host per page (a page
// that stays in the stack keeps its state), the system back (Escape or the back key)
// through the bridge's back step, the pages' own dialogs, the program's dialogs and the
// environment banner.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

Item {
    id: root

    // Behind everything, so no other colour shows before the first page.
    PreloadBackgroundPainter {
        anchors.fill: parent
    }

    PageStackModel {
        id: stack
        status: PageStatus.status
    }

    Item {
        id: pages
        objectName: "mobilePages"
        anchors.fill: parent
        // The network's banner gets its own band above the pages.
        anchors.topMargin: banner.visible ? 28 : 0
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

    // Every back goes through the bridge's back step; on the wallet shell's Home the
    // shell then decides whether the program ends. A page with a back step of its own
    // (the PIN set-up) takes the back itself; an open question is answered false first.
    KeyWatcher {
        onBackPressed: {
            if (root.closeNewestDialog())
                return
            if (prompts.back())
                return
            if (PhoneDialogs.back())
                return
            const status = PageStatus.status
            const view = pages.currentItem ? pages.currentItem.view : null
            if (view && view.systemBack) {
                view.systemBack()
                return
            }
            Wallet.goBack()
            if (status === PageStatus.Status.Registered && view && view.homeBack)
                view.homeBack()
        }
    }

    // The dialogs a page opens (the scanner's place, the active sessions) over every page.
    PhoneDialogHost {
        anchors.fill: pages
        z: 5
    }

    // The open questions (the PIN dialog among them) over every page.
    MobilePrompts {
        id: prompts
        anchors.fill: pages
        z: 10
    }

    // The program's error and insufficient-funds dialogs, as the Dialogs family asks for
    // them, over every page and question; only their button or the system back closes
    // them.
    ScreenDialogPresenter {
        id: dialogs
        objectName: "dialogPresenter"
    }
    function closeNewestDialog() {
        const open = dialogs.openDialogs
        if (open.length === 0)
            return false
        open[open.length - 1].close(DialogReturnValue.Cancelled)
        return true
    }

    // The "Copied" notice of every copy, over the pages and their dialogs.
    NoticeBar {
        anchors.bottom: parent.bottom
        width: parent.width
        z: 50
    }

    Rectangle {
        visible: banner.visible
        width: parent.width
        height: 28
        color: "#0a1724"
    }
    EnvBanner {
        id: banner
        anchors.top: parent.top
        anchors.topMargin: 4
        z: 100
    }
}
