// The phone's product list: a section per market type (Stablecoins, AMP Listings, Token
// Market) in one scrolling list; `chosen` follows a choice.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State

Flickable {
    id: list
    objectName: "productColumns"
    signal chosen()
    clip: true
    contentWidth: width
    contentHeight: sections.height + 16
    boundsBehavior: Flickable.StopAtBounds
    Column {
        id: sections
        x: 8
        width: list.width - 16
        Repeater {
            model: [Markets.MarketType.Stablecoin, Markets.MarketType.Amp, Markets.MarketType.Token]
            ProductSliverGroup {
                required property int modelData
                type: modelData
                width: sections.width
                onChosen: list.chosen()
            }
        }
    }
}
