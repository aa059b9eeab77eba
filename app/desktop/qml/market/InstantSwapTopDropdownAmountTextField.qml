// The deliver side of the instant swap: the assets of the stable-coin markets, MAX while
// the wallet holds some of the deliver asset, and under it the quote's error ("Low
// balance" for a quote the wallet cannot pay). It takes the focus as it first shows.
// Enter takes the next quote the swap button would take.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DropdownAmountTextField {
    id: side
    objectName: "deliverSide"
    property bool acceptOnEnter: false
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
    onAmountSubmitted: {
        side.acceptOnEnter = true
        side.acceptIfAsked()
    }

    // Enter before a quote arrives waits for the first one the button would take.
    function acceptIfAsked() {
        if (!side.acceptOnEnter || !InstantSwap.quoteSuccess.valid)
            return
        side.acceptOnEnter = false
        if (InstantSwap.swapButtonEnabled)
            acceptLater.start()
    }
    Timer {
        id: acceptLater
        interval: 0
        onTriggered: if (InstantSwap.swapButtonEnabled) InstantSwap.accept()
    }
    Connections {
        target: InstantSwap
        function onQuoteResultsChanged() { side.acceptIfAsked() }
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
