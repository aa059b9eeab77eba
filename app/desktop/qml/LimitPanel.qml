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
            LimitAmountTextField {
                width: body.width
                showMaxButton: form.selling
                onEditingComplete: OrderEntry.pressLimitOrder()
            }
            LimitPriceTextField {
                width: body.width
            }
        }
    }
    MarketOrderButton {
        id: button
        objectName: "limitOrderButton"
        // Always in view below the scrolling fields.
        x: 8
        y: form.height - 8 - height
        width: form.width - 16
        height: 44
        sell: form.selling
        text: OrderEntry.marketButtonText
        // A locked Jade is asked to unlock first; nothing is reviewed until it is.
        enabled: OrderEntry.limitOrderActionable
        onClicked: OrderEntry.jadeLocked ? OrderEntry.unlockWallet() : DesktopDialog.showLimitReview()
    }
}
