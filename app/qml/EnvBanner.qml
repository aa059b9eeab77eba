// The network's name at the top centre when it is not Liquid.
import QtQuick
import QtQuick.Controls
import Corvanta.Core

Label {
    HolderWatch { id: config; name: "configuration" }
    readonly property int env: config.holder ? config.holder.env : 0
    readonly property var names: ({ 4: "Local Liquid", 5: "Testnet", 6: "Local Testnet" })
    visible: env !== 0
    text: names[env] !== undefined ? names[env] : ""
    color: "#ffffff"
    font.pixelSize: 16
    anchors.horizontalCenter: parent.horizontalCenter
    z: 100
}
