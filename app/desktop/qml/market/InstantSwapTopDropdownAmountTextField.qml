// The deliver side of the instant swap: the assets of the stable-coin markets, MAX while
// the wallet holds some of the deliver asset, and under it the quote's error ("Low
// balance" for a quote the wallet cannot pay). It takes the focus as it first shows.
// Enter takes the quote on screen when the swap button would; pressed before a quote
// is shown it takes nothing, now or later: a quote whose price the user never saw is
// never accepted.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DropdownAmountTextField {
    id: side
    objectName: "deliverSide"
    readonly property bool hasBalance: {
        void Balances.balancesRevision
        return Balances.availableBalance(InstantSwap.topAssetId) !== "0"
    }
    label: qsTr("Deliver")
    availableAssetIds: InstantSwap.topAssetList
    assetId: InstantSwap.topAssetId
    showMaxButton: hasBalance
    disabledAmount: InstantSwap.inputLocked
    disabledDropdown: InstantSwap.inputLocked
    errorText: InstantSwap.topDropdownError
    onAssetSelected: (id) => InstantSwap.chooseTopAsset(id)
    onAmountChanged: (text) => InstantSwap.editTopAmount(text)
    onMaxPressed: InstantSwap.maxTopAmount()
    onAmountSubmitted: if (InstantSwap.swapButtonEnabled) acceptLater.start()
    Timer {
        id: acceptLater
        interval: 0
        onTriggered: if (InstantSwap.swapButtonEnabled) InstantSwap.accept()
    }
    Connections {
        target: InstantSwap
        // The state's text: empty clears the field, another replaces it with the
        // cursor at its end.
        function onAmountsChanged() {
            if (side.field.text !== InstantSwap.topAmount) {
                side.field.text = InstantSwap.topAmount
                side.field.cursorPosition = side.field.text.length
                side.field.remember()
            }
        }
    }
    Component.onCompleted: {
        side.field.text = InstantSwap.topAmount
        side.field.remember()
        side.field.forceActiveFocus()
    }
}
