// A label and value row of the trading dialogs, with a divider below.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: row
    property string label
    property string value
    property color valueColor: "white"
    property string assetId
    default property alias trailing: extra.data
    height: 40
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.accent
        font.pixelSize: 14
    }
    Row {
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
        AssetIcon {
            visible: row.assetId !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize.width: 40; sourceSize.height: 40
            assetId: row.assetId
            emptyWhenUnknown: true
        }
        Label {
            visible: row.assetId !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: Assets.ticker(row.assetId)
            color: "white"
            font.pixelSize: 14
        }
        Row { id: extra; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outline }
}
