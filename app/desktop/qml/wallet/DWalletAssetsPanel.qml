// The assets panel of the home page: the total in the default currency and in L-BTC,
// then one row per listed asset; a click opens the asset's information.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DBackgroundPanel {
    id: panel
    objectName: "DWalletAssetsPanel"
    readonly property string currency: Balances.defaultCurrencyTicker

    Column {
        id: header
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 8
        height: 42
        Row {
            anchors.right: parent.right
            spacing: 8
            Label { text: qsTr("Total Value"); color: Theme.accent; font.pixelSize: 14 }
            Label {
                objectName: "totalFiat"
                text: Balances.totalDefaultCurrency + " " + panel.currency
                color: "white"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }
        Label {
            objectName: "totalLbtc"
            anchors.right: parent.right
            text: Balances.totalLbtc + " L-BTC"
            color: "white"
            font.pixelSize: 14
        }
    }

    ListView {
        id: list
        objectName: "assetsList"
        anchors.top: parent.top
        anchors.topMargin: 58 + 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        clip: true
        model: Balances.visibleAssetIds
        boundsBehavior: Flickable.StopAtBounds
        delegate: DButton {
            id: tile
            required property string modelData
            readonly property assetInfo info: { Balances.balancesRevision; Balances.pricesRevision; return WalletScreens.assetInfo(modelData) }
            objectName: "assetTile:" + info.ticker
            width: ListView.view.width
            height: 54
            style: Theme.buttonWithoutBorderStyle
            onClicked: DesktopDialog.showAssetInfoDialog(tile.modelData)

            AssetIcon {
                id: icon
                objectName: "assetTileIcon"
                // Anchored, so that a right-to-left layout mirrors it.
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                assetId: tile.modelData
                width: 24
                height: 24
                sourceSize.width: 24; sourceSize.height: 24
            }
            Column {
                anchors.left: icon.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                Label { anchors.left: parent.left; objectName: "assetTileTicker"; text: tile.info.ticker; color: "white"; font.pixelSize: 15; font.weight: Font.Medium }
                Label { anchors.left: parent.left; text: tile.info.name; color: "#709EB9"; font.pixelSize: 12 }
            }
            AmpFlag {
                visible: tile.info.amp === true
                anchors.right: amounts.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                id: amounts
                width: 200
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                Label {
                    anchors.right: parent.right
                    text: tile.info.fiat + " " + panel.currency
                    color: "#709EB9"
                    font.pixelSize: 13
                }
                Label {
                    objectName: "assetBalance"
                    anchors.right: parent.right
                    text: tile.info.balance
                    color: "white"
                    font.pixelSize: 15
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outline }
        }
    }
}
