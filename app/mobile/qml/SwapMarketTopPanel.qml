// The product button on the left and the chart button on the right.
import QtQuick
import Corvanta.Mobile

Item {
    id: panel
    signal productRequested()
    signal chartRequested()
    height: 56
    SwapMarketAssetPairButton {
        anchors.left: parent.left
        width: Math.min(245, panel.width - chart.width - 12)
        onClicked: panel.productRequested()
    }
    SwapMarketChartButton {
        id: chart
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onClicked: panel.chartRequested()
    }
}
