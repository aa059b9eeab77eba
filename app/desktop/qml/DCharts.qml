// The full-page candles of the subscribed market with its figures. The series follows
// the candle list row by row through the C++ feed: a new candle adds one set, a removed
// one deletes its set.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtCharts
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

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
            labelFormat: "%.2f"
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

    // Candles are newest first; the feed keeps one set per candle, owned by the series,
    // and gives the axes their extent.
    CandleFeed {
        id: feed
        objectName: "candleFeed"
        model: Markets.candles
        series: candleSeries
    }
}
