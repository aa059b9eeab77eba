// What the phone order pages' results open over the page: the preview of the quote to
// take, the outcome of a placed limit order and the refused acceptance. Each shows
// while the trading state holds it; closing one clears it there. Lives with its page.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: listener
    readonly property bool submitHeld: OrderEntry.submitSuccess.valid || OrderEntry.submitError !== ""
                                       || OrderEntry.submitUnregisteredGaid !== ""
    readonly property bool dialogShown: Quotes.previewOpen || submitHeld || OrderEntry.marketAcceptError !== ""

    /// The order button: the quote on screen becomes the preview quote, and the preview
    /// opens over the page (a locked Jade is asked to unlock instead).
    function showSwapTradeDialog() {
        OrderEntry.openMarketPreview(true)
    }
    /// A back press closes the dialog on top.
    function back() {
        if (Quotes.previewOpen)
            Quotes.closePreview()
        else if (submitHeld)
            closeSubmitResult()
        else if (OrderEntry.marketAcceptError !== "")
            Quotes.resetAcceptResult()
    }
    function closeSubmitResult() {
        // A placed order is followed on the Orders view.
        if (OrderEntry.submitSuccess.valid)
            MarketsTabState.ordersShown = true
        OrderEntry.dismissSubmitResult()
    }

    // The dialogs lie over the whole page on a barrier that takes the taps.
    component Barrier: Rectangle {
        anchors.fill: parent
        color: "#99000000"
        MouseArea { anchors.fill: parent }
    }

    Loader {
        objectName: "mobileOrderPreview"
        anchors.fill: parent
        active: Quotes.previewOpen
        sourceComponent: Item {
            Barrier {}
            MobileOrderPreviewDialog {
                anchors.fill: parent
                onClosed: Quotes.closePreview()
            }
        }
    }
    Loader {
        objectName: "mobileOrderSubmitResult"
        anchors.fill: parent
        active: listener.submitHeld
        sourceComponent: Item {
            Barrier {}
            DOrderSubmitDialog {
                anchors.fill: parent
                onClosed: {
                    if (OrderEntry.submitSuccess.valid)
                        MarketsTabState.ordersShown = true
                    OrderEntry.dismissSubmitResult()
                }
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: OrderEntry.marketAcceptError !== ""
        Barrier {}
        TradeDialogFrame {
            objectName: "acceptErrorDialog"
            anchors.fill: parent
            title: qsTr("Error")
            boxHeight: 260
            buttonSpacing: 0
            onCloseRequested: Quotes.resetAcceptResult()
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                text: OrderEntry.marketAcceptError
                color: "white"
                font.pixelSize: 15
            }
            buttons: [
                DCustomFilledBigButton {
                    width: 245
                    height: 44
                    text: qsTr("OK")
                    onClicked: Quotes.resetAcceptResult()
                }
            ]
        }
    }
}
