// "Select currency": a page over the current one listing the assets offered (those the
// selected inputs carry, when inputs are selected), each with its balance and value in
// the default currency; a disabled one is shown greyed and cannot be chosen. A choice
// closes the page and then reports the asset; the back arrow and the system back only
// close it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Popup {
    id: picker
    objectName: "paymentSelectAsset"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: Theme.background }

    /// The asset ids offered and those shown but not selectable.
    property var availableAssets: []
    property var disabledAssets: []
    signal selected(string assetId)

    function show(available, disabled) {
        picker.availableAssets = available
        picker.disabledAssets = disabled
        picker.open()
    }

    readonly property var rows: {
        void Payments.selectedInputCount
        void Balances.balancesRevision
        return WalletScreens.pickerAssets(picker.availableAssets)
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Select currency")
        onBackRequested: picker.close()
    }

    Rectangle {
        objectName: "paymentSelectAssetTabBar"
        visible: picker.rows.length > 0
        x: 16
        y: bar.height + 24
        width: parent.width - 32
        height: Math.min(list.contentHeight, parent.height - y - 24)
        radius: 8
        color: Theme.panel
        clip: true

        ListView {
            id: list
            objectName: "paymentAssetList"
            anchors.fill: parent
            model: picker.rows
            boundsBehavior: Flickable.DragOverBounds
            delegate: Item {
                id: row
                required property string modelData
                required property int index
                readonly property bool disabled: picker.disabledAssets.indexOf(modelData) >= 0
                objectName: "assetChoice:" + asset.ticker
                width: ListView.view.width
                height: 64
                enabled: !disabled
                opacity: disabled ? 0.4 : 1
                Accessible.role: Accessible.Button
                Accessible.name: asset.ticker

                AssetAmount {
                    id: asset
                    assetId: row.modelData
                    amount: "0"
                }
                TapHandler {
                    onTapped: {
                        picker.close()
                        picker.selected(row.modelData)
                    }
                }
                Rectangle {
                    visible: row.index > 0
                    x: 16
                    width: parent.width - 32
                    height: 1
                    color: Theme.outline
                }
                Image {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceSize.width: 32
                    sourceSize.height: 32
                    source: asset.iconSource
                }
                Label {
                    x: 60
                    anchors.verticalCenter: parent.verticalCenter
                    text: asset.ticker
                    color: "white"
                    font.pixelSize: 16
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        objectName: "choiceBalance"
                        anchors.right: parent.right
                        text: {
                            void Balances.balancesRevision
                            return Balances.assetBalanceText(row.modelData)
                        }
                        color: "white"
                        font.pixelSize: 16
                    }
                    Label {
                        anchors.right: parent.right
                        text: {
                            void Balances.pricesRevision
                            void Balances.balancesRevision
                            return Balances.defaultCurrencyValueText(row.modelData)
                        }
                        color: Theme.secondaryText
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
