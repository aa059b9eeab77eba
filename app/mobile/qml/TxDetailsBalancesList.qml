// The amount box of a transaction's balances: one line per balance (assetAmountText values,
// in the entry's order), as high as they need between 44 and 132; more than
// three scroll.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State

Rectangle {
    id: box
    property var balances: []
    radius: 8
    color: "#043857"
    implicitHeight: Math.max(44, Math.min(132, balances.length * 44))
    clip: true
    ListView {
        objectName: "balanceLines"
        anchors.fill: parent
        model: box.balances
        boundsBehavior: Flickable.DragOverBounds
        delegate: TxDetailsAssetListItem {
            required property assetAmountText modelData
            required property int index
            objectName: "balanceLine" + index
            width: ListView.view.width
            position: index
            assetId: modelData.assetId
            ticker: modelData.ticker
            amount: modelData.amount
        }
    }
}
