// The asset a market order's amount is typed in: the base ticker on the left, the quote
// ticker on the right, the typed side lit on the buy colour; a tap takes the other side.
// Nothing while the wallet does not know both assets.
import QtQuick
import Corvanta.Kit
import Corvanta.State

Item {
    id: view
    readonly property bool assetsKnown: Assets.ticker(Markets.subscribedBase) !== ""
                                        && Assets.ticker(Markets.subscribedQuote) !== ""
    implicitHeight: Theme.isDesktop ? 36 : 40

    SwitchButton {
        objectName: "marketSideSwitch"
        visible: view.assetsKnown
        anchors.fill: parent
        inactiveText: Assets.ticker(Markets.subscribedBase)
        activeText: Assets.ticker(Markets.subscribedQuote)
        activeColor: Theme.buy
        // The right half is lit while `value` holds; the left, the base side, otherwise.
        value: OrderEntry.marketSide === OrderEntry.MarketSide.Quote
        onToggled: (quote) => OrderEntry.marketSide = quote ? OrderEntry.MarketSide.Quote : OrderEntry.MarketSide.Base
    }
}
