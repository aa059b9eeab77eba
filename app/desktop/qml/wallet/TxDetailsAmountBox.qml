// The rounded box of amount rows (44 each, at most three visible, the rest scroll):
// rows are [{label, amount, color}]; an amount with "+" is green, any other red unless
// a row gives its own colour.
pragma ComponentBehavior: Bound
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
            id: amountRow
            required property var modelData
            width: ListView.view.width
            height: 44
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: amountRow.modelData.label
                color: "white"
                font.pixelSize: 14
            }
            Label {
                objectName: "amount"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: amountRow.modelData.amount
                color: amountRow.modelData.color !== undefined ? amountRow.modelData.color
                     : (amountRow.modelData.amount.indexOf("+") >= 0 ? "#B3FF85" : "#FF7878")
                font.pixelSize: 14
            }
        }
    }
}
