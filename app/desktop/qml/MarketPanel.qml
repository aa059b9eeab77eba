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
    readonly property color sideColor: selling ? Theme.sell : Theme.buy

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
            SwitchButton {
                objectName: "marketSideSwitch"
                width: body.width
                height: 36
                inactiveText: Assets.ticker(Markets.subscribedBase)
                activeText: Assets.ticker(Markets.subscribedQuote)
                value: OrderEntry.marketSide === OrderEntry.MarketSide.Quote
                onToggled: (quote) => OrderEntry.marketSide = quote ? OrderEntry.MarketSide.Quote : OrderEntry.MarketSide.Base
            }
            TradeAmountField {
                id: amount
                objectName: "marketAmount"
                width: body.width
                caption: qsTr("Amount")
                assetId: form.sideAsset
                text: OrderEntry.marketAmountText
                balance: { void Balances.balancesRevision; return Balances.availableBalanceText(form.sideAsset) }
                showMax: form.selling
                onEdited: (text) => OrderEntry.marketAmountText = text
                onMaxRequested: OrderEntry.marketAmountText = Balances.availableBalanceText(form.sideAsset)
                onReturnPressed: OrderEntry.openMarketPreview(true)
                Component.onCompleted: field.forceActiveFocus()
            }
            QuoteResults {
                width: body.width
                success: OrderEntry.marketQuoteSuccess
                lowBalance: OrderEntry.marketLowBalance
                error: OrderEntry.marketQuoteError
                unregisteredGaid: OrderEntry.marketUnregisteredGaid
            }
        }
    }
    OrderButton {
        id: button
        objectName: "marketOrderButton"
        // Always in view below the scrolling fields.
        x: 8
        y: form.height - 8 - height
        width: form.width - 16
        color: form.sideColor
        text: OrderEntry.marketButtonText
        enabled: OrderEntry.orderButtonUnlocks || OrderEntry.marketTradeButtonEnabled
        onClicked: OrderEntry.orderButtonUnlocks ? OrderEntry.unlockWallet() : OrderEntry.openMarketPreview(false)
    }
}
