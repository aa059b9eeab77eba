// One row of the transaction tables: date, type, sent, received, status and the
// explorer link, laid out by `flexes`. `row` is WalletScreens.txRow of the entry.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

DFlexesRow {
    id: table
    property txRow row
    property real fontSize: 14
    readonly property color paleBlue: "#709EB9"
    implicitHeight: 40

    // A sent or received cell: "Multiple outputs", nothing, or the amount with the asset.
    component DTxHistoryAmount: Row {
        id: amountCell
        property txRowCell cell
        spacing: 6
        height: 24
        Label {
            visible: amountCell.cell.multiple === true
            text: qsTr("Multiple outputs")
            color: "white"
            font.pixelSize: table.fontSize
            anchors.verticalCenter: parent.verticalCenter
        }
        AssetIcon {
            visible: amountCell.cell.multiple !== true && (amountCell.cell.amount ?? "") !== ""
            assetId: amountCell.cell.assetId
            width: 16
            height: 16
            sourceSize.width: 16; sourceSize.height: 16
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            objectName: "amountText"
            visible: amountCell.cell.multiple !== true && (amountCell.cell.amount ?? "") !== ""
            text: (amountCell.cell.amount ?? "") + " " + (amountCell.cell.ticker ?? "")
            color: "white"
            font.pixelSize: table.fontSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // The date and the time read left to right in every language.
    LeftToRightRow {
        objectName: "dateCell"
        Label { objectName: "dateText"; text: table.row.date ?? ""; color: table.paleBlue; font.pixelSize: table.fontSize }
        Label { objectName: "timeText"; text: table.row.time ?? ""; color: "white"; font.pixelSize: table.fontSize }
    }
    Row {
        objectName: "typeCell"
        spacing: 8
        TxImageSmall { path: table.row.icon ?? ""; anchors.verticalCenter: parent.verticalCenter }
        Label {
            objectName: "typeName"
            // A longer kind takes a smaller size within its cell (after the icon and a
            // gap before the amounts) rather than running into the amount beside it.
            width: Math.max(0, Math.min(implicitWidth, table.cellWidth(1) - 38))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            text: table.row.typeName ?? ""
            color: "white"
            font.pixelSize: table.fontSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    DTxHistoryAmount { objectName: "sentCell"; cell: table.row.sent }
    DTxHistoryAmount { objectName: "receivedCell"; cell: table.row.received }
    Label {
        objectName: "statusCell"
        // A longer status ("Unconfirmed 1/2" in some languages) takes a second line of
        // its cell rather than running under the link.
        wrapMode: Text.WordWrap
        text: table.row.statusText ?? ""
        color: table.row.done === true ? table.paleBlue : "white"
        font.pixelSize: table.fontSize
    }
    DTxBlindedUrlIconButton {
        objectName: "linkButton"
        txid: table.row.linkTxid ?? ""
        liquid: table.row.linkLiquid ?? true
        unblinded: table.row.linkUnblinded ?? false
    }
}
