// "Network fee:" of a sign request, in L-BTC, on one row.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.State
import Corvanta.Desktop

SignDetailsBox {
    id: section
    objectName: "signNetworkFee"
    property string fee: "0"
    heading: qsTr("Network fee:")
    scrolls: false
    rows: 1
    row: SignDetailsRow {
        width: ListView.view.width
        rowCount: 1
        assetId: Assets.liquidAssetId
        amount: section.fee
    }
}
