// One market type's column of the product selector: a pinned title and a row per
// market in list order; empty (its third of the drop-down left blank) without markets.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: group
    property int type: Markets.MarketType.Stablecoin
    signal chosen()

    readonly property string title: Markets.marketTypeName(type)

    ListView {
        id: list
        objectName: "productGroup:" + group.title
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        visible: count > 0
        boundsBehavior: Flickable.StopAtBounds
        headerPositioning: ListView.OverlayHeader
        model: {
            void Markets.markets.count
            return Markets.marketsOfType(group.type)
        }
        header: Rectangle {
            width: list.width
            height: 36
            z: 2
            color: "#064263"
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
        delegate: DHoverButton {
            id: item
            required property var modelData
            readonly property string base: modelData.base
            readonly property string quote: modelData.quote
            readonly property bool current: Markets.subscribedBase === base && Markets.subscribedQuote === quote
            objectName: "productItem:" + Assets.ticker(base) + "/" + Assets.ticker(quote)
            width: list.width
            height: 38
            cursorShape: Qt.PointingHandCursor
            ToolTip.visible: hovering
            ToolTip.delay: 1000
            ToolTip.text: Assets.ticker(base) + " / " + Assets.ticker(quote)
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
                x: 6
                spacing: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    source: "image://asset/" + item.base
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
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    source: "image://asset/" + item.quote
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
