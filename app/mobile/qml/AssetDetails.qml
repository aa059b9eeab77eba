// One asset of the Assets tab: its icon, balance and value, the ways to receive, swap and
// send it, and the sliding "Asset info" panel. The header shrinks as the panel opens.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "assetDetails"
    readonly property string assetId: Assets.selectedAssetId
    property int revision: 0
    readonly property assetInfo info: {
        void revision
        void Balances.balancesRevision
        void Balances.pricesRevision
        return WalletScreens.assetInfo(assetId)
    }
    // The panel's position: 0 collapsed, 1 open; the header follows 1 - position.
    property real position: 0
    readonly property real headerFraction: 1 - position
    function lerp(a, b) { return (b - a) * headerFraction + a }

    Behavior on position { id: snap; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    function askDetails() {
        if (assetId !== "")
            Markets.requestAssetDetails(assetId)
    }
    onAssetIdChanged: askDetails()
    Component.onCompleted: askDetails()
    Connections {
        target: Markets
        function onAssetDetailsChanged(id) { if (id === page.assetId) page.revision++ }
    }
    Connections {
        target: Assets
        function onAssetsChanged() { page.revision++ }
    }

    function swap() {
        if (assetId !== Assets.liquidAssetId)
            Markets.subscribeForAsset(assetId)
        UiStateArgs.selectIndex(2)
    }

    // Back to the list, the Assets button still lit.
    Rectangle {
        id: closeButton
        objectName: "assetDetailsClose"
        signal clicked()
        onClicked: UiStateArgs.show(1, UiStateArgs.NavigationItem.Accounts)
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: 8
        width: 48
        height: 48
        radius: 24
        color: "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.onPressAction: closeButton.clicked()
        KitIcon { anchors.centerIn: parent; name: "close"; size: 24 }
        TapHandler { onTapped: closeButton.clicked() }
    }
    Rectangle {
        id: transactionsButton
        objectName: "walletTransactions"
        signal clicked()
        onClicked: PageStatus.open(PageStatus.Status.Transactions)
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        width: 32
        height: 32
        radius: 8
        color: "transparent"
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

    AssetIcon {
        objectName: "assetDetailsIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.lerp(24, 32)
        width: page.lerp(36, 64)
        height: width
        sourceSize.width: 64
        sourceSize.height: 64
        assetId: page.assetId
    }

    Column {
        id: header
        objectName: "assetDetailsHeader"
        visible: page.assetId !== "" && opacity > 0
        opacity: page.headerFraction
        y: 106
        width: parent.width
        spacing: 4
        Label {
            objectName: "assetName"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - 32)
            elide: Text.ElideRight
            text: page.info.name ?? ""
            color: "white"
            font.pixelSize: 17
        }
        Label {
            objectName: "assetBalance"
            anchors.horizontalCenter: parent.horizontalCenter
            text: {
                void Balances.balancesRevision
                return page.assetId === "" ? "" : Balances.assetBalanceText(page.assetId)
            }
            color: "white"
            font.pixelSize: 28
            font.weight: Font.Medium
        }
        Label {
            objectName: "assetValue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: {
                void Balances.balancesRevision
                void Balances.pricesRevision
                return page.assetId === "" ? ""
                    : Balances.defaultCurrencyTicker + " " + Balances.defaultCurrencyValueText(page.assetId)
            }
            color: Theme.secondaryText
            font.pixelSize: 20
        }
        Item { width: 1; height: 16 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32
            RoundedButtonWithLabel {
                objectName: "assetReceive"
                label: qsTr("Receive")
                fillColor: "white"
                buttonWidth: 72
                buttonHeight: 72
                iconSize: 32
                iconSource: "qrc:/assets/bottom_left_arrow.svg"
                // The asset's account is asked for an address (AMP for an AMP asset), then
                // the account choice shows.
                onClicked: {
                    Wallet.requestReceiveAddress(Assets.receiveAccountOf(page.assetId))
                    PageStatus.open(PageStatus.Status.GenerateWalletAddress)
                }
            }
            RoundedButtonWithLabel {
                objectName: "assetSwap"
                // Read once when the page is built, as the balance may move under it.
                visible: swapShown
                readonly property bool swapShown: { void page.revision; return Balances.swapOffered(page.assetId) }
                label: qsTr("Swap")
                fillColor: "white"
                buttonWidth: 72
                buttonHeight: 72
                iconSize: 32
                iconSource: "qrc:/assets/asset_swap_arrows_dark.svg"
                onClicked: page.swap()
            }
            RoundedButtonWithLabel {
                objectName: "assetSend"
                label: qsTr("Send")
                fillColor: "white"
                buttonWidth: 72
                buttonHeight: 72
                iconSize: 32
                iconSource: "qrc:/assets/top_right_arrow_dark.svg"
                onClicked: {
                    PageStatus.open(PageStatus.Status.PaymentPage)
                }
            }
        }
    }

    // The sliding panel: collapsed it leaves the header whole, open it covers it.
    Rectangle {
        id: panel
        objectName: "assetInfoPanel"
        readonly property real collapsedHeight: 0.4043 * page.height - 40
        readonly property real openHeight: 0.8849 * page.height - 70
        readonly property var assetHistory: page.assetId === "" ? null : Transactions.assetTransactions(page.assetId)
        readonly property bool draggable: assetHistory !== null && assetHistory.count > 0
        anchors.bottom: parent.bottom
        width: parent.width
        height: collapsedHeight + (openHeight - collapsedHeight) * page.position + radius
        anchors.bottomMargin: -radius
        radius: 16
        color: Theme.panel
        clip: true

        DragHandler {
            id: drag
            objectName: "assetInfoDrag"
            enabled: panel.draggable
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            property real startPosition: 0
            onActiveChanged: {
                if (active) {
                    snap.enabled = false
                    startPosition = page.position
                } else {
                    snap.enabled = true
                    page.position = page.position > 0.5 ? 1 : 0
                }
            }
            onTranslationChanged: {
                if (active) {
                    const span = panel.openHeight - panel.collapsedHeight
                    page.position = Math.max(0, Math.min(1, startPosition - translation.y / span))
                }
            }
        }

        Label {
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 20
            text: qsTr("Asset info")
            color: "white"
            font.pixelSize: 17
            font.letterSpacing: 0.35
        }
        Item {
            id: maximizeButton
            objectName: "maximizeListButton"
            signal clicked()
            onClicked: page.position = page.position !== 1 ? 1 : 0
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 4
            width: 48
            height: 48
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Asset info")
            Accessible.onPressAction: maximizeButton.clicked()
            KitIcon {
                anchors.centerIn: parent
                name: "arrow_down"
                size: 22
                // Points up while collapsed, down once open.
                transform: Rotation {
                    origin.x: 11
                    origin.y: 11
                    axis { x: 1; y: 0; z: 0 }
                    angle: 180 + page.position * 180
                }
            }
            TapHandler { onTapped: maximizeButton.clicked() }
        }

        Flickable {
            x: 16
            y: 68
            width: parent.width - 32
            height: panel.height - panel.radius - y
            contentHeight: infoColumn.implicitHeight + 16
            clip: true
            interactive: page.position === 1
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: infoColumn
                objectName: "assetInfo"
                visible: page.assetId !== ""
                width: parent.width
                component InfoLabel: Label {
                    anchors.left: parent.left
                    color: "#87C1E1"
                    font.pixelSize: 14
                    bottomPadding: 4
                }
                component InfoValue: TextEdit {
                    width: parent ? parent.width : 0
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: "white"
                    font.pixelSize: 14
                    bottomPadding: 16
                }
                component InfoLink: Label {
                    id: link
                    property string url
                    width: parent ? parent.width : 0
                    wrapMode: Text.WrapAnywhere
                    color: "white"
                    font.pixelSize: 14
                    font.underline: true
                    bottomPadding: 16
                    signal clicked()
                    onClicked: Services.openUrl(link.url)
                    Accessible.role: Accessible.Link
                    Accessible.name: link.text
                    Accessible.onPressAction: link.clicked()
                    MouseArea { anchors.fill: parent; onClicked: link.clicked() }
                }
                InfoLabel { visible: (page.info.domain ?? "") !== ""; text: qsTr("Issuer domain") }
                InfoLink {
                    objectName: "issuerDomain"
                    visible: (page.info.domain ?? "") !== ""
                    text: page.info.domain ?? ""
                    url: "https://" + (page.info.domain ?? "")
                }
                InfoLabel { text: qsTr("Asset") }
                InfoLink {
                    objectName: "assetExplorerLink"
                    text: page.info.explorerUrl ?? ""
                    url: page.info.explorerUrl ?? ""
                }
                InfoLabel { visible: (page.info.agentLink ?? "") !== ""; text: qsTr("Registration Agent") }
                InfoLink {
                    visible: (page.info.agentLink ?? "") !== ""
                    text: page.info.agentLink ?? ""
                    url: page.info.agentLink ?? ""
                }
                InfoLabel { text: qsTr("Precision") }
                InfoValue { objectName: "assetPrecision"; text: page.info.valid ? String(page.info.precision) : "" }
                InfoLabel { visible: (page.info.circulating ?? "") !== ""; text: qsTr("Circulating amount") }
                InfoValue {
                    objectName: "circulating"
                    visible: (page.info.circulating ?? "") !== ""
                    text: page.info.circulating ?? ""
                }
                InfoLabel { text: qsTr("Asset ID") }
                InfoValue { objectName: "assetIdText"; text: page.assetId }
            }
        }
    }
}
