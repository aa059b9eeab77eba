// The start-order error dialog of the running layout: the desktop's box, or the phone's
// full pop-up (loaded by its URL: the desktop module does not depend on the phone's).
// The phone's view gets the dismiss operation (the error is cleared, then `closed` tells
// the host); the desktop's box runs its own, which clears the error the same way.
import QtQuick
import Corvanta.Core
import Corvanta.State

Loader {
    id: chooser
    objectName: "marketStartOrderErrorDialog"
    signal closed(var result)
    function dismiss() {
        Orders.dismissStartOrderError()
        chooser.closed(undefined)
    }
    focus: true
    source: Flavor.isDesktop ? Qt.resolvedUrl("DStartOrderErrorDialog.qml")
                             : Qt.resolvedUrl("../../Mobile/qml/MobileStartOrderErrorDialog.qml")
    onLoaded: {
        if (chooser.item.hasOwnProperty("routeName"))
            chooser.item.routeName = "/startOrderErrorDialog"
    }
    Connections {
        target: chooser.item
        ignoreUnknownSignals: true
        function onClose() { chooser.dismiss() }
        function onClosed() { chooser.closed(undefined) }
    }
}
