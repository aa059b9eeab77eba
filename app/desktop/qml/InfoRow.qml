// A label and value row of the trading dialogs, with a divider below. The label takes
// the leading edge and the value the other; a value with its asset reads left to right
// in every language (the amount, then the icon and the ticker).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: row
    property string label
    property string value
    property color valueColor: "white"
    property color labelColor: Theme.accent
    property string assetId
    /// The asset's icon and ticker in a right-aligned box of this width (0: as wide as
    /// they are).
    property real assetBoxWidth: 0
    /// The line under the row.
    property bool divider: true
    default property alias trailing: extra.data
    height: 40
    Label {
        objectName: "label"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: row.labelColor
        font.pixelSize: 14
    }
    LeftToRightRow {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Label {
            objectName: "value"
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: row.valueColor
            font.pixelSize: 14
        }
        Item {
            objectName: "assetBox"
            visible: row.assetId !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: row.assetBoxWidth > 0 ? row.assetBoxWidth : assetRow.width
            height: assetRow.height
            LeftToRightRow {
                id: assetRow
                anchors.right: parent.right
                spacing: 6
                AssetIcon {
                    objectName: "assetIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40; sourceSize.height: 40
                    assetId: row.assetId
                    emptyWhenUnknown: true
                }
                Label {
                    objectName: "assetTicker"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Assets.ticker(row.assetId)
                    color: "white"
                    font.pixelSize: 14
                }
            }
        }
        Row { id: extra; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle { visible: row.divider; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outline }
}
