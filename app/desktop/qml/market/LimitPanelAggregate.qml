// The block under a limit field: under the field of the asset that pays for the order
// (the amount's base asset when selling, the price's quote asset when buying) the
// balance ("Balance:" or "Buying power:"), and under the price field the order's
// aggregate value, red while a bid exceeds the quote asset's balance. Blanks keep both
// fields' blocks the same height in either direction. Nothing without a market.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Column {
    id: block
    objectName: "limitPanelAggregate"
    /// The asset of the field above.
    property string assetId

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property bool marketKnown: Assets.ticker(Markets.subscribedBase) !== ""
                                        && Assets.ticker(Markets.subscribedQuote) !== ""
    readonly property bool amountField: assetId !== "" && assetId === Markets.subscribedBase
    readonly property bool priceField: assetId !== "" && assetId === Markets.subscribedQuote
    readonly property bool paysForOrder: selling ? amountField : priceField
    readonly property bool aggregateRed: !selling && OrderEntry.aggregateVolumeTooHigh
    readonly property color muted: "#709EB9"
    visible: marketKnown

    // A value with its asset's icon and ticker, left to right in every language.
    component AssetValue: LeftToRightRow {
        id: value
        property string assetId
        property string text
        property color color
        property string name
        anchors.right: parent.right
        height: 17
        spacing: 4
        TextEdit {
            objectName: value.name
            anchors.verticalCenter: parent.verticalCenter
            readOnly: true
            selectByMouse: true
            text: value.text
            font.pixelSize: 13
            color: value.color
            selectionColor: Theme.selection
        }
        AssetIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            sourceSize.width: 32
            sourceSize.height: 32
            assetId: value.assetId
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Assets.ticker(value.assetId)
            font.pixelSize: 13
            color: value.color
        }
    }

    Item { width: 1; height: 4 }
    Item {
        objectName: "balanceRow"
        visible: block.paysForOrder
        width: block.width
        height: 17
        Label {
            objectName: "balanceLabel"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: block.selling ? qsTr("Balance") + ":" : qsTr("Buying power") + ":"
            font.pixelSize: 13
            color: block.muted
        }
        AssetValue {
            name: "balanceValue"
            assetId: block.selling ? Markets.subscribedBase : Markets.subscribedQuote
            text: block.selling ? OrderEntry.amountBalance : OrderEntry.priceBalance
            color: block.muted
        }
    }
    Item { visible: block.amountField && !block.selling; width: 1; height: 17 }
    Item {
        objectName: "aggregateRow"
        visible: block.priceField
        width: block.width
        height: 17
        Label {
            objectName: "aggregateLabel"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: block.selling ? qsTr("Aggregate offer value:") : qsTr("Aggregate bid amount:")
            font.pixelSize: 13
            color: block.aggregateRed ? Theme.error : block.muted
        }
        AssetValue {
            name: "aggregateValue"
            assetId: Markets.subscribedQuote
            text: OrderEntry.aggregateVolume
            color: block.aggregateRed ? Theme.error : block.muted
        }
    }
    Item { visible: block.priceField && block.selling; width: 1; height: 17 }
}
