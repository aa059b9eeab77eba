// "Market order": the amount in the base or the quote asset of the market, the live
// quote under it, and the order button that opens the preview of the quote on screen
// (a locked Jade's button only asks the device to unlock).
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

MarketOrderPage {
    id: page
    objectName: "marketSwapPage"
    orderButtonName: "marketOrderButton"
    orderEnabled: OrderEntry.marketOrderActionable
    onOrderClicked: {
        if (!OrderEntry.jadeLocked)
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

    MarketAssetSwitchButtons {
        width: parent.width
        height: 40
    }
    MarketSwapAmount {
        id: amount
        width: parent.width
        assetsKnown: page.assetsKnown
        assetId: page.sideAsset
        selling: page.selling
        // Done on the keyboard: only a quote on screen goes to the preview.
        onDone: if (OrderEntry.marketTradeButtonEnabled) page.listener.showSwapTradeDialog()
    }
}
