// Coin control: the wallet's outputs by address for one account; tick outputs, whole
// addresses or everything listed (up to 256); the count and the totals per asset.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DSelectInputsPopup"
    signal closed(var result)
    panelWidth: Math.min(1040, parent ? parent.width - 40 : 1040)
    // As high as its content, within the window.
    onCloseRequested: closed(undefined)
    property var collapsed: ({})
    readonly property list<int> addressFlexes: [865, 132, 132]
    readonly property list<int> totalsFlexes: [800, 130]

    Component.onCompleted: Wallet.addressesViewOpened()
    Component.onDestruction: Wallet.addressesViewClosed()

    Column {
        x: 30
        width: popup.panelWidth - 60
        topPadding: 30
        spacing: 8
        Label { anchors.left: parent.left; text: qsTr("Select inputs"); color: "white"; font.pixelSize: 22; font.weight: Font.Medium }
        Row {
            anchors.left: parent.left
            height: 48
            spacing: 12
            Label { text: qsTr("Wallet:"); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            DButton {
                id: walletButton
                objectName: "inputsWalletButton"
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                implicitWidth: walletChoice.implicitWidth + 6 + 16 + 24
                style: Theme.addressesButtonStyle
                onClicked: walletMenu.open()
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Label {
                        id: walletChoice
                        text: Payments.inputsAccount === Assets.Account.Amp ? "AMP" : qsTr("Regular")
                        color: "white"
                        font.pixelSize: 13
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AnimatedDropdownArrow {
                        objectName: "inputsWalletArrow"
                        target: walletMenu.visible ? 0 : 1
                        size: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                Menu {
                    id: walletMenu
                    y: walletButton.height
                    property bool picked: false
                    onAboutToShow: picked = false
                    onClosed: if (!picked) Payments.inputsAccount = Assets.Account.Reg
                    MenuItem { text: qsTr("Regular"); onTriggered: { walletMenu.picked = true; Payments.inputsAccount = Assets.Account.Reg } }
                    MenuItem { text: "AMP"; onTriggered: { walletMenu.picked = true; Payments.inputsAccount = Assets.Account.Amp } }
                }
            }
        }
        // The columns of the address rows: the check box and the address, then the
        // asset and the balance of their outputs.
        DFlexesRow {
            objectName: "DInputsListHeader"
            width: parent.width - 14
            height: 32
            flexes: popup.addressFlexes
            Row {
                x: 8
                height: 32
                spacing: 10
                CustomCheckBox {
                    objectName: "selectAllInputs"
                    visible: list.count > 0
                    anchors.verticalCenter: parent.verticalCenter
                    checked: { Payments.selectedInputCount; return WalletScreens.allListedSelected() }
                    onToggled: (value) => value ? WalletScreens.selectListedInputs() : Payments.removeAllInputs()
                }
                Label { text: qsTr("Address/Hash"); color: "#86A2BE"; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            }
            Label { objectName: "inputsAssetTitle"; height: 32; verticalAlignment: Text.AlignVCenter; text: qsTr("Asset"); color: "#86A2BE"; font.pixelSize: 13 }
            Label { objectName: "inputsBalanceTitle"; height: 32; verticalAlignment: Text.AlignVCenter; text: qsTr("Balance"); color: "#86A2BE"; font.pixelSize: 13 }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.outline }
        Item {
            width: parent.width
            height: Math.max(76, Math.min(307, list.contentHeight))
            ProgressCircle { objectName: "inputsLoading"; anchors.centerIn: parent; visible: WalletScreens.inputsLoading && list.count === 0 }
            Label {
                objectName: "inputsError"
                anchors.centerIn: parent
                visible: Payments.addressesState === Payments.LoadState.Error && list.count === 0
                text: qsTr("Error loading inputs")
                color: "white"
                font.pixelSize: 14
            }
            ListView {
                id: list
                objectName: "inputsList"
                anchors.fill: parent
                clip: true
                model: WalletScreens.inputAddresses
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Column {
                    id: addressRow
                    required property inputAddress modelData
                    readonly property bool expanded: popup.collapsed[modelData.hash] !== true
                    width: ListView.view.width - 14
                    Rectangle {
                        width: parent.width
                        height: 43
                        color: addressRow.expanded ? "#0F3A57" : "transparent"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                const next = Object.assign({}, popup.collapsed)
                                if (addressRow.expanded) next[addressRow.modelData.hash] = true
                                else delete next[addressRow.modelData.hash]
                                popup.collapsed = next
                            }
                        }
                        // The address's cells; its asset and balance cells stay empty.
                        DFlexesRow {
                            width: parent.width
                            height: parent.height
                            flexes: popup.addressFlexes
                            Row {
                                x: 8
                                height: 43
                                spacing: 10
                                CustomCheckBox {
                                    objectName: "addressCheck"
                                    anchors.verticalCenter: parent.verticalCenter
                                    checked: { Payments.selectedInputCount; return WalletScreens.addressSelected(addressRow.modelData.address) }
                                    onToggled: (value) => WalletScreens.setAddressSelected(addressRow.modelData.address, value)
                                }
                                MiddleEllipsisText { anchors.verticalCenter: parent.verticalCenter; width: 350; fullText: addressRow.modelData.address; color: "white"; font.pixelSize: 14 }
                            }
                        }
                        AnimatedDropdownArrow { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; target: addressRow.expanded ? 1 : 0 }
                    }
                    Repeater {
                        model: addressRow.expanded ? addressRow.modelData.utxos : []
                        Rectangle {
                            id: utxoRow
                            required property utxosItem modelData
                            objectName: "utxoRow"
                            anchors.left: parent.left
                            anchors.leftMargin: 39
                            width: addressRow.width - 39
                            height: 42
                            color: "#0F3A57"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: Payments.setInputSelected(utxoRow.modelData.txid, utxoRow.modelData.vout, !utxoRow.modelData.selected)
                            }
                            DFlexesRow {
                                anchors.fill: parent
                                flexes: [804, 156, 135]
                                Row {
                                    spacing: 10
                                    CustomCheckBox { checked: utxoRow.modelData.selected; enabled: false }
                                    MiddleEllipsisText { width: 420; fullText: utxoRow.modelData.txid; color: "white"; font.pixelSize: 14 }
                                }
                                Row {
                                    spacing: 6
                                    AssetIcon { assetId: utxoRow.modelData.assetId; width: 24; height: 24; sourceSize.width: 24; sourceSize.height: 24 }
                                    Label { text: utxoRow.modelData.ticker; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                                    AmpFlag { visible: utxoRow.modelData.amp; anchors.verticalCenter: parent.verticalCenter }
                                }
                                Label { text: utxoRow.modelData.amount; color: "white"; font.pixelSize: 14 }
                            }
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2B6F95" }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.outline }
                }
            }
        }
        // The selection's count and its totals per asset (254 high).
        Column {
            objectName: "DInputsDetails"
            width: parent.width
            height: 254
            spacing: 16
            Label { anchors.left: parent.left; height: 24; text: qsTr("Inputs details"); color: "white"; font.pixelSize: 15; font.weight: Font.Medium }
            Rectangle {
                width: parent.width
                height: 214
                radius: 8
                color: "#0F3A57"
                Column {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 8
                    Item {
                        width: parent.width
                        height: 20
                        Label { anchors.left: parent.left; text: qsTr("Transaction inputs:"); color: "white"; font.pixelSize: 14 }
                        Label {
                            objectName: "inputsCount"
                            anchors.right: parent.right
                            text: Payments.selectedInputCount + " / " + Payments.maxSelectedInputs
                            color: "white"
                            font.pixelSize: 14
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: "#2B6F95" }
                    Label { anchors.left: parent.left; text: qsTr("Total amounts:"); color: "#86A2BE"; font.pixelSize: 13 }
                    // DInputsTotalAmountList: the titles, a divider, one row per asset.
                    Column {
                        objectName: "DInputsTotalAmountList"
                        width: parent.width
                        height: 130
                        DFlexesRow {
                            width: parent.width - 14
                            height: 24
                            flexes: popup.totalsFlexes
                            Label { objectName: "totalsAssetTitle"; text: qsTr("Asset"); color: "#86A2BE"; font.pixelSize: 13 }
                            Label { objectName: "totalsBalanceTitle"; text: qsTr("Balance"); color: "#86A2BE"; font.pixelSize: 13 }
                        }
                        Rectangle { width: parent.width; height: 1; color: "#2B6F95" }
                        ListView {
                            id: totals
                            objectName: "inputsTotals"
                            width: parent.width
                            height: 130 - 25
                            clip: true
                            model: Payments.selectionTotals
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                            delegate: Item {
                                id: totalRow
                                required property assetAmountText modelData
                                objectName: "totalRow"
                                width: ListView.view.width - 14
                                height: 36
                                DFlexesRow {
                                    width: parent.width
                                    height: 36
                                    flexes: popup.totalsFlexes
                                    Row {
                                        height: 36
                                        spacing: 6
                                        AssetIcon { anchors.verticalCenter: parent.verticalCenter; assetId: totalRow.modelData.assetId; width: 24; height: 24; sourceSize.width: 24; sourceSize.height: 24 }
                                        Label { anchors.verticalCenter: parent.verticalCenter; text: totalRow.modelData.ticker; color: "white"; font.pixelSize: 14 }
                                    }
                                    Label { objectName: "totalAmount"; height: 36; verticalAlignment: Text.AlignVCenter; text: totalRow.modelData.amount; color: "white"; font.pixelSize: 14 }
                                }
                                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2B6F95" }
                            }
                        }
                    }
                }
            }
        }
    }
    footerItem: Item {
            implicitHeight: 84
            Label {
                anchors.left: parent.left
                anchors.leftMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Network fees will be visible on the transaction review screen.")
                color: "#86A2BE"
                font.pixelSize: 13
            }
            DCustomButton {
                objectName: "inputsContinue"
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 245
                height: 44
                filled: true
                text: qsTr("CONTINUE")
                onClicked: popup.closed(undefined)
            }
        }
}
