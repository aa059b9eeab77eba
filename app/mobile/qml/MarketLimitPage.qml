// "Limit order": the amount in the base asset, the price per unit in the quote asset,
// the order's time to live, Private or Public, and the Offline indicator (the phone
// places two-step orders only). Submitting asks for the user's authorization first.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

MarketOrderPage {
    id: page
    objectName: "marketLimitPage"
    orderButtonName: "limitOrderButton"
    orderEnabled: OrderEntry.limitTradeButtonEnabled && !OrderEntry.submitting
    onOrderClicked: page.submit()
    formOverlayOpen: ttlMenu.menuOpen
    onCloseFormOverlay: ttlMenu.close()

    function submit() {
        if (!OrderEntry.limitTradeButtonEnabled || OrderEntry.submitting)
            return
        page.focusOrderButton()
        OrderEntry.submitLimitOrder(false)
    }

    TradeAmountField {
        objectName: "limitAmount"
        visible: page.assetsKnown
        width: parent.width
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
        width: parent.width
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
