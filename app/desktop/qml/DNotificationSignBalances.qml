// "Balances:" of a sign request: how the wallet's balance of each asset changes.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Desktop

SignDetailsBox {
    id: section
    objectName: "signBalances"
    property var balances: []
    heading: qsTr("Balances:")
    rows: section.balances
    row: SignDetailsRow {
        width: ListView.view.width
        rowCount: section.balances.length
    }
}
