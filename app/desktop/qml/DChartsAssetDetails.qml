// The figures under the desktop chart, about the subscribed market's quote asset: the
// pair with its toggle, the 30-day low, high, last price, change and volume, the free and
// total float and, for an asset without a swap market, the market cap in L-BTC; unfolded,
// the pair's details. Each panel asks the server for the asset's details (issued, burned
// and offline amounts) each time it shows and whenever the asset changes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: panel
    property bool expanded: false
    signal toggled()

    readonly property string assetId: Markets.subscribedQuote
    // The figures follow the candles, the details' answer and the asset list.
    property int revision: 0
    readonly property assetChart figures: { void panel.revision; void Markets.statsLast; void Markets.statsChangePercent; return Markets.assetChart(panel.assetId) }

    // Once per asset: the first evaluation of the id may already count as a change.
    property string askedFor: ""
    function askDetails() {
        if (assetId === "" || assetId === askedFor)
            return
        askedFor = assetId
        Markets.requestAssetDetails(assetId)
    }
    /// Whether the panel is on screen; each showing asks again.
    property bool shown: true
    onShownChanged: {
        askedFor = ""
        if (shown)
            askDetails()
    }
    onAssetIdChanged: if (shown) askDetails()
    Component.onCompleted: if (shown) askDetails()
    Connections {
        target: Markets
        function onAssetDetailsChanged(id) { if (id === panel.assetId) panel.revision++ }
        function onChartStatsChanged() { panel.revision++ }
    }
    Connections {
        target: Assets
        function onAssetsChanged() { panel.revision++ }
    }

    visible: shown && figures.valid
    implicitHeight: visible ? content.height + 32 : 0
    radius: 8
    color: Theme.panel

    Column {
        id: content
        x: 16
        y: 16
        width: panel.width - 32

        DChartsAssetDetailsHeader {
            width: content.width
            expanded: panel.expanded
            onToggled: panel.toggled()
        }
        Item { width: 1; height: 20 }
        RowLayout {
            objectName: "chartFigures"
            width: content.width
            spacing: 0
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "stat30dLow"
                title: qsTr("30d Low")
                value: panel.figures.statsLowString
                amount: Markets.statsLow
                assetId: panel.figures.priceAssetId
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "stat30dHigh"
                title: qsTr("30d High")
                value: panel.figures.statsHighString
                amount: Markets.statsHigh
                assetId: panel.figures.priceAssetId
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "statLast"
                title: qsTr("Last")
                value: panel.figures.statsLastString
                amount: Markets.statsLast
                assetId: panel.figures.priceAssetId
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "stat30dChange"
                title: qsTr("30d Change")
                value: panel.figures.statsChangePercentString
                valueColor: panel.figures.changeDirection > 0 ? Theme.buy
                          : panel.figures.changeDirection < 0 ? Theme.sell : "white"
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "stat30dVol"
                title: qsTr("30d Vol")
                value: panel.figures.statsVolumeString
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "statFreeFloat"
                title: qsTr("Free float")
                value: panel.figures.floatAmountString
            }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "statTotalFloat"
                title: qsTr("Total float")
                value: panel.figures.totalAmountString
            }
            Item { Layout.fillWidth: true; visible: panel.figures.isNotSwapMarket }
            DChartsAssetDetailsField {
                Layout.alignment: Qt.AlignTop
                objectName: "statMarketCap"
                visible: panel.figures.isNotSwapMarket
                title: qsTr("Market cap (L-BTC)")
                value: panel.figures.marketCapString
                amount: panel.figures.marketCap
                assetId: Assets.liquidAssetId
            }
        }
        Item { visible: panel.expanded; width: 1; height: 16 }
        DChartsAssetPairDetails {
            id: pairDetails
            objectName: "pairDetails"
            visible: panel.expanded && pairDetails.known
            width: content.width
        }
    }
}
