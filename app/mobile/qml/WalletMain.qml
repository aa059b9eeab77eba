// The wallet shell: the tab body chosen by the main-page section (switching tabs never
// changes the page status) over the five-tab bottom bar; on Home a back press shows
// "Press back again to exit" and a second one closes the program.
import QtQuick
import QtQuick.Controls
import Corvanta.Desktop
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

CorvantaScaffold {
    id: shell
    objectName: "walletMain"
    canPop: false

    /// The root calls this after the bridge's back step for a back press on the shell.
    function homeBack() {
        if (UiStateArgs.currentIndex === 0 && UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Home)
            backPress.backPressed()
    }

    // A tab body with something open over it (the market selector, the chart, the
    // instant swap's asset picker or error) takes the back press itself.
    readonly property var systemBack: (bodyName === "Markets" || bodyName === "InstantSwap") && MarketsTabState.overlayOpen
                                      ? (() => MarketsTabState.back()) : undefined

    function selectTab(index) {
        // The Markets item always opens on the product view.
        if (index === 2)
            MarketsTabState.ordersShown = false
        MainNavigation.pressTab(index)
    }

    readonly property string bodyName: {
        switch (UiStateArgs.navigationItem) {
        case UiStateArgs.NavigationItem.Home: return "Home"
        case UiStateArgs.NavigationItem.Accounts: return "Accounts"
        case UiStateArgs.NavigationItem.AssetDetails: return "AssetDetails"
        case UiStateArgs.NavigationItem.Markets: return "Markets"
        case UiStateArgs.NavigationItem.Swap: return "InstantSwap"
        case UiStateArgs.NavigationItem.Pegs: return "PegInOut"
        default: return ""
        }
    }

    HomeBackPress { id: backPress }

    bottomBar: Component {
        MainBottomNavigationBar {
            currentIndex: UiStateArgs.currentIndex
            onTapped: (index) => shell.selectTab(index)
        }
    }

    Loader {
        id: body
        objectName: "walletMainBody"
        anchors.fill: parent
        function load() {
            const name = shell.bodyName
            if (name === "")
                setSource("")
            else if (MobileViews.has(name))
                setSource(MobileViews.urlOf(name))
            else
                setSource(MobileViews.urlOf(name), { pageName: name })
        }
        Component.onCompleted: load()
        Connections {
            target: shell
            // The instant swap is built anew each time; the others follow the section.
            function onBodyNameChanged() { body.load() }
        }
        Connections {
            target: UiStateArgs
            function onArgumentsChanged() {
                if (shell.bodyName === "InstantSwap")
                    body.load()
            }
        }
    }

    Rectangle {
        id: notice
        objectName: "exitNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: 48
        radius: 8
        color: Theme.deepBackground
        border.color: Theme.accent
        opacity: backPress.noticeShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Label {
            objectName: "exitNoticeText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 16
            text: qsTr("Press back again to exit")
            color: "white"
            font.pixelSize: 14
        }
        TapHandler { onTapped: backPress.noticeTapped() }
    }
}
