// A price with, when the asset is known, the asset's 20 x 20 icon and its ticker, left to
// right in every language.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

LeftToRightRow {
    id: row
    property string price
    property string assetId
    objectName: "productPrice"
    visible: price !== ""
    spacing: 4
    Label { objectName: "productPriceText"; text: row.price; color: Theme.secondaryText; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
    AssetIcon {
        visible: row.assetId !== ""
        anchors.verticalCenter: parent.verticalCenter
        width: 20; height: 20
        sourceSize.width: 40; sourceSize.height: 40
        assetId: row.assetId
    }
    Label { visible: row.assetId !== ""; text: Assets.ticker(row.assetId); color: Theme.secondaryText; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
}
