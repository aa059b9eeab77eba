// The page of "/registered": the top toolbar, the content page of the selected
// section, and the navigation bar. Changing the section makes a fresh content page,
// so a section starts without the view state of an earlier visit.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffoldPage {
    id: page
    objectName: "desktopWalletMain"

    readonly property string section: UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Home ? "home"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Accounts ? "accounts"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.AssetDetails ? "assetDetails"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Markets ? "markets"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Swap ? "swap"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Pegs ? "pegs"
        : UiStateArgs.navigationItem === UiStateArgs.NavigationItem.Addresses ? "addresses"
        : "transactions"

    topToolbar: Component { TopToolbar {} }
    bottomBar: Component {
        DesktopMainBottomNavigationBar {
            currentIndex: UiStateArgs.currentIndex
            onPressed: (index) => MainNavigation.press(index)
        }
    }

    Loader {
        id: content
        objectName: "sectionContent"
        anchors.fill: parent
        readonly property string url: DesktopViews.sectionUrlOf(page.section)
        // The accounts section has no desktop page: the body stays empty.
        sourceComponent: page.section === "accounts" ? null : (url === "" ? placeholder : null)
        source: page.section !== "accounts" && url !== "" ? url : ""
    }

    Component {
        id: placeholder
        Item {
            objectName: "section:" + page.section
            Label {
                anchors.centerIn: parent
                text: page.section
                color: Theme.secondaryText
                font.pixelSize: 16
            }
        }
    }
}
