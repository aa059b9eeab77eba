// A market quote the wallet cannot pay: what it would deliver and receive, and what of
// the deliver asset is available, all in the error styles. Nothing while none is held.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: view
    objectName: "marketLowBalanceError"
    readonly property quoteLowBalance quote: OrderEntry.marketLowBalance
    visible: quote.valid
    topPadding: 10
    MarketQuotePanel {
        width: view.width
        MarketDeliverRow {
            objectName: "lowBalanceDeliver"
            width: parent.width
            error: true
            assetId: view.quote.deliverAssetId
            amount: view.quote.deliverAmount
        }
        MarketQuoteDivider {}
        MarketReceiveRow {
            objectName: "lowBalanceReceive"
            width: parent.width
            error: true
            assetId: view.quote.receiveAssetId
            amount: view.quote.receiveAmount
        }
        MarketQuoteDivider {}
        MarketAssetRow {
            objectName: "lowBalanceAvailable"
            width: parent.width
            error: true
            label: qsTr("Available")
            assetId: view.quote.deliverAssetId
            amount: view.quote.availableAmount
        }
    }
}
