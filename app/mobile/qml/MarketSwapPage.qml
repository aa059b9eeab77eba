// "Market order": the amount in the base or the quote asset of the market, the live
// quote under it, and the order button that opens the preview of the quote on screen.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

MarketOrderPage {
    id: page
    objectName: "marketSwapPage"
    orderButtonName: "marketOrderButton"
    orderEnabled: OrderEntry.marketTradeButtonEnabled
    onOrderClicked: {
        page.focusOrderButton()
        page.listener.showSwapTradeDialog()
    }

    readonly property string sideAsset: OrderEntry.marketSide === OrderEntry.MarketSide.Base
        ? Markets.subscribedBase : Markets.subscribedQuote

    // A new side, pair or direction starts with an empty, focused field.
    function restart() {
        OrderEntry.marketAmountText = ""
        if (page.assetsKnown)
            amount.field.forceActiveFocus()
    }
    Connections {
        target: OrderEntry
        function onSwitchesChanged() { page.restart() }
    }
    Connections {
        target: Markets
        function onSubscribedPairChanged() { page.restart() }
    }
    // An accepted quote, or a refused one, starts over with an empty field.
    property string acceptedTxid: OrderEntry.marketAcceptSuccessTxid
    property bool acceptRefused: OrderEntry.marketAcceptError !== ""
    onAcceptedTxidChanged: if (acceptedTxid !== "") OrderEntry.marketAmountText = ""
    onAcceptRefusedChanged: if (acceptRefused) OrderEntry.marketAmountText = ""

    SwitchButton {
        objectName: "marketSideSwitch"
        width: parent.width
        height: 40
        inactiveText: Assets.ticker(Markets.subscribedBase)
        activeText: Assets.ticker(Markets.subscribedQuote)
        value: OrderEntry.marketSide === OrderEntry.MarketSide.Quote
        onToggled: (quote) => OrderEntry.marketSide = quote ? OrderEntry.MarketSide.Quote : OrderEntry.MarketSide.Base
    }
    Column {
        width: parent.width
        visible: page.assetsKnown
        spacing: 8
        TradeAmountField {
            id: amount
            objectName: "marketAmount"
            width: parent.width
            caption: qsTr("Amount")
            assetId: page.sideAsset
            text: OrderEntry.marketAmountText
            balance: { void Balances.balancesRevision; return Balances.availableBalanceText(page.sideAsset) }
            showMax: page.selling
            onEdited: (text) => OrderEntry.marketAmountText = text
            onMaxRequested: OrderEntry.marketAmountText = Balances.availableBalance(page.sideAsset)
            // Done on the keyboard: only a quote on screen goes to the preview.
            onReturnPressed: if (OrderEntry.marketTradeButtonEnabled) page.listener.showSwapTradeDialog()
            Component.onCompleted: if (page.assetsKnown) field.forceActiveFocus()
        }
        QuoteResults {
            objectName: "quoteResults"
            width: parent.width
            success: OrderEntry.marketQuoteSuccess
            lowBalance: OrderEntry.marketLowBalance
            error: OrderEntry.marketQuoteError
            unregisteredGaid: OrderEntry.marketUnregisteredGaid
        }
    }
}
