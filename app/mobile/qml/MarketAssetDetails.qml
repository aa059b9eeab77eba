// The chart page's panel: the pair with the toggle, the 3 x 3 figures of the subject
// asset and, expanded, each asset's name with its issuer, explorer and registration
// agent links. Every build asks the server for the subject asset's details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: panel
    property bool expanded: false
    signal toggled()

    readonly property string base: Markets.subscribedBase
    readonly property string quote: Markets.subscribedQuote
    readonly property string subject: Markets.subscribedMarketType === Markets.MarketType.Amp ? base : quote
    // The figures follow the candles and the details' answer.
    readonly property assetChart figures: { void Markets.statsLast; void Markets.statsChangePercent; void Markets.candles.count; void panel.detailsRevision; return Markets.assetChart(panel.subject) }
    property int detailsRevision: 0
    Connections {
        target: Markets
        function onAssetDetailsChanged(id) { if (id === panel.subject) panel.detailsRevision++ }
    }

    // Each shown panel asks for the subject asset's details (issued, burned, offline).
    function askDetails() { if (visible && subject !== "") Markets.requestAssetDetails(subject) }
    onSubjectChanged: askDetails()
    onVisibleChanged: askDetails()
    Component.onCompleted: askDetails()

    implicitHeight: content.height + 24
    color: "#135579"
    radius: 12
    // Square bottom corners: the panel stands on the page's bottom.
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 12; color: parent.color }

    // A figure: its label, its value and, for an amount of an asset, the value in the
    // default currency on a third line.
    component Cell: Column {
        id: cell
        property string label
        property string value
        property color valueColor: "white"
        property double amount: 0
        property string assetId
        width: (content.width - 16) / 3
        spacing: 2
        // A label may run into the gap before the next column (the grid's 8); one
        // longer than that (a translation) takes a second line.
        Label {
            objectName: "label"
            anchors.left: parent.left
            width: Math.min(implicitWidth, cell.width + 8)
            wrapMode: Text.WordWrap
            text: cell.label
            color: Theme.accent
            font.pixelSize: 12
            visible: cell.label !== ""
        }
        Label { objectName: "value"; width: cell.width; elide: Text.ElideRight; text: cell.value; color: cell.valueColor; font.pixelSize: 14; visible: cell.label !== "" }
        Label {
            objectName: "approximate"
            visible: cell.label !== "" && text !== ""
            width: cell.width
            elide: Text.ElideRight
            text: { void Balances.pricesRevision; return cell.assetId === "" ? "" : Markets.approximateValue(cell.amount, cell.assetId) }
            color: Theme.secondaryText
            font.pixelSize: 11
        }
    }
    component LinkEntry: Column {
        id: entry
        property string label
        property string url
        width: content.width
        visible: url !== ""
        spacing: 2
        Label { anchors.left: parent.left; text: entry.label + ":"; color: Theme.secondaryText; font.pixelSize: 13 }
        DUrlLink { objectName: "link"; width: entry.width; url: entry.url }
    }
    component AssetLinks: Column {
        id: links
        property string assetId
        property bool shorten: false
        readonly property assetInfo info: WalletScreens.assetInfo(assetId)
        width: content.width
        spacing: 8
        Row {
            anchors.left: parent.left
            spacing: 6
            AssetIcon { width: 20; height: 20; sourceSize.width: 40; sourceSize.height: 40; assetId: links.assetId; anchors.verticalCenter: parent.verticalCenter }
            MiddleEllipsisText { width: Math.min(100, tickerWidth.advanceWidth + 1); fullText: Assets.ticker(links.assetId); font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            TextMetrics { id: tickerWidth; font.pixelSize: 14; text: Assets.ticker(links.assetId) }
            Label { text: " - " + links.info.name; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter; width: content.width - 140; elide: Text.ElideRight }
        }
        LinkEntry { objectName: "issuerLink"; label: qsTr("Issuer"); url: Services.issuerUrl(links.info.domain) }
        LinkEntry { label: qsTr("Asset"); url: Explorer.assetUrl(links.assetId, Configuration.isTestnet) }
        // Only a link the program would open (https).
        LinkEntry { objectName: "agentLink"; label: qsTr("Registration Agent"); url: Services.allowedUrl(links.info.agentLink) }
    }

    Column {
        id: content
        x: 16
        y: 12
        width: panel.width - 32
        spacing: 12

        Item {
            width: content.width
            height: 32
            // The pair reads left to right in every language.
            LeftToRightRow {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                AssetIcon { width: 20; height: 20; sourceSize.width: 40; sourceSize.height: 40; assetId: panel.base; anchors.verticalCenter: parent.verticalCenter }
                TextMetrics { id: baseWidth; font.pixelSize: 16; text: Assets.ticker(panel.base) }
                MiddleEllipsisText { width: Math.min(120, Math.ceil(baseWidth.advanceWidth)); fullText: Assets.ticker(panel.base); font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
                Label { text: " / "; color: "white"; font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
                AssetIcon { width: 20; height: 20; sourceSize.width: 40; sourceSize.height: 40; assetId: panel.quote; anchors.verticalCenter: parent.verticalCenter }
                Label { text: Assets.ticker(panel.quote); color: "white"; font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
            }
            DHoverButton {
                objectName: "assetDetailsToggle"
                anchors.right: parent.right
                width: 32
                height: 32
                onClicked: panel.toggled()
                KitIcon {
                    anchors.centerIn: parent
                    name: "arrow_down"
                    rotation: panel.expanded ? 0 : 180
                    color: panel.expanded ? "#00C5FF" : "#709EB9"
                    size: 20
                }
            }
        }

        Grid {
            objectName: "chartStats"
            columns: 3
            columnSpacing: 8
            rowSpacing: 10
            Cell {
                objectName: "stat30dLow"
                label: qsTr("30d Low")
                value: panel.figures.statsLowString
                amount: Markets.statsLow
                assetId: panel.figures.priceAssetId
            }
            Cell {
                objectName: "stat30dHigh"
                label: qsTr("30d High")
                value: panel.figures.statsHighString
                amount: Markets.statsHigh
                assetId: panel.figures.priceAssetId
            }
            Cell {
                objectName: "statLast"
                label: qsTr("Last")
                value: panel.figures.statsLastString
                amount: Markets.statsLast
                assetId: panel.figures.priceAssetId
            }
            Cell {
                objectName: "stat30dChange"
                label: qsTr("30d Change")
                value: panel.figures.statsChangePercentString
                // Uncoloured at exactly 0; anything that is not a rise (a fall, not a number) is red.
                valueColor: panel.figures.changeDirection > 0 ? Theme.buy
                          : panel.figures.changeDirection === 0 ? "white" : Theme.sell
            }
            Cell { objectName: "stat30dVol"; label: qsTr("30d Vol"); value: panel.figures.statsVolumeString }
            Cell {
                objectName: "statMarketCap"
                label: panel.figures.isNotSwapMarket ? qsTr("Market cap (L-BTC)") : ""
                value: panel.figures.marketCapString
                amount: panel.figures.marketCap
                assetId: Assets.liquidAssetId
            }
            Cell { objectName: "statFreeFloat"; label: qsTr("Free float"); value: panel.figures.floatAmountString }
            Cell { objectName: "statTotalFloat"; label: qsTr("Total float"); value: panel.figures.totalAmountString }
            Cell { label: "" }
        }

        Rectangle { visible: panel.expanded; width: content.width; height: 1; color: "#2B6F95" }
        Label { anchors.left: parent.left; visible: panel.expanded; text: qsTr("Asset info"); color: "white"; font.pixelSize: 16; font.weight: Font.Bold }
        AssetLinks { visible: panel.expanded; assetId: panel.base }
        AssetLinks { visible: panel.expanded; assetId: panel.quote }
    }
}
