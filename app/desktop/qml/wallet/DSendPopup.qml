// The send pop-up: the create page (address, amount, listed outputs, fee choices) until
// the library has created the transaction, then the review page (its addressees and
// figures; BACK, EXPORT TX, BROADCAST). While it is open the local endpoint refuses new
// payment requests.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: popup
    objectName: "DSendPopup"
    signal closed(var result)
    /// Room its panel leaves free above and below (the route gives it).
    property real clearance: 0
    readonly property bool reviewing: Payments.createTxState === Payments.CreateTxState.Created

    Component.onCompleted: Endpoint.sendPopupOpened()
    Component.onDestruction: Endpoint.sendPopupClosed()

    // A refused creation: the library's text in the common error dialog.
    Connections {
        target: Payments
        function onCreateTxStateChanged() {
            if (Payments.createTxState === Payments.CreateTxState.Error && Payments.createTxError !== "")
                errorDialog.show(Payments.createTxError)
        }
    }
    // The close button: nothing of this send stays for the next one.
    function closeAndForget() {
        Endpoint.clearCreateTransaction()
        WalletScreens.startSend()
        popup.closed(undefined)
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        sourceComponent: popup.reviewing ? reviewPage : createPage
    }
    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true
        function onCloseRequested() { popup.closeAndForget() }
    }
    Binding {
        target: pageLoader.item
        property: "clearance"
        value: popup.clearance
        when: pageLoader.item !== null
    }

    ErrorDialog {
        id: errorDialog
        anchors.fill: parent
        function show(text) { message = text; open() }
    }

    Component {
        id: createPage
        DPopupWithClose {
            id: page
            objectName: "sendCreatePage"
            panelWidth: 580

            readonly property parsedAddress parsed: WalletScreens.parseAddress(Payments.sendAddress)
            readonly property bool creating: Payments.createTxState === Payments.CreateTxState.Creating
            readonly property var offeredAssets: WalletScreens.sendAssets
            readonly property string balanceText: WalletScreens.sendBalance
            readonly property bool insufficient: WalletScreens.sendInsufficient
            readonly property bool validData: WalletScreens.sendTypedValid
            readonly property bool hasOutputs: WalletScreens.listedOutputs.length > 0
            readonly property bool typedSomething: addressField.text !== "" || amountSide.amountRow.field.text !== ""
            property string insertError: ""
            /// The address is written out (the field was left, or REVIEW pressed): a text
            /// that is no address is marked as such from then on.
            property bool addressFinished: false
            // (A text made in C++: read again after a language switch.)
            readonly property string addressError: {
                void AppShell.locale
                return WalletScreens.addressFieldError(Payments.sendAddress, page.addressFinished)
            }

            // A payment request: its bare address, its amount and its asset (after the
            // change that parsed it, so no holder changes while the page reads them).
            property parsedAddress parsedToApply
            onParsedChanged: {
                parsedToApply = parsed
                applyTimer.restart()
            }
            Timer {
                id: applyTimer
                interval: 0
                onTriggered: page.applyParsed(page.parsedToApply)
            }
            function applyParsed(result) {
                if (!result.ok) {
                    if (Payments.sendAddress !== "")
                        console.debug("Invalid address")
                    return
                }
                if (result.amount !== "") {
                    if (page.offeredAssets.indexOf(result.assetId) >= 0)
                        Payments.chooseSendAsset(result.assetId)
                    amountSide.amountRow.field.text = result.amount
                    Payments.sendAmount = result.amount
                }
                if (result.address !== Payments.sendAddress)
                    addressField.text = result.address
                page.addressFinished = false
                amountSide.amountRow.field.forceActiveFocus()
            }

            Component.onCompleted: {
                addressField.text = Payments.sendAddress
                amountSide.amountRow.field.text = Payments.sendAmount
                takeEndpointRequest()
                addressField.input.forceActiveFocus()
            }
            // A local program's payment: taken once, by the page that opens for it (the
            // endpoint refuses new requests while a send pop-up is open).
            function takeEndpointRequest() {
                if (!Endpoint.hasCreateTransaction)
                    return
                Payments.chooseSendAsset(Endpoint.createTransactionAssetId)
                addressField.text = Endpoint.createTransactionAddress
                amountSide.amountRow.field.text = Endpoint.createTransactionAmount
                Payments.sendAmount = Endpoint.createTransactionAmount.replace(/ /g, "")
                Endpoint.clearCreateTransaction()
            }
            Connections {
                target: Payments
                function onOutputsChanged() {
                    const error = Payments.outputsError
                    if (error !== "")
                        page.insertError = error
                }
            }

            // Lists the typed output when valid; otherwise says why and lists nothing.
            function insertTyped() {
                const error = WalletScreens.insertTypedOutput(Payments.sendAddress, Payments.sendAmount, Payments.sendAssetId)
                page.addressFinished = true
                // The address field says its own fault once; the line below says the rest.
                page.insertError = error === page.addressError ? "" : error
                if (error !== "")
                    return false
                addressField.text = ""
                page.addressFinished = false
                amountSide.amountRow.field.text = ""
                Payments.sendAmount = ""
                return true
            }
            function reviewPressed() {
                if (page.creating)
                    return
                page.addressFinished = true
                if (page.typedSomething || !page.hasOutputs) {
                    if (!insertTyped())
                        return
                }
                const message = WalletScreens.review()
                if (message !== "")
                    page.insertError = message
            }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 40
                width: 500
                topPadding: 40
                bottomPadding: 16
                spacing: 14
                Label { anchors.left: parent.left; text: qsTr("Create transaction"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
                Label { anchors.left: parent.left; text: qsTr("Address"); color: "#86A2BE"; font.pixelSize: 15 }
                // The address: a white field with a paste button and a line for its error
                // under it, or, once the text reads as an address, a box showing the bare
                // address with a clear button.
                Item {
                    objectName: "DAddrTextField"
                    width: parent.width
                    height: 98
                    readonly property bool showsAddress: page.parsed.ok && page.parsed.address !== ""
                    DPasteTextField {
                        id: addressField
                        objectName: "addressField"
                        visible: !parent.showsAddress
                        width: parent.width
                        hintText: qsTr("Address")
                        errorText: page.addressError
                        onPasteRequested: Services.handlePasteSingleLine(addressField.input)
                        onTextChanged: {
                            const trimmed = text.trim()
                            if (trimmed !== text) {
                                text = trimmed
                                return
                            }
                            if (Payments.sendAddress !== text)
                                Payments.sendAddress = text
                        }
                        Connections {
                            target: addressField.input
                            // Typing again: the text is being written, not yet wrong.
                            function onTextEdited() { page.addressFinished = false }
                            // Left with a text that is no address: now it is wrong.
                            function onActiveFocusChanged() {
                                if (!addressField.input.activeFocus && addressField.text !== "")
                                    page.addressFinished = true
                            }
                        }
                    }
                    DTextIconContainer {
                        objectName: "parsedAddress"
                        visible: parent.showsAddress
                        width: parent.width
                        height: 98
                        text: page.parsed.address ?? ""
                        textItem.objectName: "parsedAddressText"
                        closeItem.objectName: "clearAddress"
                        onCloseRequested: {
                            addressField.text = ""
                            Payments.sendAddress = ""
                            page.addressFinished = false
                            addressField.input.forceActiveFocus()
                        }
                    }
                }
                SwapSideAmount {
                    id: amountSide
                    width: parent.width
                    title: qsTr("Send")
                    assetId: Payments.sendAssetId
                    availableAssets: page.offeredAssets
                    balance: page.balanceText
                    showInsufficientFunds: page.insufficient
                    conversion: WalletScreens.sendConversion
                    selectedInputs: Payments.selectedInputCount
                    onAssetSelected: (id) => {
                        if (id !== Payments.sendAssetId) {
                            Payments.chooseSendAsset(id)
                            amountRow.field.text = ""
                            Payments.sendAmount = ""
                        }
                        amountRow.field.forceActiveFocus()
                    }
                    onAmountEdited: (text) => Payments.sendAmount = text.replace(/ /g, "")
                    onMaxPressed: {
                        amountRow.field.text = page.balanceText
                        Payments.sendAmount = page.balanceText
                    }
                    onSelectInputsPressed: DesktopDialog.showSelectInputs()
                    onSubmitted: page.reviewPressed()
                }
                // The outputs listed so far (186 high, so the page keeps its height).
                Item {
                    objectName: "DSendPopupOutputs"
                    width: parent.width
                    height: 186
                    Label {
                        id: outputsTitle
                        visible: page.hasOutputs
                        text: qsTr("Outputs list")
                        color: "#86A2BE"
                        font.pixelSize: 13
                    }
                    ListView {
                        id: outputs
                        objectName: "outputsList"
                        anchors.top: outputsTitle.bottom
                        anchors.topMargin: 6
                        width: parent.width
                        height: Math.min(132, count * 44)
                        clip: true
                        model: WalletScreens.listedOutputs
                        ScrollBar.vertical: ScrollBar { policy: outputs.count > 3 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                        delegate: DSendPopupAddressAmountItem {
                            required property receiverRow modelData
                            required property int index
                            width: ListView.view.width - 12
                            address: modelData.address
                            amount: modelData.amount
                            assetId: modelData.assetId
                            ticker: modelData.ticker
                            amp: modelData.amp
                            rowIndex: index
                            showRadio: ListView.view.count > 1
                            removable: true
                            onRemoveRequested: Payments.removeOutput(index)
                        }
                    }
                }
                // Fee: deducted from an output or not, and in which asset (payjoin).
                DSendPopupDeductFee {
                    visible: Payments.outputsCount >= 1
                    width: parent.width
                }
                Label {
                    objectName: "insertError"
                    visible: page.insertError !== ""
                    width: parent.width
                    text: page.insertError
                    color: Theme.error
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
            }

            footerItem: Item {
                    implicitHeight: 84
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        DCustomButton {
                            objectName: "addMoreOutputs"
                            width: 245
                            height: 44
                            text: qsTr("Add more outputs").toUpperCase()
                            enabled: !page.creating && page.validData
                            onClicked: if (page.insertTyped()) addressField.input.forceActiveFocus()
                        }
                        DCustomButton {
                            objectName: "reviewButton"
                            width: 245
                            height: 44
                            filled: true
                            text: qsTr("Review").toUpperCase()
                            enabled: WalletScreens.reviewEnabled
                            onClicked: page.reviewPressed()
                        }
                    }
                }
        }
    }

    Component {
        id: reviewPage
        DPopupWithClose {
            id: review
            objectName: "sendReviewPage"
            panelWidth: 580
            panelHeight: 675
            readonly property createdTxTexts created: Payments.createdTx
            readonly property bool idle: !WalletScreens.broadcasting && Payments.sendTxState === Payments.SendTxState.Empty
            // BROADCAST takes the keyboard focus when the page shows (once it is in the
            // window): Enter broadcasts what the user is looking at.
            Timer { interval: 0; running: true; onTriggered: broadcastButton.forceActiveFocus() }

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 40
                width: 500
                topPadding: 40
                spacing: 12
                Label { anchors.left: parent.left; text: qsTr("Confirm transaction"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
                Item {
                    width: parent.width
                    height: 20
                    Label { anchors.left: parent.left; text: qsTr("Address"); color: Theme.accent; font.pixelSize: 14 }
                    Label { anchors.right: parent.right; text: qsTr("Amount"); color: Theme.accent; font.pixelSize: 14 }
                }
                Rectangle {
                    objectName: "DSendPopupReviewOutputs"
                    visible: recipients.count > 0
                    width: parent.width
                    height: Math.max(52, Math.min(208, recipients.contentHeight))
                    radius: 8
                    color: "#0F3A57"
                    ListView {
                        id: recipients
                        objectName: "reviewRecipients"
                        anchors.fill: parent
                        clip: true
                        model: WalletScreens.reviewAddressees
                        delegate: RowTxReceiver { width: ListView.view.width }
                    }
                }
            }

            footerItem: Rectangle {
                    implicitHeight: details.implicitHeight + 96
                    color: "#0B2E45"
                    Column {
                        id: details
                        anchors.left: parent.left
                        anchors.leftMargin: 40
                        y: 20
                        width: 500
                        spacing: 2
                        RowTxDetail { width: 500; label: qsTr("Fee per byte"); value: review.created.feePerByte }
                        RowTxDetail { width: 500; label: qsTr("Transaction size"); value: review.created.txSize }
                        RowTxDetail { width: 500; label: qsTr("Discount vsize"); value: WalletScreens.discountVsize }
                        RowTxDetail { objectName: "networkFeeRow"; width: 500; label: qsTr("Network Fee"); value: review.created.networkFee }
                        RowTxDetail { width: 500; visible: review.created.hasServerFee; label: qsTr("Server fee"); value: review.created.serverFee }
                        RowTxDetail { width: 500; label: qsTr("Number of inputs"); value: review.created.inputCount }
                        RowTxDetail { width: 500; label: qsTr("Number of outputs"); value: review.created.outputCount }
                    }
                    Row {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 20
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        DCustomButton {
                            objectName: "backButton"
                            width: 160
                            height: 44
                            text: qsTr("BACK")
                            enabled: review.idle
                            onClicked: Payments.resetCreateTx()
                        }
                        DCustomButton {
                            objectName: "exportTxButton"
                            width: 160
                            height: 44
                            text: qsTr("EXPORT TX")
                            enabled: review.idle
                            onClicked: DesktopDialog.openViewTx((result) => {
                                if (result !== DesktopDialog.DialogReturnValue.Accepted)
                                    return
                                // Exported: the pop-up closes and keeps the send as it is;
                                // every opening of a send starts afresh.
                                DesktopDialog.openExportTxSuccess(() => popup.closed(undefined))
                            })
                        }
                        DCustomButton {
                            id: broadcastButton
                            objectName: "broadcastButton"
                            width: 160
                            height: 44
                            filled: true
                            enabled: review.idle
                            onClicked: WalletScreens.broadcast()
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                Label { text: qsTr("BROADCAST"); color: broadcastButton.foreground; font: broadcastButton.look.font }
                                BusyIndicator {
                                    visible: !review.idle
                                    running: visible
                                    width: 18
                                    height: 18
                                }
                            }
                        }
                    }
                }
        }
    }
}
