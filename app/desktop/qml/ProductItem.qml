// One market of the product selector: the base asset's icon and ticker (shortened in
// the middle), "  /", the quote asset's icon and ticker; lit in the accent colour for
// the subscribed pair, darker while hovered, with the pair as a tooltip after a second.
// A press subscribes the pair, then `chosen` closes the selector. The pair reads left to
// right in every language.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

DHoverButton {
    id: item
    property string base
    property string quote
    signal chosen()
    readonly property bool current: Markets.subscribedBase === base && Markets.subscribedQuote === quote
    objectName: "productItem:" + Assets.ticker(base) + "/" + Assets.ticker(quote)
    height: 38
    cursorShape: Qt.PointingHandCursor
    HintToolTip { shown: item.hovering; delay: 1000; text: Assets.ticker(item.base) + " / " + Assets.ticker(item.quote) }
    onClicked: {
        Markets.subscribe(item.base, item.quote)
        item.chosen()
    }
    Rectangle {
        objectName: "productItemBackground"
        anchors.fill: parent
        radius: 8
        color: item.current ? Theme.accent : item.hovering ? "#135579" : "transparent"
    }
    LeftToRightRow {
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
