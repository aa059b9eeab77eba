// The candles of the subscribed market for the phone's chart page. Kept apart from the
// page so that the feeding of the series can change without touching the page around it:
// the series follows the candle list row by row.
pragma ComponentBehavior: Bound
import QtQuick
import QtCharts
import Corvanta.Kit
import Corvanta.State

ChartView {
    id: chart
    objectName: "candleChart"
    antialiasing: false
    legend.visible: false
    backgroundColor: Theme.panel
    plotAreaColor: Theme.panel
    animationOptions: ChartView.NoAnimation
    margins { left: 4; right: 4; top: 4; bottom: 4 }

    readonly property int candleCount: candles.count

    DateTimeAxis {
        id: timeAxis
        format: "dd MMM"
        tickCount: 4
        labelsColor: Theme.secondaryText
        gridLineColor: Theme.outline
    }
    ValuesAxis {
        id: priceAxis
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

    // Candles are newest first; the axes follow the series' extent.
    Instantiator {
        id: candles
        model: Markets.candles
        delegate: CandlestickSet {
            required property var model
            timestamp: model.date.getTime()
            open: model.open
            high: model.high
            low: model.low
            close: model.close
        }
        onObjectAdded: (index, object) => { series.append(object); fitTimer.restart() }
        onObjectRemoved: (index, object) => { series.remove(object); fitTimer.restart() }
    }
    Timer {
        id: fitTimer
        interval: 0
        onTriggered: {
            if (candles.count === 0)
                return
            let low = Infinity, high = -Infinity, first = Infinity, last = -Infinity
            for (let i = 0; i < candles.count; ++i) {
                const c = candles.objectAt(i)
                low = Math.min(low, c.low)
                high = Math.max(high, c.high)
                first = Math.min(first, c.timestamp)
                last = Math.max(last, c.timestamp)
            }
            const pad = Math.max((high - low) * 0.05, Math.abs(high) * 0.001)
            priceAxis.min = low - pad
            priceAxis.max = high + pad
            timeAxis.min = new Date(first - 3600000)
            timeAxis.max = new Date(last + 3600000)
        }
    }
}
