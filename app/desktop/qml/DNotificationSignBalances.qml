// "Balances:" of a sign request: how the wallet's balance of each asset changes.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State
import Corvanta.Desktop

SignDetailsBox {
    id: section
    objectName: "signBalances"
    property var balances: []
    heading: qsTr("Balances:")
    rows: section.balances
    row: SignDetailsRow {
        required property signRow modelData
        width: ListView.view.width
        rowCount: section.balances.length
        assetId: modelData.assetId
        amount: modelData.amount
    }
}
