// The market order form: the asset the amount is typed in, the amount with its quote
// results, and the button that opens the preview of the running quote.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: form
    objectName: "marketPanel"
    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell

    readonly property string sideAsset: OrderEntry.marketSide === OrderEntry.MarketSide.Base
        ? Markets.subscribedBase : Markets.subscribedQuote

    color: "transparent"
    radius: 8
    border.color: Theme.outline
    border.width: 1

    Flickable {
        id: scroller
        x: 8
        y: 8
        width: form.width - 16
        height: form.height - 16 - button.height - 8
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown while the fields do not fit, at the style's own width: its 2-pixel padding
        // would leave nothing of a thinner bar.
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: body
            width: scroller.width - 12
            spacing: 10
            MarketAssetSwitchButtons {
                width: body.width
                height: 36
            }
            MarketAmountTextField {
                id: amount
                objectName: "marketAmount"
                width: body.width
                title: qsTr("Amount")
                hintText: "0"
                assetId: form.sideAsset
                text: OrderEntry.marketAmountText
                showConversion: true
                showBalanceLine: true
                showMaxButton: form.selling
                onEdited: (text) => OrderEntry.marketAmountText = text
                onMaxPressed: OrderEntry.fillMaxMarketAmount()
                onEditingComplete: if (OrderEntry.marketTradeButtonEnabled) OrderEntry.openMarketPreview(true)
                Component.onCompleted: field.forceActiveFocus()
            }
            Column {
                objectName: "quoteResults"
                width: body.width
                MarketAmountError { width: parent.width }
                MarketLowBalanceError { width: parent.width }
                MarketQuoteSuccess { width: parent.width }
                MarketUnregisteredGaidError { width: parent.width; topPadding: 10 }
                Item { width: 1; height: 10 }
            }
        }
    }
    MarketOrderButton {
        id: button
        objectName: "marketOrderButton"
        // Always in view below the scrolling fields.
        x: 8
        y: form.height - 8 - height
        width: form.width - 16
        height: 44
        sell: form.selling
        text: OrderEntry.marketButtonText
        enabled: OrderEntry.marketOrderActionable
        onClicked: OrderEntry.openMarketPreview(false)
    }
}
