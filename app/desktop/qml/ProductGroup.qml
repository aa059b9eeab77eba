pragma ComponentBehavior: Bound
// One market type's column of the product selector: a pinned title and a row per
// market in list order; empty (its third of the drop-down left blank) without markets.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: group
    property int type: Markets.MarketType.Stablecoin
    signal chosen()

    readonly property string title: { void AppShell.locale; return Markets.marketTypeName(type) }

    // The pinned title.
    Item {
        id: title
        x: 8
        y: 8
        width: group.width - 16
        height: 36
        visible: list.count > 0
        Label {
            text: group.title
            font: Theme.labelSmall.font
            color: Theme.accent
        }
        Rectangle {
            y: 27
            width: parent.width
            height: 1
            color: "#3E82A8"
        }
    }
    ListView {
        id: list
        objectName: "productGroup:" + group.title
        x: 8
        y: title.y + title.height
        width: group.width - 16
        height: group.height - y - 8
        clip: true
        visible: count > 0
        boundsBehavior: Flickable.StopAtBounds
        model: {
            void Markets.markets.count
            return Markets.marketsOfType(group.type)
        }
        delegate: DHoverButton {
            id: item
            required property marketPair modelData
            readonly property string base: modelData.base
            readonly property string quote: modelData.quote
            readonly property bool current: Markets.subscribedBase === base && Markets.subscribedQuote === quote
            objectName: "productItem:" + Assets.ticker(base) + "/" + Assets.ticker(quote)
            width: list.width
            height: 38
            cursorShape: Qt.PointingHandCursor
            HintToolTip { shown: item.hovering; delay: 1000; text: Assets.ticker(item.base) + " / " + Assets.ticker(item.quote) }
            onClicked: {
                Markets.subscribe(base, quote)
                group.chosen()
            }
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: item.current ? Theme.accent : item.hovering ? "#135579" : "transparent"
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 6
                spacing: 6
                AssetIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    assetId: item.base
                }
                MiddleEllipsisText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(20, item.width - 12 - 20 - 6 - slash.width - 8 - 20 - 6 - quoteTicker.width - 12)
                    fullText: Assets.ticker(item.base)
                    font.pixelSize: 16
                }
                Label {
                    id: slash
                    anchors.verticalCenter: parent.verticalCenter
                    text: "  /"
                    font.pixelSize: 16
                    color: "white"
                    rightPadding: 2
                }
                AssetIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    assetId: item.quote
                }
                Label {
                    id: quoteTicker
                    anchors.verticalCenter: parent.verticalCenter
                    text: Assets.ticker(item.quote)
                    font.pixelSize: 16
                    color: "white"
                }
            }
        }
    }
}
