// The "Peg-In/Out" tab: the Peg-In / Peg-Out switch over the peg-in sides (BTC to
// deliver, L-BTC to receive, and the button that asks for a deposit address) or the
// peg-out form the desktop shares.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Item {
    id: page
    objectName: "pegInOut"

    StateScope { scope: StateScope.SwapPeg }
    readonly property bool pegOut: Pegs.swapType === Pegs.SwapType.PegOut

    // Once, after the first build: the page says peg-in shows, asks the other side of a
    // peg-out amount still typed, and starts on peg-in (BTC to deliver, all cleared).
    Timer {
        interval: 0
        running: true
        onTriggered: {
            Pegs.setActivePage(Pegs.ActivePage.PegIn)
            Pegs.getPegOutAmount()
            Pegs.switchToPegs()
        }
    }
    TopPegButtons {
        id: switcher
        x: 16
        y: 18
        width: parent.width - 32
        height: 40
        // Peg-in has no field to type in; peg-out's amount takes the focus as it builds.
        onPegInPressed: page.forceActiveFocus()
    }
    Loader {
        objectName: "pegBody"
        x: 16
        y: switcher.y + switcher.height + 16
        width: parent.width - 32
        height: parent.height - y - 16
        sourceComponent: page.pegOut ? pegOutBody : pegInBody
    }

    Component {
        id: pegInBody
        Item {
            id: body
            objectName: "pegInBody"
            // Right after the build: BTC to deliver, amounts cleared.
            Timer {
                interval: 0
                running: true
                onTriggered: Pegs.switchToPegs()
            }
            Column {
                width: body.width
                spacing: 12
                SwapAmountRow {
                    objectName: "pegInDeliver"
                    width: parent.width
                    caption: qsTr("Deliver")
                    assets: Pegs.deliverAssetIds
                    assetId: Pegs.sendAssetId
                    amount: Pegs.sendAmountText
                    onEdited: (text) => Pegs.editSendAmount(text)
                }
                DButton {
                    objectName: "pegDirection"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    style: Theme.instantSwapDividerButtonStyle
                    onClicked: Pegs.toggleAssets()
                    Label { anchors.centerIn: parent; text: "\u21C5"; font.pixelSize: 22; color: "white" }
                }
                SwapAmountRow {
                    objectName: "pegInReceive"
                    width: parent.width
                    caption: qsTr("Receive")
                    assets: Pegs.receiveAssetIds
                    assetId: Pegs.recvAssetId
                    amount: Pegs.recvAmountText
                    onEdited: (text) => Pegs.editRecvAmount(text)
                }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: Pegs.pegInMinAmount !== ""
                    text: qsTr("Minimum amount: %1 BTC").arg(Pegs.pegInMinAmount)
                    color: Theme.secondaryText
                    font.pixelSize: 13
                }
            }
            CustomBigButton {
                objectName: "pegInSubmit"
                y: body.height - height
                width: body.width
                height: 54
                text: qsTr("Peg-In")
                enabled: !Pegs.swapSent
                onClicked: Pegs.swapAccept()
            }
        }
    }
    Component {
        id: pegOutBody
        // The address field's scan opens the phone's one scanner place, which the
        // system back closes.
        DPegOut { onScanRequested: PhoneDialogs.show(PhoneDialogs.qrScanner) }
    }
}
