// The receive side of the instant swap: the assets that form a stable-coin market with
// the deliver asset; no MAX, no error line, nothing on Enter.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DropdownAmountTextField {
    id: side
    objectName: "receiveSide"
    label: qsTr("Receive")
    availableAssetIds: InstantSwap.bottomAssetList
    assetId: InstantSwap.bottomAssetId
    disabledAmount: InstantSwap.inputLocked
    disabledDropdown: InstantSwap.inputLocked
    onAssetSelected: (id) => InstantSwap.chooseBottomAsset(id)
    onAmountChanged: (text) => InstantSwap.editBottomAmount(text)

    Connections {
        target: InstantSwap
        // The state's text: empty clears the field, another replaces it and keeps the
        // field's selection.
        function onAmountsChanged() {
            if (side.field.text === InstantSwap.bottomAmount)
                return
            const start = side.field.selectionStart
            const end = side.field.selectionEnd
            side.field.text = InstantSwap.bottomAmount
            side.field.select(Math.min(start, side.field.text.length), Math.min(end, side.field.text.length))
            side.field.remember()
        }
    }
    Component.onCompleted: {
        side.field.text = InstantSwap.bottomAmount
        side.field.remember()
    }
}
