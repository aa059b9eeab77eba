// The full-page candles of the subscribed market over the figures of its quote asset
// (30-day statistics and supply), which unfold over the chart with the pair's details.
// The series follows the candle list row by row through the C++ feed: a new candle adds
// one set, a removed one deletes its set.
pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: page
    objectName: "dCharts"
    color: Theme.background
    signal backRequested()

    // The details unfold over the chart; a new visit starts folded.
    property bool expanded: false
    readonly property alias priceAxis: priceAxis

    Item {
        id: frame
        x: 16
        y: 16
        width: page.width - 32
        height: page.height - 16

        Item {
            id: top
            width: frame.width
            height: 40
            DBackButton {
                objectName: "chartsBack"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onClicked: page.backRequested()
            }
        }

        ChartView {
            id: chart
            objectName: "candleChart"
            y: top.height + 8
            width: frame.width
            height: Math.max(0, frame.height - y - 12 - collapsed.height)
            antialiasing: false
            legend.visible: false
            backgroundColor: Theme.panel
            backgroundRoundness: 8
            plotAreaColor: Theme.panel
            animationOptions: ChartView.NoAnimation

            DateTimeAxis {
                id: timeAxis
                objectName: "chartTimeAxis"
                format: feed.timeFormat
                tickCount: Math.max(2, Math.min(8, Math.floor(chart.plotArea.width / 110)))
                min: feed.timeMin
                max: feed.timeMax
                labelsColor: Theme.secondaryText
                labelsFont.pixelSize: 11
                labelsVisible: feed.count > 0
                gridLineColor: Theme.outline
            }
            ValuesAxis {
                id: priceAxis
                objectName: "chartPriceAxis"
                // At the pair's precision: a pair priced below a cent reads apart.
                labelFormat: feed.priceLabelFormat
                tickCount: feed.priceTicks
                min: feed.priceMin
                max: feed.priceMax
                labelsColor: Theme.secondaryText
                labelsFont.pixelSize: 11
                gridLineColor: Theme.outline
            }
            CandlestickSeries {
                id: candleSeries
                objectName: "candleSeries"
                axisX: timeAxis
                axisY: priceAxis
                increasingColor: Theme.buy
                decreasingColor: Theme.sell
                bodyOutlineVisible: false
            }
        }

        DChartsAssetDetails {
            id: collapsed
            objectName: "chartDetailsCollapsed"
            anchors.bottom: frame.bottom
            width: frame.width
            expanded: false
            onToggled: page.expanded = !page.expanded
        }
        // Each unfolding asks for the asset's details again.
        DChartsAssetDetails {
            objectName: "chartDetailsExpanded"
            anchors.bottom: frame.bottom
            width: frame.width
            shown: page.expanded
            expanded: true
            onToggled: page.expanded = !page.expanded
        }
    }

    // Candles are newest first; the feed keeps one set per candle, owned by the series,
    // and gives the axes their extent.
    CandleFeed {
        id: feed
        objectName: "candleFeed"
        model: Markets.candles
        series: candleSeries
        pricePrecision: Markets.subscribedQuote === "" ? 8 : Assets.precision(Markets.subscribedQuote)
    }
}
