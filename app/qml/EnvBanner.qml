// The network's name at the top centre when it is not Liquid.
import QtQuick
import QtQuick.Controls
import Corvanta.State

Label {
    objectName: "envBanner"
    readonly property int env: Configuration.env
    visible: env !== 0
    text: env === 4 ? qsTr("Local Liquid")
        : env === 5 ? qsTr("Testnet")
        : env === 6 ? qsTr("Local Testnet")
        : ""
    color: "#ffffff"
    font.pixelSize: 16
    anchors.horizontalCenter: parent.horizontalCenter
}
