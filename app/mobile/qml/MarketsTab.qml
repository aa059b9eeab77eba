// The Markets tab: "Markets" (the product button with the price, the chart button, the
// book and the two order buttons) or "Orders" (the working orders). The product
// selector and the chart page open over the tab; a back press closes the one on top.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: tab
    objectName: "marketsTab"

    // The subscribed market, its book and the order forms live while the tab shows; the
    // first stable-coin market is picked while none is.
    StateScope { scope: StateScope.Market }
    StateScope { scope: StateScope.OrderEntry }
    StateScope { scope: StateScope.Quotes }

    readonly property bool ordersShown: MarketsTabState.ordersShown
    // The chart page shows while the chart subscription is on; leaving it ends that.
    readonly property bool chartShown: Markets.chartsSubscribed

    // The shell hands a back press here while something lies open over the tab.
    Binding { target: MarketsTabState; property: "overlayOpen"; value: tab.chartShown || selector.visible || listener.dialogShown }
    Component.onDestruction: MarketsTabState.overlayOpen = false
    Connections {
        target: MarketsTabState
        function onBackRequested() {
            // A result's dialog lies over everything on the tab.
            if (listener.dialogShown)
                listener.back()
            else if (tab.chartShown)
                Markets.unsubscribeCharts()
            else if (selector.visible)
                selector.visible = false
        }
    }
    // The subscription starts once the press has been handled.
    Timer { id: chartLater; interval: 0; onTriggered: Markets.subscribeCharts() }

    MarketTypeButtons {
        id: typeButtons
        x: 16
        y: 12
        width: tab.width - 32
    }

    SwapMarket {
        visible: !tab.ordersShown
        x: 16
        y: typeButtons.y + typeButtons.height + 12
        width: tab.width - 32
        height: tab.height - y - bottomButtons.height - 16
        onProductRequested: selector.visible = true
        onChartRequested: chartLater.start()
    }

    MarketsBottomButtonsPanel {
        id: bottomButtons
        visible: !tab.ordersShown
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: tab.width - 32
    }

    WorkingOrders {
        objectName: "workingOrders"
        visible: tab.ordersShown
        x: 16
        y: typeButtons.y + typeButtons.height + 12
        width: tab.width - 32
        height: tab.height - y - 8
    }

    // A book row starts an order; its proposal (and any result) opens over the tab.
    MobileMarketsListener {
        id: listener
        anchors.fill: parent
        z: 7
    }

    MarketSelectPopup {
        id: selector
        anchors.fill: parent
        z: 5
        visible: false
        onCloseRequested: visible = false
    }

    Loader {
        objectName: "chartsLoader"
        anchors.fill: parent
        z: 6
        active: Markets.chartsSubscribed
        sourceComponent: MarketChartsPopup {
            onCloseRequested: Markets.unsubscribeCharts()
        }
    }
}
