// "Limit order": the amount in the base asset, the price per unit in the quote asset,
// the order's time to live, Private or Public, and the Offline indicator (the phone
// places two-step orders only). Submitting asks for the user's authorization first.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    objectName: "marketLimitPage"
    withBackground: true

    StateScope { scope: StateScope.Market }
    StateScope { scope: StateScope.OrderEntry }
    StateScope { scope: StateScope.Quotes }

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property bool assetsKnown: Assets.ticker(Markets.subscribedBase) !== ""
                                        && Assets.ticker(Markets.subscribedQuote) !== ""
    function systemBack() {
        if (listener.dialogShown)
            listener.back()
        else if (ttlMenu.menuOpen)
            ttlMenu.close()
        else if (selector.visible)
            selector.visible = false
        else
            PageStatus.open(PageStatus.Status.Registered)
    }
    function submit() {
        if (!OrderEntry.limitTradeButtonEnabled || OrderEntry.submitting)
            return
        orderButton.forceActiveFocus()
        OrderEntry.submitLimitOrder(false)
    }

    MarketHeader {
        id: header
        x: 16
        y: 8
        width: page.width - 32
        onProductRequested: selector.visible = true
    }

    Flickable {
        id: body
        x: 16
        y: header.y + header.height + 8
        width: page.width - 32
        height: page.height - y - orderButton.height - 24
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        Column {
            id: column
            width: body.width
            spacing: 12
            MarketIndexPrice { width: column.width }
            TradeAmountField {
                objectName: "limitAmount"
                visible: page.assetsKnown
                width: column.width
                caption: qsTr("Amount")
                assetId: Markets.subscribedBase
                text: OrderEntry.limitAmountText
                balance: OrderEntry.amountBalance
                showMax: page.selling
                errorText: OrderEntry.insufficientAmount ? qsTr("Minimum amount: %1").arg(OrderEntry.minimumFeeAmount) : ""
                onEdited: (text) => OrderEntry.limitAmountText = text
                onMaxRequested: OrderEntry.fillMaxLimitAmount()
                onReturnPressed: page.submit()
            }
            TradeAmountField {
                objectName: "limitPrice"
                visible: page.assetsKnown
                width: column.width
                caption: qsTr("Price per unit")
                assetId: Markets.subscribedQuote
                text: OrderEntry.limitPriceText
                balance: OrderEntry.priceBalance
                errorText: OrderEntry.insufficientPrice ? qsTr("Minimum total: %1").arg(OrderEntry.minimumFeeAmount) : ""
                onEdited: (text) => OrderEntry.limitPriceText = text
                onReturnPressed: page.submit()
            }
            Label {
                visible: OrderEntry.aggregateVolume !== ""
                anchors.right: parent.right
                text: qsTr("Total: %1").arg(OrderEntry.aggregateVolume)
                color: "white"
                font.pixelSize: 14
            }

            LimitTtlPopupMenu {
                id: ttlMenu
                anchors.right: parent.right
            }
            SwitchButton {
                objectName: "orderTypeSwitch"
                anchors.right: parent.right
                width: 142
                height: 24
                fontSize: 12
                inactiveText: qsTr("Private")
                activeText: qsTr("Public")
                value: !OrderEntry.privateOrder
                onToggled: (isPublic) => OrderEntry.privateOrder = !isPublic
            }
            // Phone orders are always two-step: the indicator has no toggle action.
            SwitchButton {
                objectName: "offlineSwitch"
                anchors.right: parent.right
                width: 142
                height: 24
                fontSize: 12
                inactiveText: qsTr("Offline")
                activeText: qsTr("Online")
                value: !OrderEntry.twoStep
            }
        }
    }

    OrderButton {
        id: orderButton
        objectName: "limitOrderButton"
        x: 16
        y: page.height - height - 16
        width: page.width - 32
        height: 54
        color: page.selling ? Theme.sell : Theme.buy
        text: OrderEntry.marketButtonText
        enabled: OrderEntry.limitTradeButtonEnabled && !OrderEntry.submitting
        onClicked: page.submit()
    }

    MobileMarketsListener { id: listener; anchors.fill: parent }

    MarketSelectPopup {
        id: selector
        anchors.fill: parent
        z: 10
        visible: false
        onCloseRequested: visible = false
    }
}
