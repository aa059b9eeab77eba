// The candles of the subscribed market for the phone's chart page: the series follows the
// candle list row by row through the C++ feed the desktop chart uses.
pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

ChartView {
    id: chart
    objectName: "candleChart"
    antialiasing: false
    legend.visible: false
    backgroundColor: Theme.panel
    plotAreaColor: Theme.panel
    animationOptions: ChartView.NoAnimation
    margins { left: 4; right: 4; top: 4; bottom: 4 }

    readonly property int candleCount: feed.count

    DateTimeAxis {
        id: timeAxis
        format: feed.timeFormat
        tickCount: 4
        min: feed.timeMin
        max: feed.timeMax
        labelsColor: Theme.secondaryText
        labelsVisible: feed.count > 0
        gridLineColor: Theme.outline
    }
    ValuesAxis {
        id: priceAxis
        min: feed.priceMin
        max: feed.priceMax
        labelsColor: Theme.secondaryText
        gridLineColor: Theme.outline
    }
    CandlestickSeries {
        id: series
        axisX: timeAxis
        axisY: priceAxis
        increasingColor: Theme.buy
        decreasingColor: Theme.sell
        bodyOutlineVisible: false
    }

    // Candles are newest first; the feed keeps one set per candle, owned by the series,
    // and gives the axes their extent.
    CandleFeed {
        id: feed
        model: Markets.candles
        series: series
    }
}
