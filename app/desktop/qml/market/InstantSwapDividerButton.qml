// The round button that turns the instant swap's two sides round: a circle on the accent
// colour (the theme's divider style) holding the swap-sides picture.
import QtQuick
import Corvanta.Kit

DButton {
    objectName: "swapDirection"
    width: 48
    height: 48
    style: Theme.isDesktop ? Theme.dInstantSwapDividerButtonStyle : Theme.instantSwapDividerButtonStyle
    Accessible.name: qsTr("Swap sides")
    InstantSwapDividerButtonBody { anchors.centerIn: parent }
}
