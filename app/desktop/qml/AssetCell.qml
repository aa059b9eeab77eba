// A table cell of an asset's small icon and an amount.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Row {
    id: cell
    property string assetId
    property string text
    height: 43
    spacing: 4
    AssetIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        sourceSize.width: 36; sourceSize.height: 36
        assetId: cell.assetId
        emptyWhenUnknown: true
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: cell.text
        color: "white"
        font: Theme.titleSmall.font
    }
}
