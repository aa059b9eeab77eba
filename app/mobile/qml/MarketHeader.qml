// The bar over the phone order pages: the product (opening the selector), the Buy/Sell
// switch and the close button back to the main page.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: header
    objectName: "marketHeader"
    signal productRequested()
    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    height: 56
    color: Theme.panel
    radius: 12
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 12; color: parent.color }

    DHoverButton {
        id: product
        objectName: "headerProduct"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: productRow.width + 8
        height: 40
        onClicked: header.productRequested()
        Row {
            id: productRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                visible: Markets.subscribedMarketKnown && Assets.ticker(Markets.subscribedBase) !== ""
                         && Assets.ticker(Markets.subscribedQuote) !== ""
                width: 140
                height: 24
                // The pair reads left to right in every language.
                LeftToRightRow {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    TextMetrics { id: baseWidth; font.pixelSize: 16; text: Assets.ticker(Markets.subscribedBase) }
                    MiddleEllipsisText {
                        objectName: "headerBaseTicker"
                        width: Math.min(80, Math.ceil(baseWidth.advanceWidth))
                        fullText: Assets.ticker(Markets.subscribedBase)
                        font.pixelSize: 16
                    }
                    Label { text: " / " + Assets.ticker(Markets.subscribedQuote); color: "white"; font.pixelSize: 16 }
                }
            }
            KitIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_down"; size: 18 }
        }
    }
    SwitchButton {
        objectName: "tradeDirSwitch"
        anchors.right: close.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 130
        height: 32
        inactiveText: qsTr("Buy")
        activeText: qsTr("Sell")
        value: header.selling
        activeColor: header.selling ? Theme.sell : Theme.buy
        onToggled: (sell) => OrderEntry.tradeDir = sell ? OrderEntry.TradeDir.Sell : OrderEntry.TradeDir.Buy
    }
    DIconButton {
        id: close
        objectName: "headerClose"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        icon: "close"
        onClicked: PageStatus.open(PageStatus.Status.Registered)
    }
}
