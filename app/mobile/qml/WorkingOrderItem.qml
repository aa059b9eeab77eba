// One own order as a card: product (and the AMP chip), amount, price and total with
// their assets, the funding warnings, the order's kind and its time left, and the
// buttons to copy a private order's link and to delete the order.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Rectangle {
    id: card
    required property string orderId
    required property string productName
    required property bool isAmp
    required property string base
    required property string quote
    required property string amountMobileString
    required property string amountTicker
    required property string priceMobileString
    required property string priceTicker
    required property string totalMobileString
    required property string totalDefaultCurrency
    required property bool exclamationMark
    required property bool questionMark
    required property bool twoStep
    required property bool isPrivate
    required property bool sell
    required property string expireDescription
    signal deleteRequested(string orderId)

    objectName: "workingOrder:" + orderId
    implicitHeight: content.height + 24
    radius: 8
    color: "#135579"

    // The tickers of the value rows share one column so that they line up.
    TextMetrics { id: amountTickerWidth; font.pixelSize: 14; text: card.amountTicker }
    TextMetrics { id: priceTickerWidth; font.pixelSize: 14; text: card.priceTicker }
    TextMetrics { id: currencyTickerWidth; font.pixelSize: 14; text: Balances.defaultCurrencyTicker }
    readonly property real tickerWidth: Math.ceil(Math.max(amountTickerWidth.advanceWidth, priceTickerWidth.advanceWidth,
                                                           currencyTickerWidth.advanceWidth))

    component ValueRow: Item {
        id: valueRow
        property string label
        property string value
        property string ticker
        property string assetId
        width: content.width
        height: 24
        Label { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: valueRow.label; color: Theme.accent; font.pixelSize: 14 }
        // The value with its asset reads left to right in every language.
        LeftToRightRow {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label { objectName: "value"; text: valueRow.value; color: "white"; font.pixelSize: 14 }
            Label { objectName: "ticker"; width: card.tickerWidth; horizontalAlignment: Text.AlignRight; text: valueRow.ticker; color: "white"; font.pixelSize: 14 }
            AssetIcon {
                width: 20; height: 20
                sourceSize.width: 40; sourceSize.height: 40
                assetId: valueRow.assetId
                emptyWhenUnknown: true
            }
        }
    }
    component Divider: Rectangle { width: content.width; height: 1; color: "#2B6F95" }
    component Chip: Rectangle {
        id: chip
        property string text
        property color frame: "transparent"
        property color fill: "#0E4C6D"
        width: chipText.implicitWidth + 16
        height: 24
        radius: 6
        color: fill
        border.color: frame
        border.width: frame.a > 0 ? 1 : 0
        Label { id: chipText; anchors.centerIn: parent; text: chip.text; color: "white"; font.pixelSize: 12 }
    }

    Column {
        id: content
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        Item {
            width: content.width
            height: 24
            Label { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: card.productName; color: "white"; font.pixelSize: 16; font.weight: Font.Bold }
            AmpFlag { objectName: "ampFlag"; visible: card.isAmp; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
        }
        Divider {}
        ValueRow { objectName: "amountRow"; label: qsTr("Amount"); value: card.amountMobileString; ticker: card.amountTicker; assetId: card.base }
        ValueRow { objectName: "priceRow"; label: qsTr("Price per unit"); value: card.priceMobileString; ticker: card.priceTicker; assetId: card.quote }
        ValueRow { objectName: "totalRow"; label: qsTr("Total"); value: card.totalMobileString; ticker: card.priceTicker; assetId: card.quote }
        // The total in the user's currency, under the total's figures; the icon's place
        // stays empty.
        Row {
            objectName: "totalDefaultCurrency"
            visible: card.totalDefaultCurrency !== ""
            anchors.right: parent.right
            spacing: 6
            Label { objectName: "value"; text: "≈ " + card.totalDefaultCurrency; color: "#709EB9"; font.pixelSize: 14 }
            Label {
                objectName: "ticker"
                width: card.tickerWidth
                horizontalAlignment: Text.AlignRight
                text: Balances.defaultCurrencyTicker
                color: "#709EB9"
                font.pixelSize: 14
            }
            Item { width: 20; height: 1 }
        }
        Row {
            objectName: "noAmountWarning"
            visible: card.exclamationMark
            width: content.width
            spacing: 8
            KitIcon { name: "error"; size: 18; color: Theme.error }
            Label {
                width: content.width - 26
                wrapMode: Text.Wrap
                text: qsTr("Order amount become less than the minimum after partially matching or there is no UTXOs")
                color: "#709EB9"
                font.pixelSize: 13
            }
        }
        Row {
            objectName: "partialWarning"
            visible: card.questionMark && !card.exclamationMark
            width: content.width
            spacing: 8
            KitIcon { name: "warning"; size: 18; color: Theme.warning }
            Label {
                width: content.width - 26
                wrapMode: Text.Wrap
                text: qsTr("Not enough UTXOs to cover the requested amount")
                color: "#709EB9"
                font.pixelSize: 13
            }
        }
        Divider {}
        Item {
            width: content.width
            height: 24
            Row {
                anchors.left: parent.left
                spacing: 6
                Chip { text: card.twoStep ? qsTr("Offline") : qsTr("Online") }
                Chip { text: card.isPrivate ? qsTr("Private") : qsTr("Public") }
            }
            Row {
                anchors.right: parent.right
                spacing: 6
                Chip {
                    text: card.sell ? qsTr("Sell") : qsTr("Buy")
                    frame: card.sell ? Theme.sell : Theme.buy
                    fill: Qt.rgba(1, 0x78 / 255, 0x78 / 255, 0.14)
                }
                Chip {
                    width: ttl.implicitWidth + 16
                    Row {
                        id: ttl
                        anchors.centerIn: parent
                        spacing: 4
                        KitIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 14 }
                        Label {
                            objectName: "ttlText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.expireDescription
                            color: "white"
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
        Divider {}
        Row {
            anchors.right: parent.right
            spacing: 8
            RowButton {
                objectName: "copyOrderLink"
                visible: card.isPrivate
                icon: "copy"
                onClicked: Services.copyToClipboard(Orders.shareLink(card.orderId))
            }
            RowButton {
                objectName: "deleteOrder"
                icon: "delete"
                onClicked: card.deleteRequested(card.orderId)
            }
        }
    }
}
