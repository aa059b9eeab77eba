// "Chart": the candles of the selected market over the 30-day figures of its subject
// asset (the base asset of an AMP market, else the quote asset); the panel unfolds over
// the chart with both assets' links. Closing (back button or system back) is the tab's
// business, which also ends the chart subscription.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Rectangle {
    id: page
    objectName: "marketChartsPopup"
    color: Theme.background
    signal closeRequested()

    property bool expanded: false
    readonly property bool shown: Markets.subscribedMarketKnown && Assets.ticker(Markets.subscribedBase) !== ""
                                  && Assets.ticker(Markets.subscribedQuote) !== ""

    MouseArea { anchors.fill: parent }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Chart")
        onBackRequested: page.closeRequested()
    }

    Item {
        objectName: "chartBody"
        visible: page.shown
        x: 16
        y: bar.height
        width: page.width - 32
        height: page.height - y

        Rectangle {
            id: chartFrame
            width: parent.width
            height: parent.height - 12 - collapsed.height
            radius: 12
            color: Theme.panel
            clip: true
            MarketCandleChart {
                anchors.fill: parent
            }
        }
        MarketAssetDetails {
            id: collapsed
            objectName: "assetDetailsCollapsed"
            anchors.bottom: parent.bottom
            width: parent.width
            expanded: false
            onToggled: page.expanded = !page.expanded
        }
        MarketAssetDetails {
            objectName: "assetDetailsExpanded"
            anchors.bottom: parent.bottom
            width: parent.width
            visible: page.expanded
            expanded: true
            onToggled: page.expanded = !page.expanded
        }
    }
}
