// The "Peg-In/Out" section: a card with the Peg-In / Peg-Out switch over either the
// peg-in address box (a Bitcoin deposit address asked for once) or the peg-out amounts
// with the receiving Bitcoin address and the fee rate.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "dPegInOut"

    StateScope { scope: StateScope.SwapPeg }
    readonly property bool pegIn: Pegs.swapType === Pegs.SwapType.PegIn

    // Once, after the first build: peg-in shows, an earlier address is not shown again.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            Pegs.setActivePage(Pegs.ActivePage.PegIn)
            Pegs.getPegOutAmount()
            Pegs.clearPegInAddress()
        }
    }

    Rectangle {
        id: card
        objectName: "pegCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(8, (page.height - height) / 2)
        width: 570
        height: Math.min(680, page.height - 16)
        radius: 8
        color: Theme.panel
        // A card shorter than the peg-out form with its margins (the smallest windows)
        // gives up half of its inner margins, so the form shows whole without scrolling.
        readonly property real gap: height < 560 ? 8 : 16

        TopSwapButtons {
            id: switcher
            x: 24
            y: card.gap
            width: card.width - 48
            height: 40
        }
        Loader {
            id: body
            x: 24
            y: switcher.y + switcher.height + card.gap
            width: card.width - 48
            height: card.height - y - card.gap
            Component.onCompleted: page.loadBody()
        }
    }

    // The peg-out amount takes the focus only on its first build on this page.
    property bool amountFocused: false
    onPegInChanged: loadBody()
    function loadBody() {
        if (pegIn) {
            body.setSource(Qt.resolvedUrl("DPegIn.qml"))
            return
        }
        body.setSource(Qt.resolvedUrl("DPegOut.qml"), { focusOnStart: !amountFocused })
        amountFocused = true
    }
}
