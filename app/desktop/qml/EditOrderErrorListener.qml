// Shows "Order edit error" while the library's refusal of an edit is held, and clears
// it once the dialog has closed. Placed beside the orders panel of the home and markets
// pages: a refusal that came while neither showed opens when one of them shows.
import QtQuick
import Corvanta.State
import Corvanta.Desktop

Item {
    id: listener
    visible: false
    width: 0
    height: 0

    property bool shown: false
    function show() {
        if (!Orders.hasEditOrderError || shown)
            return
        shown = true
        DesktopDialog.showEditOrderError(() => {
            listener.shown = false
            Orders.dismissEditOrderError()
        })
    }

    Connections {
        target: Orders
        function onEditOrderErrorChanged() { showLater.start() }
    }
    // On the turn after the change (and after the page's first build), only while the
    // page lives.
    Timer { id: showLater; interval: 0; running: true; onTriggered: listener.show() }
}
