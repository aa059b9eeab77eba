// The peg-out body: L-BTC to deliver, BTC to receive at a Bitcoin address, the fee rate
// chosen through the shared fee-rate selector, and the submit button at the bottom.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Item {
    id: body
    objectName: "dPegOut"

    // The amount takes the focus only on the page's first peg-out build: a later one
    // (the switch back from peg-in) leaves it where the user put it, so that typing
    // meant for the address never lands in the amount.
    property bool focusOnStart: true
    /// The phone's scan icon of the address field: the layout that hosts the body shows
    /// its own scanner (the desktop pastes and never asks).
    signal scanRequested()

    Component.onCompleted: {
        Pegs.setActivePage(Pegs.ActivePage.PegOut)
        if (focusOnStart)
            deliver.field.forceActiveFocus()
    }

    Flickable {
        id: scroller
        width: body.width
        height: body.height - submit.height - 16
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            width: scroller.width
            spacing: 12
            SwapAmountRow {
                id: deliver
                objectName: "pegOutDeliver"
                width: column.width
                caption: qsTr("Deliver")
                assets: Pegs.deliverAssetIds
                assetId: Pegs.sendAssetId
                amount: Pegs.sendAmountText
                showMax: true
                onEdited: (text) => Pegs.editSendAmount(text)
                onMaxRequested: Pegs.onMaxSendPressed()
            }
            DButton {
                objectName: "pegDirection"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                style: Theme.dInstantSwapDividerButtonStyle
                onClicked: Pegs.toggleAssets()
                Label { anchors.centerIn: parent; text: "\u21C5"; font.pixelSize: 22; color: "white" }
            }
            SwapAmountRow {
                objectName: "pegOutReceive"
                width: column.width
                caption: qsTr("Receive")
                assets: Pegs.receiveAssetIds
                assetId: Pegs.recvAssetId
                amount: Pegs.recvAmountText
                onEdited: (text) => Pegs.editRecvAmount(text)
            }
            // The desktop pastes into it, the phone scans (there is no camera here:
            // the phone's one scanner place is an empty panel the back closes).
            ShareCopyScanTextFormField {
                id: address
                objectName: "pegOutAddressField"
                inputName: "pegOutAddress"
                width: column.width
                hintText: qsTr("Bitcoin address")
                addressKind: "bitcoin"
                text: Pegs.recvAddressExternal
                errorText: Pegs.addressError
                pasteShown: Flavor.isDesktop
                scanShown: !Flavor.isDesktop
                onEdited: (text) => Pegs.setRecvAddressExternal(text)
                onPasteRequested: address.pasteClipboard()
                onScanRequested: body.scanRequested()
            }
            Column {
                objectName: "feeSuggestions"
                width: column.width
                spacing: 4
                // As the row first shows, the new peg-out's default rate is chosen.
                Timer {
                    interval: 0
                    running: true
                    onTriggered: Pegs.chooseDefaultFeeRate()
                }
                Item {
                    width: column.width
                    height: 40
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Fee suggestions")
                        color: Theme.secondaryText
                        font.pixelSize: 14
                    }
                    FeeRatesDropdown {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, column.width - 140)
                    }
                }
                WarningRowText {
                    objectName: "pegOutBroadcastWarning"
                    visible: Pegs.hasCurrentFeeRate
                    wrapWidth: column.width
                    text: qsTr("Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.")
                }
            }
        }
    }
    DCustomFilledBigButton {
        id: submit
        objectName: "pegOutSubmit"
        y: body.height - height
        width: body.width
        height: 54
        readonly property string label: qsTr("Peg-Out")
        Accessible.name: label
        enabled: Pegs.swapEnabled && !Pegs.swapSent
        onClicked: Pegs.swapAccept()
        // While the request is on its way: the label and a spinner after it.
        Row {
            anchors.centerIn: parent
            spacing: 10
            Label {
                objectName: "pegOutSubmitLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: submit.label
                color: submit.foreground
                font: submit.look.font
            }
            BusyIndicator {
                objectName: "pegOutSending"
                anchors.verticalCenter: parent.verticalCenter
                visible: Pegs.swapSent
                running: visible
                width: 28
                height: 28
            }
        }
    }
}
