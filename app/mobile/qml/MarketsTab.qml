// The Markets tab: "Markets" (the product button with the price, the chart button, the
// book and the two order buttons) or "Orders" (the working orders). The product
// selector and the chart page open over the tab; a back press closes the one on top.
import QtQuick
import QtQuick.Controls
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

    Row {
        id: typeButtons
        objectName: "marketTypeButtons"
        x: 16
        y: 12
        width: tab.width - 32
        height: 40
        Repeater {
            model: [qsTr("Markets"), qsTr("Orders")]
            SwapButton {
                id: typeButton
                required property string modelData
                required property int index
                readonly property bool current: (index === 1) === MarketsTabState.ordersShown
                objectName: "marketTypeButton" + index
                width: parent.width / 2
                height: 40
                text: modelData
                color: current ? "#1F7EB1" : "#043857"
                textColor: current ? "white" : "#78AECC"
                onClicked: MarketsTabState.ordersShown = typeButton.index === 1
            }
        }
    }

    // The product view.
    Item {
        id: productView
        objectName: "productView"
        visible: !tab.ordersShown
        x: 16
        y: typeButtons.y + typeButtons.height + 12
        width: tab.width - 32
        height: tab.height - y - bottomButtons.height - 16

        Item {
            id: topPanel
            width: parent.width
            height: 56
            DHoverButton {
                id: pairButton
                objectName: "productButton"
                visible: Markets.subscribedMarketKnown
                width: Math.min(245, topPanel.width - chartButton.width - 12)
                height: 56
                onClicked: selector.visible = true
                Rectangle { anchors.fill: parent; radius: 8; color: pairButton.pressing ? "#135579" : Theme.panel }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Row {
                        visible: Assets.ticker(Markets.subscribedBase) !== "" && Assets.ticker(Markets.subscribedQuote) !== ""
                        TextMetrics { id: baseWidth; font.pixelSize: 16; font.weight: Font.Bold; text: Assets.ticker(Markets.subscribedBase) }
                        MiddleEllipsisText {
                            objectName: "productBaseTicker"
                            width: Math.min(120, Math.ceil(baseWidth.advanceWidth))
                            fullText: Assets.ticker(Markets.subscribedBase)
                            font.pixelSize: 16
                            font.weight: Font.Bold
                        }
                        Label {
                            text: " / " + Assets.ticker(Markets.subscribedQuote)
                            color: "white"
                            font.pixelSize: 16
                            font.weight: Font.Bold
                        }
                    }
                    Row {
                        objectName: "productPrice"
                        readonly property string price: Markets.indexPrice !== "" ? Markets.indexPrice : Markets.lastPrice
                        visible: price !== ""
                        spacing: 4
                        Label { objectName: "productPriceText"; text: parent.price; color: Theme.secondaryText; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
                        AssetIcon {
                            visible: Markets.subscribedQuote !== ""
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20; height: 20
                            sourceSize.width: 40; sourceSize.height: 40
                            assetId: Markets.subscribedQuote
                        }
                        Label { text: Assets.ticker(Markets.subscribedQuote); color: Theme.secondaryText; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
                AnimatedDropdownArrow {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    target: 0
                }
            }
            DHoverButton {
                id: chartButton
                objectName: "chartButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                Accessible.name: qsTr("Chart")
                onClicked: chartLater.start()
                Rectangle { anchors.fill: parent; radius: 8; color: chartButton.pressing ? "#135579" : Theme.panel }
                KitIcon { anchors.centerIn: parent; name: "chart"; size: 22 }
            }
        }

        Row {
            id: titles
            y: topPanel.height + 12
            width: parent.width
            height: 24
            Repeater {
                model: [[qsTr("Amount"), qsTr("Bid")], [qsTr("Offer"), qsTr("Amount")]]
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width / 2
                    height: 24
                    Label { anchors.left: parent.left; anchors.leftMargin: 8; text: parent.index === 0 ? parent.modelData[0] : parent.modelData[0]; font: Theme.labelSmall.font; color: Theme.accent }
                    Label { anchors.right: parent.right; anchors.rightMargin: 8; text: parent.modelData[1]; font: Theme.labelSmall.font; color: Theme.accent }
                }
            }
        }

        Flickable {
            objectName: "orderBookRows"
            y: titles.y + titles.height + 4
            width: parent.width
            height: parent.height - y
            clip: true
            contentHeight: Math.max(bids.height, asks.height) + 1
            boundsBehavior: Flickable.StopAtBounds
            BookSide {
                id: bids
                width: parent.width / 2
                model: Orders.bids
                bid: true
                ownOrdersEditable: false
                emptyText: qsTr("No active bids")
            }
            BookSide {
                id: asks
                x: parent.width / 2
                width: parent.width / 2
                model: Orders.asks
                bid: false
                ownOrdersEditable: false
                emptyText: qsTr("No active offers")
            }
        }
    }

    Row {
        id: bottomButtons
        objectName: "marketsBottomButtons"
        visible: !tab.ordersShown
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: tab.width - 32
        height: 48
        spacing: 12
        Repeater {
            model: [[qsTr("Market order"), PageStatus.Status.MarketSwap, "marketOrderButton"],
                    [qsTr("Limit order"), PageStatus.Status.MarketLimit, "limitOrderButton"]]
            DHoverButton {
                id: orderButton
                required property var modelData
                objectName: modelData[2]
                width: (parent.width - 12) / 2
                height: 48
                onClicked: PageStatus.open(orderButton.modelData[1])
                Rectangle { anchors.fill: parent; radius: 8; color: orderButton.pressing ? Qt.darker(Theme.buy, 1.2) : Theme.buy }
                Label {
                    anchors.centerIn: parent
                    text: orderButton.modelData[0]
                    color: "white"
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }
        }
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
