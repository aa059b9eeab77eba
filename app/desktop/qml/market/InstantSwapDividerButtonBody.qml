// The swap-sides picture, centred in 48 x 48.
import QtQuick
import Corvanta.Kit

Item {
    width: 48
    height: 48
    KitIcon {
        anchors.centerIn: parent
        name: "swap_arrows"
        size: 22
    }
}
