// An asset's information: balance and its value, precision, issuer, registration
// agent, circulating amount, explorer link and id; shortcuts to swap or send it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

DPopupWithClose {
    id: popup
    objectName: "DAssetInfo"
    property var routeArguments: ({})
    signal closed(var result)
    readonly property string assetId: routeArguments?.assetId ?? ""
    property int revision: 0
    readonly property assetInfo info: { revision; Balances.balancesRevision; Balances.pricesRevision; return WalletScreens.assetInfo(assetId) }
    panelWidth: 580
    onCloseRequested: closed(undefined)
    // Once, as soon as the route has handed over the asset.
    property bool asked: false
    function askDetails() {
        if (!asked && assetId !== "") {
            asked = true
            WalletScreens.requestAssetDetails(assetId)
        }
    }
    onAssetIdChanged: askDetails()
    Component.onCompleted: askDetails()
    Connections {
        target: Markets
        function onAssetDetailsChanged(id) { if (id === popup.assetId) popup.revision++ }
    }
    function grouped(text) {
        const parts = text.split(".")
        parts[0] = parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, " ")
        return parts.join(".")
    }

    component Field: Item {
        id: field
        property string label
        property string value
        property bool link: false
        /// The link image after the value (the explorer's).
        property bool linkImage: false
        signal activated()
        width: parent ? parent.width : 0
        height: 44
        Label { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: field.label; color: "white"; font.pixelSize: 14; font.weight: Font.Medium }
        Row {
            id: valueRow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Label {
                objectName: "fieldValue"
                anchors.verticalCenter: parent.verticalCenter
                text: field.value
                color: field.link ? Theme.accent : "#86A2BE"
                font.pixelSize: 14
            }
            KitIcon {
                objectName: "fieldLinkImage"
                visible: field.linkImage
                anchors.verticalCenter: parent.verticalCenter
                name: "link2"
                size: 16
                color: Theme.accent
            }
        }
        // Over the value and its image.
        MouseArea {
            x: valueRow.x
            y: valueRow.y
            width: valueRow.width
            height: valueRow.height
            enabled: field.link
            cursorShape: field.link ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: field.activated()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#2B6F95" }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 40
        width: 500
        topPadding: 50
        bottomPadding: 16
        spacing: 4
        Rectangle {
            width: parent.width
            height: 76
            radius: 8
            color: "#0F3A57"
            AssetIcon {
                id: bigIcon
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                assetId: popup.assetId
                width: 44
                height: 44
                sourceSize.width: 44; sourceSize.height: 44
            }
            Column {
                anchors.left: bigIcon.right
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                Label { anchors.left: parent.left; objectName: "assetTicker"; text: popup.info.ticker; color: "white"; font.pixelSize: 18; font.weight: Font.Medium }
                Label { anchors.left: parent.left; text: popup.info.name; color: "#86A2BE"; font.pixelSize: 13 }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                Label { objectName: "assetBalance"; anchors.right: parent.right; text: popup.info.balance; color: "white"; font.pixelSize: 18 }
                Label {
                    anchors.right: parent.right
                    text: popup.info.hasPrice ? "≈ " + popup.grouped(popup.info.fiat) + " " + popup.info.currency : ""
                    color: "#86A2BE"
                    font.pixelSize: 13
                }
            }
        }
        Field { label: qsTr("Precision"); value: popup.info.precision }
        Field {
            visible: Services.issuerUrl(popup.info.domain) !== ""
            label: qsTr("Issuer Domain")
            value: popup.info.domain
            link: true
            onActivated: Services.openUrl(Services.issuerUrl(popup.info.domain))
        }
        Field {
            visible: popup.info.agentLink !== ""
            label: qsTr("Registration Agent")
            value: popup.info.agentLink
            link: true
            onActivated: Services.openUrl(popup.info.agentLink)
        }
        Field { objectName: "circulating"; visible: popup.info.circulating !== ""; label: qsTr("Circulating amount"); value: popup.info.circulating }
        Field {
            objectName: "explorerField"
            label: qsTr("View in Explorer")
            value: qsTr("open in explorer")
            link: true
            linkImage: true
            onActivated: Services.openUrl(popup.info.explorerUrl)
        }
        Label { anchors.left: parent.left; topPadding: 12; text: qsTr("Asset ID"); color: "white"; font.pixelSize: 14; font.weight: Font.Medium }
        Row {
            width: parent.width
            spacing: 8
            Label { width: parent.width - 40; text: popup.assetId; color: "#86A2BE"; wrapMode: Text.WrapAnywhere; font.pixelSize: 13 }
            CopyIconButton { text: popup.assetId }
        }
    }

    footerItem: Rectangle {
            implicitHeight: 124
            color: Theme.panel
            Row {
                anchors.centerIn: parent
                spacing: 48
                CustomIconButton {
                    objectName: "assetSwap"
                    label: qsTr("Swap")
                    iconName: "asset_swap_arrows"
                    onClicked: {
                        popup.closed(undefined)
                        MainNavigation.press(1)
                    }
                }
                CustomIconButton {
                    objectName: "assetSend"
                    label: qsTr("Send")
                    iconName: "top_right_arrow"
                    onClicked: {
                        const id = popup.assetId
                        popup.closed(undefined)
                        WalletScreens.startSend(id)
                        DesktopDialog.showSendTx()
                    }
                }
            }
        }
}
