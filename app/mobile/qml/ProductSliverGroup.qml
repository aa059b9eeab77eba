// One market type's section of the phone's product selector: its title, a thin line,
// one row per market and some space after; nothing at all without markets. The row of
// the subscribed pair, and a row while pressed, are lit. A pair reads left to right in
// every language.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: group
    property int type: Markets.MarketType.Stablecoin
    signal chosen()

    readonly property string title: { void AppShell.locale; return Markets.marketTypeName(type) }
    readonly property var markets: {
        void Markets.markets.count
        return Markets.marketsOfType(group.type)
    }
    objectName: "productGroup:" + title
    visible: markets.length > 0
    spacing: 0

    Label {
        objectName: "productGroupTitle"
        anchors.left: parent.left
        height: 36
        verticalAlignment: Text.AlignBottom
        bottomPadding: 8
        text: group.title
        font: Theme.labelSmall.font
        color: Theme.accent
    }
    Rectangle {
        width: group.width
        height: 1
        color: "#3E82A8"
    }
    Item { width: 1; height: 4 }
    Repeater {
        model: group.markets
        DHoverButton {
            id: row
            required property var modelData
            readonly property string base: modelData.base
            readonly property string quote: modelData.quote
            readonly property bool current: Markets.subscribedBase === base && Markets.subscribedQuote === quote
            objectName: "productItem:" + Assets.ticker(base) + "/" + Assets.ticker(quote)
            width: group.width
            height: 38
            Accessible.name: Assets.ticker(base) + " / " + Assets.ticker(quote)
            onClicked: {
                Markets.subscribe(base, quote)
                group.chosen()
            }
            Rectangle {
                objectName: "productItemBackground"
                anchors.fill: parent
                radius: 8
                color: row.current || row.pressing ? "#00C5FF" : "transparent"
            }
            LeftToRightRow {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 8
                spacing: 6
                AssetIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    assetId: row.base
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Assets.ticker(row.base)
                    font.pixelSize: 16
                    color: "white"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "/"
                    font.pixelSize: 16
                    color: "white"
                }
                AssetIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    assetId: row.quote
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Assets.ticker(row.quote)
                    font.pixelSize: 16
                    color: "white"
                }
            }
        }
    }
    Item { width: 1; height: group.visible ? 24 : 0 }
}
