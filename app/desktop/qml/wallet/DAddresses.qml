// The addresses page: the wallet's addresses of both accounts (regular first), one row
// each with its kind, chain, index, address and outputs; the filters below; a click
// shows the address's details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Core
import Corvanta.Desktop

Item {
    id: page
    objectName: "DAddresses"
    readonly property list<int> flexes: [60, 80, 45, 500, 60, 110]
    property addressDetails details

    Component.onCompleted: Wallet.addressesViewOpened()
    Component.onDestruction: Wallet.addressesViewClosed()

    Item {
        id: listArea
        x: 16
        y: 23
        width: page.width - 32
        height: page.height - 23 - 16 - filters.height
        ProgressCircle {
            objectName: "addressesLoading"
            anchors.centerIn: parent
            visible: Payments.addressesState === Payments.LoadState.Loading && list.count === 0
        }
        Label {
            anchors.centerIn: parent
            visible: Payments.addressesState === Payments.LoadState.Error && list.count === 0
            text: qsTr("Error loading addresses")
            color: "white"
            font.pixelSize: 14
        }
        DFlexesRow {
            id: header
            x: 16
            width: parent.width - 32
            height: 24
            flexes: page.flexes
            Repeater {
                model: [qsTr("Wallet"), qsTr("Type"), qsTr("Index"), qsTr("Address"), qsTr("Asset"), qsTr("Amount")]
                Label { required property string modelData; text: modelData; color: "#86A2BE"; font.pixelSize: 12 }
            }
        }
        Rectangle { anchors.top: header.bottom; anchors.topMargin: 11; width: parent.width; height: 1; color: Theme.outline }
        ListView {
            id: list
            // Back where the page was left (the position outlives the page).
            property bool restored: false
            onCountChanged: restore()
            Component.onCompleted: restore()
            function restore() {
                if (restored || count === 0)
                    return
                restored = true
                // After the list has laid itself out (it starts at the top).
                restoreLater.start()
            }
            Component.onDestruction: if (restored) WalletScreens.keepScroll("addresses", contentY)
            Timer {
                id: restoreLater
                interval: 0
                // Rows are 42 high: the content is known before the rows are made.
                onTriggered: list.contentY = Math.min(WalletScreens.scrollOf("addresses"), Math.max(0, list.count * 42 - list.height))
            }
            objectName: "addressesList"
            anchors.top: header.bottom
            anchors.topMargin: 12
            width: parent.width
            anchors.bottom: parent.bottom
            clip: true
            model: Payments.addresses
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: DButton {
                id: row
                required property var account
                required property string address
                required property var isInternal
                required property var utxoCount
                required property var multiple
                required property string assetId
                required property string amount
                objectName: "addressRow"
                width: ListView.view.width
                height: 42
                style: Theme.addressDetailsItemButtonStyle
                onClicked: {
                    page.details = WalletScreens.addressDetails(row.address)
                    detailsDialog.open()
                }
                DFlexesRow {
                    x: 16
                    width: parent.width - 32
                    height: parent.height
                    flexes: page.flexes
                    Label { text: row.account === Assets.Account.Reg ? qsTr("Regular") : "AMP"; color: "white"; font.pixelSize: 14 }
                    Label { text: row.isInternal ? qsTr("Internal") : qsTr("External"); color: "white"; font.pixelSize: 14 }
                    Label { text: WalletScreens.addressIndex(row.address); color: "white"; font.pixelSize: 14 }
                    MiddleEllipsisText { width: 420; fullText: row.address; color: "white"; font.pixelSize: 14 }
                    Item {
                        width: 60
                        height: 24
                        AssetIcon {
                            visible: row.utxoCount === 1
                            assetId: row.assetId
                            width: 24
                            height: 24
                            sourceSize.width: 24; sourceSize.height: 24
                        }
                        Label { visible: row.utxoCount > 1; text: qsTr("Multiple"); color: "white"; font.pixelSize: 14 }
                    }
                    Label { text: row.utxoCount === 1 ? row.amount : ""; color: "white"; font.pixelSize: 14 }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outline }
            }
        }
    }

    // The filters: wallet kind, chain, balance. Closing a menu without a pick resets it.
    Rectangle {
        id: filters
        objectName: "DAddressesBottomPanel"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: page.width - 32
        height: 102
        radius: 8
        color: Theme.panel
        Label { anchors.left: parent.left; anchors.leftMargin: 16; y: 12; text: qsTr("Filters"); color: "white"; font.pixelSize: 15; font.weight: Font.Medium }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 8
            DAddressFilterMenu {
                objectName: "walletFilter"
                label: qsTr("Wallet")
                entries: [qsTr("All"), qsTr("Regular"), qsTr("AMP")]
                current: Payments.walletFilter
                dismissedValue: Payments.WalletFilter.All
                onChosen: (value) => Payments.walletFilter = value
            }
            Item { width: 8; height: 1 }
            DAddressFilterMenu {
                objectName: "typeFilter"
                label: qsTr("Address")
                entries: [qsTr("All"), qsTr("Internal"), qsTr("External")]
                current: Payments.typeFilter
                dismissedValue: Payments.TypeFilter.All
                onChosen: (value) => Payments.typeFilter = value
            }
            Item { width: 8; height: 1 }
            DAddressFilterMenu {
                objectName: "balanceFilter"
                label: qsTr("Balance")
                entries: [qsTr("Show all"), qsTr("Hide empty")]
                current: Payments.balanceFilter
                dismissedValue: Payments.BalanceFilter.ShowAll
                onChosen: (value) => Payments.balanceFilter = value
            }
        }
    }

    Popup {
        id: detailsDialog
        objectName: "DAddressesDetails"
        parent: Overlay.overlay
        modal: true
        // Escape (the dismiss action) closes it, as do the close button and a click beside it.
        focus: true
        x: (parent.width - width) / 2
        y: 80
        width: Math.min(984, parent.width - 40)
        height: Math.min(600, parent.height - 100)
        padding: 30
        background: Rectangle { color: Theme.dialogBackground; radius: 8 }
        readonly property addressDetails item: page.details
        Column {
            anchors.fill: parent
            spacing: 12
            Item {
                width: parent.width
                height: 28
                Label { anchors.left: parent.left; text: qsTr("Address details"); color: "white"; font.pixelSize: 18; font.bold: true }
                DIconButton { anchors.right: parent.right; icon: "close"; Accessible.name: qsTr("Close"); onClicked: detailsDialog.close() }
            }
            Row {
                anchors.left: parent.left
                spacing: 8
                Label { text: qsTr("Address:"); color: Theme.accent; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                TextEdit { objectName: "detailsAddress"; readOnly: true; selectByMouse: true; text: detailsDialog.item.address ?? ""; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, detailsDialog.width - 360); wrapMode: TextEdit.WrapAnywhere }
                CopyIconButton { visible: (detailsDialog.item.address ?? "") !== ""; text: detailsDialog.item.address ?? ""; anchors.verticalCenter: parent.verticalCenter }
                DIconButton {
                    visible: (detailsDialog.item.address ?? "") !== ""
                    icon: "share3"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Explorer")
                    onClicked: Services.openUrl(Explorer.addressUrl(detailsDialog.item.address, WalletScreens.isTestnet()))
                }
                Label { text: qsTr("#Tx:") + " " + (detailsDialog.item.utxoCount ?? 0); color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                anchors.left: parent.left
                spacing: 8
                Label { text: qsTr("Unblinded address:"); color: Theme.accent; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                TextEdit { readOnly: true; selectByMouse: true; text: detailsDialog.item.unconfidentialAddress ?? ""; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                CopyIconButton { visible: (detailsDialog.item.address ?? "") !== ""; text: detailsDialog.item.unconfidentialAddress ?? ""; anchors.verticalCenter: parent.verticalCenter }
                DIconButton {
                    visible: (detailsDialog.item.address ?? "") !== ""
                    icon: "share2"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Explorer")
                    onClicked: Services.openUrl(Explorer.addressUrl(detailsDialog.item.unconfidentialAddress, WalletScreens.isTestnet()))
                }
            }
            // The assets of the address: one row per output, so an asset held in several
            // outputs shows once for each.
            DFlexesRow {
                width: parent.width
                height: 20
                flexes: [100, 830, 80]
                Repeater {
                    model: [qsTr("Asset"), qsTr("Asset ID"), qsTr("Details")]
                    Label { required property string modelData; text: modelData; color: "#86A2BE"; font.pixelSize: 12 }
                }
            }
            Rectangle {
                width: parent.width
                height: 127
                radius: 8
                color: "#0F3A57"
                ListView {
                    objectName: "detailsAssets"
                    anchors.fill: parent
                    clip: true
                    model: detailsDialog.item.utxos ?? []
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: DFlexesRow {
                        id: assetRow
                        required property utxosItem modelData
                        width: ListView.view.width - 14
                        height: 42
                        flexes: [100, 830, 80]
                        Row {
                            spacing: 8
                            AssetIcon { assetId: assetRow.modelData.assetId; width: 24; height: 24; sourceSize.width: 24; sourceSize.height: 24 }
                            Label { text: assetRow.modelData.ticker; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                        }
                        TextEdit { width: 560; readOnly: true; selectByMouse: true; text: assetRow.modelData.assetId; color: "white"; font.pixelSize: 13; wrapMode: TextEdit.WrapAnywhere }
                        DIconButton {
                            icon: "link2"
                            Accessible.name: qsTr("Asset in the explorer")
                            onClicked: Services.openUrl(Explorer.assetUrl(assetRow.modelData.assetId, WalletScreens.isTestnet()))
                        }
                    }
                }
            }
            DFlexesRow {
                width: parent.width
                height: 20
                flexes: [560, 90, 106, 84, 55, 65]
                Repeater {
                    model: [qsTr("Tx"), qsTr("Asset"), qsTr("Amount"), qsTr("Type"), qsTr("Blinded"), qsTr("Unblinded")]
                    Label { required property string modelData; text: modelData; color: "#86A2BE"; font.pixelSize: 12 }
                }
                }
            Rectangle {
                width: parent.width
                height: 127
                radius: 8
                color: "#0F3A57"
                ListView {
                    objectName: "detailsOutputs"
                    anchors.fill: parent
                    clip: true
                    model: detailsDialog.item.utxos ?? []
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: DFlexesRow {
                        id: utxo
                        required property utxosItem modelData
                        width: ListView.view.width - 14
                        height: 42
                        flexes: [560, 90, 106, 84, 55, 65]
                        TextEdit { width: 460; readOnly: true; selectByMouse: true; text: utxo.modelData.txid; color: "white"; font.pixelSize: 13; wrapMode: TextEdit.WrapAnywhere }
                        Row {
                            spacing: 6
                            AssetIcon { assetId: utxo.modelData.assetId; width: 24; height: 24; sourceSize.width: 24; sourceSize.height: 24 }
                            Label { text: utxo.modelData.ticker; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
                        }
                        TextEdit { readOnly: true; selectByMouse: true; text: utxo.modelData.amount; color: "white"; font.pixelSize: 14 }
                        Label { text: utxo.modelData.isInternal ? qsTr("Internal") : qsTr("External"); color: "white"; font.pixelSize: 14 }
                        DIconButton { icon: "share3"; Accessible.name: qsTr("Blinded"); onClicked: Explorer.openTxidUrl(utxo.modelData.txid, true, false) }
                        DIconButton { icon: "share2"; Accessible.name: qsTr("Unblinded"); onClicked: Explorer.openTxidUrl(utxo.modelData.txid, true, true) }
                    }
                }
            }
        }
    }
}
