// The product button: the pair (the base ticker shortened in the middle to 120 at most)
// over its index price, else its last price, and the selector's arrow. Only while a
// market is subscribed; a press asks for the product selector.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

DHoverButton {
    id: pairButton
    objectName: "productButton"
    visible: Markets.subscribedMarketKnown
    width: 245
    height: 56
    Rectangle { anchors.fill: parent; radius: 8; color: pairButton.pressing ? "#135579" : Theme.panel }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        LeftToRightRow {
            anchors.left: parent.left
            visible: Assets.ticker(Markets.subscribedBase) !== "" && Assets.ticker(Markets.subscribedQuote) !== ""
            TextMetrics { id: baseWidth; font.pixelSize: 16; font.weight: Font.Bold; text: Assets.ticker(Markets.subscribedBase) }
            MiddleEllipsisText {
                objectName: "productBaseTicker"
                width: Math.min(120, Math.ceil(baseWidth.advanceWidth))
                fullText: Assets.ticker(Markets.subscribedBase)
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Label {
                text: " / " + Assets.ticker(Markets.subscribedQuote)
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
        }
        SwapMarketIndexPriceRow {
            anchors.left: parent.left
            price: Markets.indexPrice !== "" ? Markets.indexPrice : Markets.lastPrice
            assetId: Markets.subscribedQuote
        }
    }
    AnimatedDropdownArrow {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        target: 0
    }
}
