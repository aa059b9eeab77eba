// "Limit order": the amount in the base asset, the price per unit in the quote asset,
// the order's time to live, Private or Public, and the Offline indicator (the phone
// places two-step orders only). Submitting asks for the user's authorization first.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

MarketOrderPage {
    id: page
    objectName: "marketLimitPage"
    orderButtonName: "limitOrderButton"
    orderEnabled: OrderEntry.limitOrderActionable
    onOrderClicked: page.submit()
    formOverlayOpen: ttlMenu.menuOpen
    onCloseFormOverlay: ttlMenu.close()

    // A locked Jade is asked to unlock; otherwise the order goes after the user's
    // authorization.
    function submit() {
        if (!OrderEntry.limitOrderActionable)
            return
        page.focusOrderButton()
        OrderEntry.pressLimitOrder()
    }

    LimitAmountTextField {
        width: parent.width
        showMaxButton: page.selling
    }
    LimitPriceTextField {
        width: parent.width
    }

    LimitTtlPopupMenu {
        id: ttlMenu
        anchors.right: parent.right
    }
    LimitPanelOrderType {
        anchors.right: parent.right
    }
    LimitPanelOfflineSwap {
        anchors.right: parent.right
    }
}
