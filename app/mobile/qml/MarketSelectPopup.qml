// "Product": the markets by type (Stablecoins, AMP Listings, Token Market), a section
// per type that has markets. Choosing one subscribes its pair and closes the page.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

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

    Flickable {
        objectName: "productColumns"
        y: bar.height
        width: page.width
        height: page.height - y
        clip: true
        contentHeight: sections.height + 16
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: sections
            x: 8
            width: page.width - 16
            Repeater {
                model: [Markets.MarketType.Stablecoin, Markets.MarketType.Amp, Markets.MarketType.Token]
                ProductGroup {
                    required property int modelData
                    // The linter takes a list a method returns for one element: only its rows are checked.
                    readonly property var markets: { void Markets.markets.count; return Markets.marketsOfType(modelData) }
                    readonly property int marketCount: markets.length
                    type: modelData
                    width: sections.width
                    // The title, one row per market and some space after the section.
                    height: marketCount === 0 ? 0 : 44 + marketCount * 38 + 24
                    visible: marketCount > 0
                    onChosen: page.closeRequested()
                }
            }
        }
    }
}
