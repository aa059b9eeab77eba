// The "Peg-In/Out" tab: the Peg-In / Peg-Out switch over the peg form. The tab always
// opens on peg-in: after its first build it tells the library the peg-in page shows,
// asks the other side of a peg-out amount still typed and starts peg mode (BTC to
// deliver, all cleared). Peg-Out puts the focus in the L-BTC amount; a tap beside the
// controls takes the focus off the fields.
import QtQuick
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

FocusScope {
    id: page
    objectName: "pegInOut"

    StateScope { scope: StateScope.SwapPeg }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            Pegs.setActivePage(Pegs.ActivePage.PegIn)
            Pegs.getPegOutAmount()
            Pegs.switchToPegs()
        }
    }
    TapHandler {
        onTapped: if (page.activeFocus && !page.focus) page.forceActiveFocus()
    }

    TopSwapButtons {
        id: switcher
        x: 16
        y: 18
        width: parent.width - 32
        height: 40
        onPegInPressed: page.forceActiveFocus()
        onPegOutPressed: form.deliver.amountRow.field.forceActiveFocus()
    }
    PegContent {
        id: form
        y: switcher.y + switcher.height
        width: parent.width
        height: parent.height - y
        onChooserRequested: (deliverSide) => {
            picker.deliverSide = deliverSide
            picker.show(deliverSide ? Pegs.deliverAssetIds : Pegs.receiveAssetIds, [])
        }
        // The address field's scan opens the phone's one scanner place, which the
        // system back closes.
        onScanRequested: PhoneDialogs.show(PhoneDialogs.qrScanner)
    }

    PaymentSelectAsset {
        id: picker
        property bool deliverSide: true
        onSelected: (id) => deliverSide ? Pegs.setDeliverAsset(id) : Pegs.setReceiveAsset(id)
    }
}
