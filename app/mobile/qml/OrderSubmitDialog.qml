// The outcome of a placed limit order on the phone, by priority: the success, the
// server's error, the AMP ID registration. Every close clears the outcome (the order
// buttons act again); the success's "OK" also empties the limit form and shows the new
// order in the Markets tab's orders list on the main page. Closes by itself once no
// outcome is held.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

Item {
    id: chooser
    objectName: "orderSubmitDialog"
    readonly property int kind: OrderEntry.submitSuccess.valid ? 1
        : OrderEntry.submitError !== "" ? 2
        : OrderEntry.submitUnregisteredGaid !== "" ? 3 : 0
    function close() {
        OrderEntry.dismissSubmitResult()
    }
    function closeSuccess() {
        OrderEntry.limitPriceText = ""
        OrderEntry.limitAmountText = ""
        chooser.close()
        PageStatus.open(PageStatus.Status.Registered)
        MarketsTabState.ordersShown = true
    }
    /// A back the pop-up refuses closes it as its button does.
    function back() {
        if (kind === 1)
            closeSuccess()
        else
            close()
    }

    MobileOrderSubmitSuccessDialog {
        anchors.fill: parent
        visible: chooser.kind === 1
        onButtonPressed: chooser.closeSuccess()
    }
    MobileOrderSubmitErrorDialog {
        anchors.fill: parent
        visible: chooser.kind === 2
        onButtonPressed: chooser.close()
    }
    MobileOrderSubmitUnregisteredGaid {
        anchors.fill: parent
        visible: chooser.kind === 3
        onButtonPressed: chooser.close()
    }
}
