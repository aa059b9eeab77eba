// Between the two sides of a peg: the arrows that exchange the assets and, 8 to their
// right, the conversion rate once the server's fee percent is known.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: icon
    property real size: 48
    signal toggle()
    implicitHeight: size
    SwapArrowsButton {
        objectName: "pegDirection"
        width: icon.size
        height: icon.size
        onClicked: icon.toggle()
    }
    RoundedTextLabel {
        objectName: "conversionRate"
        visible: Pegs.swapPriceText !== ""
        x: icon.size + 8
        anchors.verticalCenter: parent.verticalCenter
        text: Pegs.swapPriceText
    }
}
