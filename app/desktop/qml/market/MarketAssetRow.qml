// A labelled amount row of the quote results (both layouts): the label, the amount and,
// in an 80-wide box at the right, the asset's icon and ticker; with `error` all three in
// the error styles. `showConversion` adds a right-aligned line with the amount's value
// in the default currency. An unknown asset shows the help icon and no ticker.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Column {
    id: row
    property string assetId
    property string amount
    property bool error: false
    property bool showConversion: false
    property string label
    /// The theme's market row styles unless the caller gives its own.
    property marketAssetRowStyle rowStyle: Theme.marketAssetRowStyle

    readonly property string ticker: assetId === "" ? "" : Assets.ticker(assetId)
    readonly property string conversion: {
        void Balances.pricesRevision
        return showConversion ? WalletScreens.conversionText(assetId, amount) : ""
    }

    Item {
        id: line
        width: row.width
        height: Math.max(labelText.implicitHeight, 20)
        Label {
            id: labelText
            objectName: "rowLabel"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font: row.error ? row.rowStyle.labelError.font : row.rowStyle.label.font
            color: row.error ? row.rowStyle.labelError.color : row.rowStyle.label.color
        }
        // The amount, then the asset's box: left to right in every language, at the
        // trailing edge.
        LeftToRightRow {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Label {
                objectName: "rowAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: row.amount
                font: row.error ? row.rowStyle.amountError.font : row.rowStyle.amount.font
                color: row.error ? row.rowStyle.amountError.color : row.rowStyle.amount.color
            }
            Item {
                id: assetBox
                // The icon, then the ticker at the box's right end, in every language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                width: 80
                height: line.height
                AssetIcon {
                    objectName: "rowIcon"
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize.width: 40
                    sourceSize.height: 40
                    assetId: row.assetId
                }
                Label {
                    objectName: "rowTicker"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 52)
                    elide: Text.ElideRight
                    text: row.ticker
                    font: row.error ? row.rowStyle.tickerError.font : row.rowStyle.ticker.font
                    color: row.error ? row.rowStyle.tickerError.color : row.rowStyle.ticker.color
                }
            }
        }
    }
    Label {
        objectName: "rowConversion"
        visible: row.showConversion
        anchors.right: parent.right
        text: row.conversion === "" ? "" : "\u2248 " + row.conversion
        font: row.rowStyle.converted.font
        color: row.rowStyle.converted.color
    }
}
