// The Assets tab: the wallet's assets with their balances and their value in the
// default currency, and the total; a spinner until the first synchronisation ends.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

Item {
    id: tab
    objectName: "accounts"

    Column {
        id: header
        x: 16
        y: 24
        width: parent.width - 32
        spacing: 4
        Label {
            anchors.left: parent.left
            text: qsTr("Total Value")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        Label {
            anchors.left: parent.left
            objectName: "assetsTotalLbtc"
            text: Balances.totalLbtc + " L-BTC"
            color: "white"
            font.pixelSize: 28
        }
        Label {
            anchors.left: parent.left
            objectName: "assetsTotal"
            visible: Balances.totalDefaultCurrency !== ""
            text: Balances.defaultCurrencyTicker + " " + Balances.totalDefaultCurrency
            color: Theme.secondaryText
            font.pixelSize: 16
        }
    }
    // The wallet's history.
    Rectangle {
        id: transactionsButton
        objectName: "walletTransactions"
        signal clicked()
        onClicked: PageStatus.open(PageStatus.Status.Transactions)
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 24
        width: 32
        height: 32
        radius: 8
        color: Theme.panel
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Transactions")
        Accessible.onPressAction: transactionsButton.clicked()
        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: "qrc:/assets/transactions.svg"
        }
        TapHandler { onTapped: transactionsButton.clicked() }
    }

    ListView {
        id: list
        objectName: "assetList"
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: Balances.visibleAssetIds
        spacing: 8
        delegate: AssetItem {
            required property string modelData
            objectName: "assetRow_" + modelData
            x: 16
            width: list.width - 32
            assetId: modelData
            onTapped: (assetId) => {
                UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
                Assets.selectAsset(assetId)
            }
        }
    }
    // Until the wallet's first synchronisation has finished.
    BusyIndicator {
        objectName: "assetsSyncing"
        anchors.centerIn: list
        width: 40
        height: 40
        visible: !ClientState.syncComplete
        running: visible
        palette.dark: "white"
    }
}
