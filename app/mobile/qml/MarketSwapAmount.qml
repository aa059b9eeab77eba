// The market order's amount, in the side's asset (MAX only on a sell), and under it the
// quote's result: the server's error, the low balance, the quote or the AMP ID to
// register. Nothing while the market's assets are unknown.
import QtQuick
import Corvanta.State
import Corvanta.Desktop

Column {
    id: section
    objectName: "marketSwapAmount"
    property string assetId
    property bool selling: false
    /// Both of the market's assets are known.
    property bool assetsKnown: false
    visible: assetsKnown
    readonly property alias field: amount.field
    /// Done on the keyboard.
    signal done()

    MarketAmountTextField {
        id: amount
        objectName: "marketAmount"
        width: parent.width
        title: qsTr("Amount")
        hintText: "0"
        assetId: section.assetId
        text: OrderEntry.marketAmountText
        showConversion: true
        showBalanceLine: true
        showMaxButton: section.selling
        onEdited: (text) => OrderEntry.marketAmountText = text
        onMaxPressed: OrderEntry.fillMaxMarketAmount()
        onEditingComplete: section.done()
        Component.onCompleted: if (section.assetsKnown) field.forceActiveFocus()
    }
    MarketAmountError { width: parent.width }
    MarketLowBalanceError { width: parent.width }
    MarketQuoteSuccess { width: parent.width }
    MarketUnregisteredGaidError { width: parent.width; topPadding: 10 }
}
