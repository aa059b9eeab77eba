// One line of a details amount box, 44 high: a divider above every line but the first,
// the asset's icon (20 x 20), its ticker, and the amount in its colour at the right.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: line
    property int position: 0
    property string assetId
    property string ticker
    property string amount
    property color amountColor: amount.indexOf("+") >= 0 ? "#B3FF85" : "#FF7878"
    implicitHeight: 44

    Rectangle {
        visible: line.position > 0
        y: 1
        x: 12
        width: line.width - 24
        height: 1
        color: "#84ADC6"
        opacity: 0.4
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        AssetIcon {
            width: 20
            height: 20
            sourceSize.width: 40
            sourceSize.height: 40
            assetId: line.assetId
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "ticker"
            text: line.ticker
            color: "white"
            font.pixelSize: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Label {
        objectName: "amount"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: line.amount
        color: line.amountColor
        font.pixelSize: 14
    }
}
