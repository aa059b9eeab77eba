// A transaction kind's icon ("assets/tx_icons/recv.svg" and so on) at 24 x 24.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Kit

KitIcon {
    property string path
    readonly property string baseName: path.substring(path.lastIndexOf("/") + 1).replace(".svg", "")
    name: baseName === "" ? "" : "tx_" + baseName
    size: 24
    color: "transparent"
}
