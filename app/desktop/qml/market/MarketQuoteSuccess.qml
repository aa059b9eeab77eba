// The market quote that can be taken: what the user delivers, receives, and the price,
// for the amount typed on the order form. Nothing while no such quote is held.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: view
    objectName: "marketQuoteSuccess"
    readonly property quoteSuccess quote: OrderEntry.marketQuoteSuccess
    visible: quote.valid
    topPadding: 10
    MarketQuotePanel {
        width: view.width
        MarketDeliverRow {
            objectName: "quoteDeliver"
            width: parent.width
            assetId: view.quote.deliverAssetId
            amount: view.quote.deliverAmount
        }
        MarketQuoteDivider {}
        MarketReceiveRow {
            objectName: "quoteReceive"
            width: parent.width
            assetId: view.quote.receiveAssetId
            amount: view.quote.receiveAmount
        }
        MarketQuoteDivider {}
        MarketPriceRow {
            objectName: "quotePrice"
            width: parent.width
            assetId: view.quote.quoteAssetId
            amount: view.quote.priceString
        }
    }
}
