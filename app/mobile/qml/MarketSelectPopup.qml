// "Product": the markets by type (Stablecoins, AMP Listings, Token Market), a section
// per type that has markets. Choosing one subscribes its pair and closes the page.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit
import Corvanta.Mobile

Rectangle {
    id: page
    objectName: "marketSelectPopup"
    color: Theme.background
    signal closeRequested()

    // Taps on the page stay on it.
    MouseArea { anchors.fill: parent }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Product")
        onBackRequested: page.closeRequested()
    }

    MobileProductColumns {
        y: bar.height
        width: page.width
        height: page.height - y
        onChosen: page.closeRequested()
    }
}
