// The rounded box of amount rows (44 each, at most three visible, the rest scroll):
// rows are [{label, amount, color}]; an amount with "+" is green, any other red unless
// a row gives its own colour.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: box
    property var rows: []
    radius: 8
    color: "#043857"
    implicitHeight: Math.max(44, Math.min(132, rows.length * 44))
    clip: true
    ListView {
        anchors.fill: parent
        model: box.rows
        interactive: box.rows.length > 3
        delegate: Item {
            required property var modelData
            width: ListView.view.width
            height: 44
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                color: "white"
                font.pixelSize: 14
            }
            Label {
                objectName: "amount"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.amount
                color: modelData.color !== undefined ? modelData.color
                     : (modelData.amount.indexOf("+") >= 0 ? "#B3FF85" : "#FF7878")
                font.pixelSize: 14
            }
        }
    }
}
