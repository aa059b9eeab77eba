// The page of "/registered": the top toolbar, the content page of the selected
// section, and the navigation bar. Changing the section makes a fresh content page,
// so a section starts without the view state of an earlier visit.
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
        readonly property string url: page.section === "accounts" ? "" : DesktopViews.sectionUrlOf(page.section)
        source: url
    }

    // Until a section's page exists; the accounts section has no desktop page at all.
    Item {
        visible: content.url === "" && page.section !== "accounts"
        objectName: "section:" + page.section
        anchors.fill: parent
        Label {
            anchors.centerIn: parent
            text: page.section
            color: Theme.secondaryText
            font.pixelSize: 16
        }
    }
}
