// The Assets tab: the wallet's assets with their balances and their value in the
// default currency, and the total.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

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
            text: qsTr("Total Value")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        Label {
            objectName: "assetsTotalLbtc"
            text: Balances.totalLbtc + " L-BTC"
            color: "white"
            font.pixelSize: 28
        }
        Label {
            objectName: "assetsTotal"
            visible: Balances.totalDefaultCurrency !== ""
            text: Balances.defaultCurrencyTicker + " " + Balances.totalDefaultCurrency
            color: Theme.secondaryText
            font.pixelSize: 16
        }
    }
    // The wallet's history.
    Rectangle {
        objectName: "walletTransactions"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 24
        width: 32
        height: 32
        radius: 8
        color: Theme.panel
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Transactions")
        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: "qrc:/assets/transactions.svg"
        }
        TapHandler { onTapped: PageStatus.open(PageStatus.Status.Transactions) }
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
        delegate: Item {
            id: row
            required property string modelData
            objectName: "assetRow_" + modelData
            width: list.width
            height: 64
            Accessible.role: Accessible.Button
            Accessible.name: asset.ticker
            TapHandler {
                onTapped: {
                    UiStateArgs.show(1, UiStateArgs.NavigationItem.AssetDetails)
                    Assets.selectAsset(row.modelData)
                }
            }
            AssetAmount {
                id: asset
                assetId: row.modelData
                amount: "0"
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
                    objectName: "assetBalance"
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
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.outline
            }
        }
    }
}
