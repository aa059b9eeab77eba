// The frame of the phone's two order pages: the market header, the form under the index
// price, the order button at the bottom, and what opens over them (the order dialogs and
// the product selector). A back press closes what is open over the page, else takes the
// wallet's back step, which has none for the order pages: only the header's close
// leaves them.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

CorvantaScaffold {
    id: page
    withBackground: true

    // The market and the form stay while the page replaces the tab.
    StateScope { scope: StateScope.Market }
    StateScope { scope: StateScope.OrderEntry }
    StateScope { scope: StateScope.Quotes }

    readonly property bool selling: OrderEntry.tradeDir === OrderEntry.TradeDir.Sell
    readonly property bool assetsKnown: Assets.ticker(Markets.subscribedBase) !== ""
                                        && Assets.ticker(Markets.subscribedQuote) !== ""
    /// The form's fields, under the index price.
    default property alias form: column.data
    readonly property alias listener: listener
    property alias orderButtonName: orderButton.objectName
    property alias orderEnabled: orderButton.enabled
    /// Something of the form's own is open (below the dialogs, above the selector): a
    /// back press asks it to close.
    property bool formOverlayOpen: false
    signal orderClicked()
    signal closeFormOverlay()

    function systemBack() {
        if (listener.dialogShown)
            listener.back()
        else if (formOverlayOpen)
            closeFormOverlay()
        else if (selector.visible)
            selector.visible = false
        else
            Wallet.goBack()
    }
    /// Takes the focus off the form's fields.
    function focusOrderButton() { orderButton.forceActiveFocus() }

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
        }
    }

    MarketOrderButton {
        id: orderButton
        x: 16
        y: page.height - height - 16
        width: page.width - 32
        height: 54
        sell: page.selling
        text: OrderEntry.marketButtonText
        onClicked: page.orderClicked()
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
