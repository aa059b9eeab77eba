// The limit order form: amount in the base asset, price in the quote asset, and the
// order button that opens the review (or asks a locked Jade to unlock). Enter in the
// amount submits without the review.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: form
    objectName: "limitPanel"
    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property color sideColor: selling ? Theme.sell : Theme.buy

    color: "transparent"
    radius: 8
    border.color: Theme.outline
    border.width: 1

    Flickable {
        id: scroller
        x: 8
        y: 8
        width: form.width - 16
        height: form.height - 16 - button.height - 8
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown while the fields do not fit, at the style's own width: its 2-pixel padding
        // would leave nothing of a thinner bar.
        ScrollBar.vertical: ScrollBar {
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: body
            width: scroller.width - 12
            spacing: 10
            TradeAmountField {
                objectName: "limitAmount"
                width: body.width
                caption: qsTr("Amount")
                assetId: Markets.subscribedBase
                text: OrderEntry.limitAmountText
                balance: OrderEntry.amountBalance
                showMax: form.selling
                errorText: OrderEntry.insufficientAmount
                    ? qsTr("Minimum amount: %1").arg(OrderEntry.minimumFeeAmount) : ""
                onEdited: (text) => OrderEntry.limitAmountText = text
                onMaxRequested: OrderEntry.fillMaxLimitAmount()
                onReturnPressed: OrderEntry.submitLimitOrder(false)
            }
            TradeAmountField {
                objectName: "limitPrice"
                width: body.width
                caption: form.selling ? qsTr("Offer price per unit") : qsTr("Bid price per unit")
                assetId: Markets.subscribedQuote
                text: OrderEntry.limitPriceText
                balance: OrderEntry.priceBalance
                errorText: OrderEntry.insufficientPrice
                    ? qsTr("Minimum amount: %1").arg(OrderEntry.minimumFeeAmount) : ""
                onEdited: (text) => OrderEntry.limitPriceText = text
            }
        }
    }
    OrderButton {
        id: button
        objectName: "limitOrderButton"
        // Always in view below the scrolling fields.
        x: 8
        y: form.height - 8 - height
        width: form.width - 16
        color: form.sideColor
        text: OrderEntry.marketButtonText
        // A locked Jade is asked to unlock first; nothing is reviewed until it is.
        enabled: OrderEntry.orderButtonUnlocks || (OrderEntry.limitTradeButtonEnabled && !OrderEntry.submitting)
        onClicked: OrderEntry.orderButtonUnlocks ? OrderEntry.unlockWallet() : DesktopDialog.showLimitReview()
    }
}
