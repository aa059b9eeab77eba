// The deliver side of the peg form: the page's amount (read-only for a peg-in's outside
// wallet and while the peg is sent), MAX on this wallet's side, the balance, the error
// of the last peg request while the user typed this side, "Insufficient funds", and for
// a peg-out the value in the default currency. Typing asks for the other side's amount
// (a peg-out).
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

SwapSideAmount {
    id: side
    objectName: "swapDeliverAmount"
    readonly property bool pegOutSide: Pegs.swapType === Pegs.SwapType.PegOut
    title: qsTr("Deliver")
    assetId: Pegs.sendAssetId
    availableAssets: Pegs.deliverAssetIds
    externalWallet: Pegs.sendWalletExternal
    swapType: Pegs.swapType
    balance: { void Balances.balancesRevision; return Balances.availableBalanceText(Pegs.sendAssetId) }
    showMaxButton: true
    showSelectInputs: false
    dropdownReadOnly: false
    readOnly: Pegs.sendWalletExternal || Pegs.swapSent || InstantSwap.inputLocked
    hintText: "0.0"
    showHintWhenUnfocused: true
    showInsufficientFunds: Pegs.showInsufficientFunds
    networkError: Pegs.typedSide === Pegs.TypedSide.Recv ? "" : Pegs.swapNetworkError
    conversion: {
        void Balances.pricesRevision
        return pegOutSide ? WalletScreens.conversionText(Pegs.sendAssetId, Pegs.sendAmountText) : ""
    }
    onAssetSelected: (id) => Pegs.setDeliverAsset(id)
    onAmountEdited: (text) => Pegs.editSendAmount(text)
    onMaxPressed: Pegs.onMaxSendPressed()
    onSubmitted: if (Pegs.swapEnabled) Pegs.swapAccept()

    // The state's text goes into the field, keeping its selection.
    function follow() {
        const field = side.amountRow.field
        if (field.text === Pegs.sendAmountText)
            return
        const start = field.selectionStart
        const end = field.selectionEnd
        field.text = Pegs.sendAmountText
        field.select(Math.min(start, field.text.length), Math.min(end, field.text.length))
    }
    // (A new fee rate asks for the other side's amount by itself.)
    Connections {
        target: Pegs
        function onPageChanged() { side.follow() }
    }
    Component.onCompleted: follow()
}
