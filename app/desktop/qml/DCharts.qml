// The full-page candles of the subscribed market with its figures. The series follows
// the candle list row by row: a new candle adds one set, a removed one takes one away.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtCharts
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: page
    objectName: "dCharts"
    color: Theme.background
    signal backRequested()

    Row {
        id: top
        x: 16
        y: 12
        height: 40
        spacing: 24
        DBackButton {
            objectName: "chartsBack"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.backRequested()
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Markets.subscribedProductName
            color: "white"
            font.pixelSize: 18
        }
        Repeater {
            model: [[qsTr("Last"), Markets.statsLast.toFixed(2)],
                    [qsTr("24h change"), Markets.statsChangePercent.toFixed(2) + "%"],
                    [qsTr("24h high"), Markets.statsHigh.toFixed(2)], [qsTr("24h low"), Markets.statsLow.toFixed(2)],
                    [qsTr("24h volume"), Markets.statsVolume.toFixed(2)]]
            Column {
                required property var modelData
                anchors.verticalCenter: parent.verticalCenter
                Label { text: parent.modelData[0]; color: Theme.secondaryText; font.pixelSize: 12 }
                Label { text: String(parent.modelData[1]); color: "white"; font.pixelSize: 14 }
            }
        }
    }

    ChartView {
        id: chart
        objectName: "candleChart"
        anchors.fill: parent
        anchors.topMargin: top.y + top.height + 8
        antialiasing: false
        legend.visible: false
        backgroundColor: Theme.background
        plotAreaColor: Theme.background
        animationOptions: ChartView.NoAnimation

        DateTimeAxis {
            id: timeAxis
            format: "dd MMM hh:mm"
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
    }

    // Candles are newest first; the axes follow the series' extent.
    Instantiator {
        id: candles
        model: Markets.candles
        // The set's own open/high/low/close take the roles (required properties of
        // those names would hide them).
        delegate: CandlestickSet {
            required property var model
            timestamp: model.date.getTime()
            open: model.open
            high: model.high
            low: model.low
            close: model.close
        }
        onObjectAdded: (index, object) => { series.append(object); page.fitAxes() }
        onObjectRemoved: (index, object) => { series.remove(object); page.fitAxes() }
    }

    function fitAxes() { fitTimer.restart() }
    Timer {
        id: fitTimer
        interval: 0
        onTriggered: {
            let low = Infinity, high = -Infinity, first = Infinity, last = -Infinity
            for (let i = 0; i < candles.count; ++i) {
                const c = candles.objectAt(i)
                low = Math.min(low, c.low)
                high = Math.max(high, c.high)
                first = Math.min(first, c.timestamp)
                last = Math.max(last, c.timestamp)
            }
            if (candles.count === 0)
                return
            const pad = Math.max((high - low) * 0.05, Math.abs(high) * 0.001)
            priceAxis.min = low - pad
            priceAxis.max = high + pad
            timeAxis.min = new Date(first - 3600000)
            timeAxis.max = new Date(last + 3600000)
        }
    }
}
