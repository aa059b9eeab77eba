// "Select currency": a page over the current one listing the assets offered (those the
// selected inputs carry, when inputs are selected) in the Assets tab's rows (name,
// balance, ticker, value in the default currency); a disabled one is shown greyed and
// cannot be chosen. A choice closes the page and then reports the asset; the back arrow
// and the system back only close it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop
import Corvanta.Mobile

Popup {
    id: picker
    objectName: "paymentSelectAsset"
    // Over the page that opens it, as a page of its own: the network's banner above the
    // pages stays in view, undimmed.
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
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

    // The Assets tab's row for each asset, inset 16 at both sides.
    Item {
        objectName: "paymentSelectAssetTabBar"
        visible: picker.rows.length > 0
        y: bar.height + 24
        width: parent.width
        height: parent.height - y

        ListView {
            id: list
            objectName: "paymentAssetList"
            anchors.fill: parent
            model: picker.rows
            spacing: 8
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            delegate: AssetItem {
                id: row
                required property string modelData
                objectName: "assetChoice:" + Assets.ticker(modelData)
                x: 16
                width: ListView.view.width - 32
                assetId: modelData
                disabled: picker.disabledAssets.indexOf(modelData) >= 0
                onTapped: (assetId) => {
                    picker.close()
                    picker.selected(assetId)
                }
            }
        }
    }
}
