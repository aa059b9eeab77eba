// The limit order's amount in the market's base asset. Its text is the trading state's;
// MAX (while selling) fills in the spendable balance; below it the paying balance and,
// when the amount is under the market's minimum, the minimum. It takes the focus when
// it appears and whenever the direction changes. Nothing without a base asset.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: wrapper
    objectName: "limitAmount"
    property bool showMaxButton: false
    signal editingComplete()
    readonly property alias field: view.field
    readonly property bool assetKnown: Assets.ticker(Markets.subscribedBase) !== ""
    implicitHeight: assetKnown ? view.height : 0

    MarketAmountTextField {
        id: view
        visible: wrapper.assetKnown
        width: wrapper.width
        title: qsTr("Amount")
        assetId: Markets.subscribedBase
        text: OrderEntry.limitAmountText
        showAggregate: true
        showMaxButton: wrapper.showMaxButton
        errorText: OrderEntry.insufficientAmount ? OrderEntry.minimumFeeText : ""
        onEdited: (text) => OrderEntry.limitAmountText = text
        onMaxPressed: OrderEntry.fillMaxLimitAmount()
        onEditingComplete: wrapper.editingComplete()
    }
    function takeFocus() {
        if (wrapper.assetKnown)
            view.field.forceActiveFocus()
    }
    Connections {
        target: OrderEntry
        property int lastDir: OrderEntry.tradeDir
        function onSwitchesChanged() {
            if (OrderEntry.tradeDir !== lastDir) {
                lastDir = OrderEntry.tradeDir
                wrapper.takeFocus()
            }
        }
    }
    Component.onCompleted: takeFocus()
}
