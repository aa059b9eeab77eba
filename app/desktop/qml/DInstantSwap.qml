// The "Instant Swap" section: the shared instant swap page framed as a card in the
// middle of the section, its body 491 high (it scrolls in a shorter window), the swap
// button pinned at the card's bottom.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "dInstantSwap"

    StateScope { scope: StateScope.Quotes }

    Rectangle {
        id: card
        objectName: "instantSwapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 570
        height: Math.min(561, page.height - y - 8)
        radius: 8
        color: Theme.panel
        clip: true

        InstantSwapPage {
            anchors.fill: parent
            bodyHeight: 491
        }
    }
}
