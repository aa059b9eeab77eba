// The receive side of the peg form: the amount the library computes (typed for a
// peg-out when the user prefers), and for a peg-out the outside wallet's Bitcoin address:
// the field until it holds a valid address, then the confirmed address with a close
// button that clears it; under it the fee suggestions.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

SwapSideAmount {
    id: side
    objectName: "swapReceiveAmount"
    readonly property bool atomicSwap: Pegs.swapType === Pegs.SwapType.Atomic
    title: qsTr("Receive")
    assetId: Pegs.recvAssetId
    availableAssets: Pegs.receiveAssetIds
    externalWallet: Pegs.recvWalletExternal
    swapType: Pegs.swapType
    balance: { void Balances.balancesRevision; return Balances.availableBalanceText(Pegs.recvAssetId) }
    showMaxButton: false
    showSelectInputs: false
    showInsufficientFunds: false
    readOnly: Pegs.swapType === Pegs.SwapType.PegIn || Pegs.swapSent || InstantSwap.inputLocked
    dropdownReadOnly: !(atomicSwap && Pegs.receiveAssetIds.length > 1)
    hintText: "0.0"
    showHintWhenUnfocused: atomicSwap
    networkError: Pegs.typedSide === Pegs.TypedSide.Recv ? Pegs.swapNetworkError : ""
    addressText: Pegs.swapType === Pegs.SwapType.PegIn ? "" : Pegs.recvAddressExternal
    addressErrorText: Pegs.addressError
    showAddressLabel: Pegs.showAddressLabel
    onAssetSelected: (id) => Pegs.setReceiveAsset(id)
    onAmountEdited: (text) => Pegs.editRecvAmount(text)
    onSubmitted: if (Pegs.swapEnabled) Pegs.swapAccept()
    onAddressEdited: (text) => Pegs.setRecvAddressExternal(text)
    onAddressEditingComplete: side.forceActiveFocus()
    onAddressLabelClosed: Pegs.setRecvAddressExternal("")

    function follow() {
        const field = side.amountRow.field
        if (field.text === Pegs.recvAmountText)
            return
        const start = field.selectionStart
        const end = field.selectionEnd
        field.text = Pegs.recvAmountText
        field.select(Math.min(start, field.text.length), Math.min(end, field.text.length))
    }
    // A cleared address brings the field back with the focus in it.
    property string lastAddress: Pegs.recvAddressExternal
    Connections {
        target: Pegs
        function onPageChanged() { side.follow() }
        function onPegAddressesChanged() {
            if (Pegs.recvAddressExternal === "" && side.lastAddress !== "" && Pegs.swapType !== Pegs.SwapType.PegIn)
                side.addressField.input.forceActiveFocus()
            side.lastAddress = Pegs.recvAddressExternal
        }
    }
    Component.onCompleted: follow()
}
