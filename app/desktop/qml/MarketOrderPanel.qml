// The order entry column of the trading desk: the product header (which unfolds the
// product selector) with the Sell/Buy switch, the market/limit switch, and the form of
// the chosen order type. Every value is the trading state's; the panel binds to it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: panel
    objectName: "marketOrderPanel"
    color: Theme.panel
    radius: 8

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property alias productSelector: selector

    DHoverButton {
        id: header
        objectName: "productHeader"
        x: 8
        y: 8
        width: panel.width - 16
        height: 72
        cursorShape: Qt.PointingHandCursor
        onClicked: selector.opened ? selector.close() : selector.open()
        HintToolTip { shown: header.hovering && Markets.subscribedProductName !== ""; delay: 1000; text: Markets.subscribedProductName }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: header.hovering || selector.visible ? Theme.lerp(Theme.panel, "white", 0.08) : Theme.panel
            // Square bottom corners while the drop-down hangs below.
            Rectangle {
                visible: selector.visible
                width: parent.width
                height: 8
                anchors.bottom: parent.bottom
                color: parent.color
            }
        }
        Label {
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 8
            text: qsTr("Product")
            font: Theme.labelSmall.font
            color: Theme.accent
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: 30
            height: 32
            spacing: 6
            Item {
                width: 120
                height: 32
                // The pair reads left to right in every language.
                LeftToRightRow {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Markets.subscribedProductName !== ""
                    TextMetrics {
                        id: baseMetrics
                        font.pixelSize: 16
                        text: Assets.ticker(Markets.subscribedBase)
                    }
                    MiddleEllipsisText {
                        objectName: "productBaseTicker"
                        width: Math.min(60, Math.ceil(baseMetrics.advanceWidth))
                        fullText: Assets.ticker(Markets.subscribedBase)
                        font.pixelSize: 16
                        color: "white"
                    }
                    Label {
                        text: " / " + Assets.ticker(Markets.subscribedQuote)
                        font.pixelSize: 16
                        color: "white"
                    }
                }
            }
            AnimatedDropdownArrow {
                anchors.verticalCenter: parent.verticalCenter
                target: selector.opened ? 1 : 0
            }
        }
    }

    SwitchButton {
        objectName: "tradeDirSwitch"
        // Beside the header's button, not in it: a press on the switch is not a press
        // on the header.
        anchors.right: header.right
        anchors.rightMargin: 12
        y: header.y + 30
        width: 142
        height: 32
        inactiveText: qsTr("Buy")
        activeText: qsTr("Sell")
        value: panel.selling
        activeColor: panel.selling ? Theme.sell : Theme.buy
        onToggled: (sell) => OrderEntry.tradeDir = sell ? OrderEntry.TradeDir.Sell : OrderEntry.TradeDir.Buy
    }

    OverlayProductColumns {
        id: selector
        anchor: header
        panelHeight: panel.height
    }

    SwitchButton {
        id: typeSwitch
        objectName: "orderTypeSwitch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.y + header.height + 12
        width: 355
        height: 35
        inactiveText: qsTr("Market order")
        activeText: qsTr("Limit order")
        activeColor: Theme.buy
        value: OrderEntry.formType === OrderEntry.FormType.Limit
        onToggled: (limit) => OrderEntry.formType = limit ? OrderEntry.FormType.Limit : OrderEntry.FormType.Market
    }

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: typeSwitch.y + typeSwitch.height + 12
        width: 370
        height: Math.min(331, panel.height - y - 8)
        active: Markets.hasSubscribedPair && Markets.subscribedMarketKnown
        sourceComponent: OrderEntry.formType === OrderEntry.FormType.Limit ? limitForm : marketForm
    }

    Component {
        id: limitForm
        LimitPanel {}
    }
    Component {
        id: marketForm
        MarketPanel {}
    }
}
