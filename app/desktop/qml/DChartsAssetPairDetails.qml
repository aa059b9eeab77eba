// The unfolded part of the desktop chart's figures: for the base and then the quote
// asset its name and ticker, the issuer's site, the explorer's page and the registration
// agent. A link shows only when the program would open it (the issuer: a plain host name
// of the registry's domain over https; the agent: an https link).
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: details
    readonly property string base: Markets.subscribedBase
    readonly property string quote: Markets.subscribedQuote
    // The names and links follow the asset list.
    property int revision: 0
    Connections {
        target: Assets
        function onAssetsChanged() { details.revision++ }
    }
    readonly property bool known: { void details.revision; return Assets.ticker(details.base) !== "" && Assets.ticker(details.quote) !== "" }

    visible: known
    spacing: 8

    component LinkRow: Column {
        id: link
        property string label
        property string url
        visible: url !== ""
        width: parent ? parent.width : 0
        spacing: 2
        Label { anchors.left: parent.left; text: link.label + ":"; color: "#87C1E1"; font.pixelSize: 13 }
        DUrlLink { objectName: "link"; width: Math.min(implicitWidth, link.width); url: link.url }
    }
    component AssetDetails: Column {
        id: asset
        property string assetId
        property int iconGap: 16
        property int revision: 0
        readonly property assetInfo info: { void asset.revision; return WalletScreens.assetInfo(asset.assetId) }
        spacing: 6
        Row {
            anchors.left: parent.left
            AssetIcon {
                width: 20
                height: 20
                sourceSize.width: 40
                sourceSize.height: 40
                anchors.verticalCenter: parent.verticalCenter
                assetId: asset.assetId
            }
            Item { width: asset.iconGap; height: 1 }
            Label { objectName: "assetName"; text: asset.info.name; color: "white"; font.pixelSize: 22; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            Item { width: 8; height: 1 }
            Label { text: asset.info.ticker; color: "white"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
        }
        LinkRow { objectName: "issuerLink"; label: qsTr("Issuer"); url: Services.issuerUrl(asset.info.domain) }
        LinkRow { objectName: "assetLink"; label: qsTr("Asset"); url: Explorer.assetUrl(asset.assetId, Configuration.isTestnet) }
        LinkRow { objectName: "agentLink"; label: qsTr("Registration Agent"); url: Services.allowedUrl(asset.info.agentLink) }
    }

    Rectangle { width: details.width; height: 1; color: "#4693BD" }
    AssetDetails { objectName: "baseDetails"; width: details.width; assetId: details.base; revision: details.revision }
    Item { width: 1; height: 8 }
    AssetDetails { objectName: "quoteDetails"; width: details.width; assetId: details.quote; iconGap: 8; revision: details.revision }
}
