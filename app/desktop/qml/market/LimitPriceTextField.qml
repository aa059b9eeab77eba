// The limit order's price per unit in the market's quote asset ("Offer price per unit"
// while selling, "Bid price per unit" while buying). Its text is the trading state's,
// which the index-price button fills; below it the buying power while buying, the
// order's aggregate value and, under the market's minimum, the minimum total. Nothing
// without a quote asset.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: wrapper
    objectName: "limitPrice"
    readonly property alias field: view.field
    readonly property bool assetKnown: Assets.ticker(Markets.subscribedQuote) !== ""
    implicitHeight: assetKnown ? view.height : 0

    MarketAmountTextField {
        id: view
        visible: wrapper.assetKnown
        width: wrapper.width
        title: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell ? qsTr("Offer price per unit") : qsTr("Bid price per unit")
        assetId: Markets.subscribedQuote
        text: OrderEntry.limitPriceText
        showAggregate: true
        errorText: OrderEntry.insufficientPrice ? OrderEntry.minimumMulFeeText : ""
        onEdited: (text) => OrderEntry.limitPriceText = text
    }
}
