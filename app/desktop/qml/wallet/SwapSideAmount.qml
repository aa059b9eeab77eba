// One side of a transfer (the send pop-up, the phone's payment amount, both sides of a
// peg): the header (title with the AMP flag, "Insufficient funds", the value in the
// default currency, the price or peg request's error), the amount row, and under it
// what the side's wallet and the transfer call for: this wallet's balance with MAX and
// coin selection, "Balance: unknown" for an outside wallet, the receiving Bitcoin address
// of a peg-out (or the confirmed address), the peg-in explanations, and for a peg-out's
// outside side the fee suggestions. Nothing while the asset is unknown. The side holds no
// amount: values come in as properties, changes go out as signals.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: side
    property string title
    property string assetId
    property var availableAssets: []
    property string balance
    property bool showInsufficientFunds: false
    property string conversion
    property bool showMaxButton: true
    property bool showSelectInputs: true
    property int selectedInputs: 0
    /// The side's wallet is an outside one (the Bitcoin side of a peg).
    property bool externalWallet: false
    property int swapType: Pegs.SwapType.Atomic
    property bool readOnly: false
    property bool dropdownReadOnly: false
    property string hintText: ""
    property bool showHintWhenUnfocused: false
    property string networkError
    /// The receiving address (the holder's text), its error, and the confirmed label.
    property string addressText
    property string addressErrorText
    property bool showAddressLabel: false
    property alias amountRow: amountRow
    readonly property alias addressField: address
    signal assetSelected(string assetId)
    /// The phone's amount row asks its owner for the asset picker.
    signal chooserRequested()
    signal amountEdited(string text)
    signal maxPressed()
    signal selectInputsPressed()
    signal submitted()
    signal addressEdited(string text)
    signal addressEditingComplete()
    signal addressLabelClosed()
    /// The phone's scan icon of the address field: the page shows its scanner.
    signal scanRequested()

    readonly property bool atomic: swapType === Pegs.SwapType.Atomic
    readonly property bool pegIn: swapType === Pegs.SwapType.PegIn
    readonly property bool pegOut: swapType === Pegs.SwapType.PegOut
    readonly property bool known: assetId !== "" && Assets.ticker(assetId) !== ""
    visible: known
    spacing: 0

    Item {
        id: header
        width: side.width
        height: 20
        Row {
            id: titleBlock
            anchors.left: parent.left
            width: 122
            spacing: 8
            Label { text: side.title; color: "#86A2BE"; font.pixelSize: 15 }
            AmpFlag { visible: side.known && WalletScreens.isAmpAsset(side.assetId); height: 18 }
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            Label {
                objectName: "insufficientFunds"
                visible: side.showInsufficientFunds && !side.readOnly
                text: qsTr("Insufficient funds")
                color: Theme.error
                font.pixelSize: 14
            }
            Label {
                objectName: "conversion"
                visible: side.conversion !== ""
                text: "≈ " + side.conversion
                color: "#86A2BE"
                font.pixelSize: 14
            }
        }
        // A long error scrolls sideways through the room right of the title.
        Item {
            id: errorBox
            objectName: "networkError"
            visible: side.networkError !== "" && !side.readOnly
            x: titleBlock.width + 8
            width: header.width - x
            height: header.height
            clip: true
            Label {
                id: errorText
                objectName: "networkErrorText"
                anchors.verticalCenter: parent.verticalCenter
                readonly property bool fits: implicitWidth <= errorBox.width
                x: fits ? errorBox.width - implicitWidth : 0
                text: side.networkError
                color: Theme.error
                font.pixelSize: 14
                SequentialAnimation on x {
                    running: errorBox.visible && !errorText.fits
                    loops: Animation.Infinite
                    PauseAnimation { duration: 1000 }
                    NumberAnimation {
                        to: errorBox.width - errorText.implicitWidth
                        duration: Math.max(1, (errorText.implicitWidth - errorBox.width) * 25)
                    }
                    PauseAnimation { duration: 1000 }
                    NumberAnimation { to: 0; duration: 300 }
                }
            }
        }
    }
    TickerAmountTextField {
        id: amountRow
        width: side.width
        assetId: side.assetId
        availableAssets: side.availableAssets
        readOnly: side.readOnly
        dropdownReadOnly: side.dropdownReadOnly
        hintText: side.hintText
        showHintWhenUnfocused: side.showHintWhenUnfocused
        pegIn: side.pegIn
        showError: side.showInsufficientFunds || side.networkError !== ""
        onAssetSelected: (id) => side.assetSelected(id)
        onChooserRequested: side.chooserRequested()
        onEdited: (text) => side.amountEdited(text)
        onSubmitted: side.submitted()
    }
    Item { width: 1; height: 10 }
    Item {
        id: lower
        width: side.width
        height: Math.max(lowerLeft.height, buttons.height)
        Column {
            id: lowerLeft
            anchors.left: parent.left
            width: side.width - (buttons.width > 0 ? buttons.width + 8 : 0)
            ShareCopyScanTextFormField {
                id: address
                objectName: "addressField"
                // The inner field's name only where it shows (one side of a form).
                inputName: visible ? "pegOutAddress" : ""
                visible: !side.atomic && side.externalWallet && !side.showMaxButton && !side.showAddressLabel
                width: lowerLeft.width
                addressKind: "bitcoin"
                text: side.addressText
                errorText: side.addressErrorText
                pasteShown: Flavor.isDesktop
                scanShown: !Flavor.isDesktop
                onEdited: (text) => side.addressEdited(text)
                onEditingDone: side.addressEditingComplete()
                onPasteRequested: address.pasteClipboard()
                onScanRequested: side.scanRequested()
            }
            SwapSideAmountPegOutAddressLabel {
                visible: side.pegOut && side.externalWallet && side.showAddressLabel
                width: lowerLeft.width
                address: side.addressText
                onCloseRequested: side.addressLabelClosed()
            }
            Label {
                anchors.left: parent.left
                objectName: "balanceUnknown"
                visible: side.externalWallet && side.atomic
                text: qsTr("Balance: unknown")
                color: "#86A2BE"
                font.pixelSize: 14
            }
            Label {
                anchors.left: parent.left
                objectName: "balance"
                visible: !side.externalWallet && (side.atomic || side.pegOut)
                height: 24
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Balance: {}").replace("{}", side.balance)
                color: "#86A2BE"
                font.pixelSize: 14
            }
            SwapSideAmountExternPegInDescription {
                visible: side.externalWallet && side.pegIn
                width: lowerLeft.width
            }
            SwapSideAmountLocalPegInDescription {
                visible: !side.externalWallet && side.pegIn
                width: lowerLeft.width
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            spacing: 8
            SwapSideAmountSelectInputsButton {
                visible: side.showSelectInputs && !side.externalWallet
                count: side.selectedInputs
                onClicked: side.selectInputsPressed()
            }
            SwapSideAmountMaxButton {
                visible: side.showMaxButton && !side.externalWallet
                enabled: !side.readOnly
                onClicked: side.maxPressed()
            }
        }
    }
    // Built only on a peg-out's outside side: its first showing chooses the fee rate.
    Loader {
        objectName: "feeSuggestionsLoader"
        width: side.width
        active: side.pegOut && side.externalWallet
        visible: active
        source: Qt.resolvedUrl("../market/SwapSideAmountFeeSuggestionsDropdown.qml")
    }
}
