// The trading desk of the "Swap Markets" section: the order panel and the order book
// above the home page's transactions-and-orders panel (without its unconfirmed tab), or
// the charts over all of it. The trading layout stays built
// under the charts so that typed amounts survive a look at the candles; in a window too
// short for it, it scrolls.
import QtQuick
import QtQuick.Controls
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "dMarkets"

    // The subscribed market, its book and the order form live while this page shows.
    StateScope { scope: StateScope.Market }
    StateScope { scope: StateScope.OrderEntry }
    StateScope { scope: StateScope.Quotes }

    MarketsPageListener {}

    // Below its floor (the upper area's 380, the gap and the lower panel's 172) the
    // layout keeps that height and the page scrolls, so that the order form stays whole.
    Flickable {
        id: tradingScroll
        objectName: "tradingScroll"
        anchors.fill: parent
        anchors.topMargin: 16
        visible: !Markets.chartsSubscribed
        enabled: visible
        contentWidth: width
        contentHeight: trading.height
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: tradingScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Item {
            id: trading
            objectName: "tradingLayout"
            x: 16
            width: tradingScroll.width - 32
            height: Math.max(tradingScroll.height, 380 + 16 + 172)

            // The upper area keeps at least 380 and the 16 gap; the lower panel never less than 172.
            readonly property real lowerMax: Math.max(172, height - 16 - 380)

            Row {
                id: upper
                anchors.horizontalCenter: parent.horizontalCenter
                height: trading.height - 16 - lower.height
                spacing: Math.max(0, Math.min(16, trading.width - 377 - 665))
                MarketOrderPanel {
                    id: orderPanel
                    width: 377
                    height: upper.height
                }
                OrdersView {
                    width: Math.min(665, trading.width - 377 - upper.spacing)
                    height: upper.height
                    onChartRequested: Markets.subscribeCharts()
                }
            }
            DTxAndOrdersPanel {
                id: lower
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.min(trading.lowerMax, Math.max(172, implicitHeight))
                withoutUnconfirmed: true
                newRelease: Releases.showNewRelease ? { version: Releases.version, changes: Releases.changes } : null
                onReleaseAnswered: (download) => WalletScreens.answerNewRelease(download)
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: Markets.chartsSubscribed && Markets.hasSubscribedPair
        sourceComponent: DCharts {
            onBackRequested: Markets.unsubscribeCharts()
        }
    }
}
