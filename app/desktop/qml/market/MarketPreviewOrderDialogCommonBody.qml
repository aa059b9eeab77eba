// The body of the "Swap proposal" of both layouts: the quote's deliver, receive and
// price rows with their value in the default currency, then the side, the order type
// (unless the opener hid it), the fixed and the server fee in the market's fee asset and
// the seconds left to sign. Nothing while no preview quote is held.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: body
    objectName: "previewOrderBody"
    readonly property quoteSuccess quote: Quotes.preview
    visible: quote.valid
    spacing: 0

    component ValueRow: Item {
        id: valueRow
        property string label
        property string value
        property color valueColor: "white"
        width: body.width
        height: 40
        Label {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: valueRow.label
            font: Theme.marketAssetRowStyle.label.font
            color: Theme.marketAssetRowStyle.label.color
        }
        Label {
            objectName: "value"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: valueRow.value
            font: Theme.marketAssetRowStyle.amount.font
            color: valueRow.valueColor
        }
    }
    component FeeRow: Item {
        id: feeRow
        property alias label: assetRow.label
        property alias amount: assetRow.amount
        width: body.width
        height: 40
        MarketAssetRow {
            id: assetRow
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            assetId: body.quote.feeAssetId
        }
    }
    component Divider: Rectangle {
        width: body.width
        height: 1
        color: Theme.withOpacity(Theme.outline, 0.6)
    }

    MarketQuotePanel {
        width: body.width
        MarketDeliverRow {
            objectName: "previewDeliver"
            width: parent.width
            showConversion: true
            assetId: body.quote.deliverAssetId
            amount: body.quote.deliverAmount
        }
        MarketQuoteDivider {}
        MarketReceiveRow {
            objectName: "previewReceive"
            width: parent.width
            showConversion: true
            assetId: body.quote.receiveAssetId
            amount: body.quote.receiveAmount
        }
        MarketQuoteDivider {}
        MarketPriceRow {
            objectName: "previewPrice"
            width: parent.width
            showConversion: true
            assetId: body.quote.quoteAssetId
            amount: body.quote.priceString
        }
    }
    Item { width: 1; height: 8 }
    ValueRow {
        objectName: "previewSide"
        label: qsTr("Side")
        value: body.quote.sell ? qsTr("Sell") : qsTr("Buy")
        valueColor: body.quote.sell ? Theme.sell : Theme.buy
    }
    Divider {}
    ValueRow {
        objectName: "previewOrderType"
        visible: Quotes.previewShowOrderType
        label: qsTr("Order type")
        value: body.quote.twoStep ? qsTr("Offline") : qsTr("Online")
    }
    Divider { visible: Quotes.previewShowOrderType }
    FeeRow {
        objectName: "previewFixedFee"
        label: qsTr("Fixed fee")
        amount: body.quote.fixedFee
    }
    Divider {}
    FeeRow {
        objectName: "previewServerFee"
        label: qsTr("Server fee")
        amount: body.quote.serverFee
    }
    Divider {}
    ValueRow {
        objectName: "timeToLive"
        label: qsTr("Time-to-live")
        value: qsTr("%1 s.").arg(Quotes.previewSecondsLeft)
    }
    Divider {}
}
