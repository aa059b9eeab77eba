// "Market order": the amount in the base or the quote asset of the market, the live
// quote under it, and the order button that opens the preview of the quote on screen.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "marketSwapPage"
    withBackground: true

    // The market and the form stay while the page replaces the tab.
    StateScope { scope: StateScope.Market }
    StateScope { scope: StateScope.OrderEntry }
    StateScope { scope: StateScope.Quotes }

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property string sideAsset: OrderEntry.marketSide === OrderEntry.MarketSide.Base
        ? Markets.subscribedBase : Markets.subscribedQuote
    readonly property bool assetsKnown: Assets.ticker(Markets.subscribedBase) !== ""
                                        && Assets.ticker(Markets.subscribedQuote) !== ""

    /// A back press closes what is open over the page, else leaves it for the main page
    /// as its close button does.
    function systemBack() {
        if (listener.dialogShown)
            listener.back()
        else if (selector.visible)
            selector.visible = false
        else
            PageStatus.open(PageStatus.Status.Registered)
    }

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

    MarketHeader {
        id: header
        x: 16
        y: 8
        width: page.width - 32
        onProductRequested: selector.visible = true
    }

    Flickable {
        id: body
        x: 16
        y: header.y + header.height + 8
        width: page.width - 32
        height: page.height - y - orderButton.height - 24
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: column
            width: body.width
            spacing: 12
            MarketIndexPrice { width: column.width }
            SwitchButton {
                objectName: "marketSideSwitch"
                width: column.width
                height: 40
                inactiveText: Assets.ticker(Markets.subscribedBase)
                activeText: Assets.ticker(Markets.subscribedQuote)
                value: OrderEntry.marketSide === OrderEntry.MarketSide.Quote
                onToggled: (quote) => OrderEntry.marketSide = quote ? OrderEntry.MarketSide.Quote : OrderEntry.MarketSide.Base
            }
            Column {
                    width: column.width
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
                        onReturnPressed: if (OrderEntry.marketTradeButtonEnabled) listener.showSwapTradeDialog()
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
    }

    OrderButton {
        id: orderButton
        objectName: "marketOrderButton"
        x: 16
        y: page.height - height - 16
        width: page.width - 32
        height: 54
        color: page.selling ? Theme.sell : Theme.buy
        text: OrderEntry.marketButtonText
        enabled: OrderEntry.marketTradeButtonEnabled
        onClicked: {
            orderButton.forceActiveFocus()
            listener.showSwapTradeDialog()
        }
    }

    MobileMarketsListener { id: listener; anchors.fill: parent }

    MarketSelectPopup {
        id: selector
        anchors.fill: parent
        z: 10
        visible: false
        onCloseRequested: visible = false
    }
}
