// "Recipients:" of a sign request: each output's address, shortened in the middle to
// 170, then its amount with the ticker and the asset's icon.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State
import Corvanta.Desktop

SignDetailsBox {
    id: section
    objectName: "signRecipients"
    property var recipients: []
    heading: qsTr("Recipients:")
    rows: section.recipients
    row: SignDetailsRow {
        required property signRow modelData
        width: ListView.view.width
        rowCount: section.recipients.length
        tickerInAmount: true
        showAddress: true
        address: modelData.address
        assetId: modelData.assetId
        amount: modelData.amount
        amountUnknown: modelData.amountUnknown
    }
}
