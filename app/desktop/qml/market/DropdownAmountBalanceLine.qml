// The wallet's balance of an asset under an amount field: "Balance", the balance with
// the asset's decimals (selectable), its 16 x 16 icon and ticker, placed by
// `alignment` (mirrored with a mirrored layout; the balance, icon and ticker read left to
// right in every language). Nothing for an asset the wallet does not know.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: line
    property string assetId
    property int alignment: Qt.AlignRight
    readonly property string ticker: assetId === "" ? "" : Assets.ticker(assetId)
    visible: ticker !== ""
    implicitHeight: visible ? row.height + 4 : 0
    readonly property color muted: "#78AECC"

    Row {
        id: row
        y: 4
        readonly property int edge: line.alignment === Qt.AlignHCenter || !LayoutMirroring.enabled ? line.alignment
            : line.alignment === Qt.AlignLeft ? Qt.AlignRight : Qt.AlignLeft
        x: edge === Qt.AlignLeft ? 0 : edge === Qt.AlignHCenter ? (line.width - width) / 2 : line.width - width
        spacing: 4
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Balance")
            font.pixelSize: 13
            font.weight: Font.Medium
            color: line.muted
        }
        LeftToRightRow {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            TextEdit {
                objectName: "balanceText"
                anchors.verticalCenter: parent.verticalCenter
                readOnly: true
                selectByMouse: true
                text: { void Balances.balancesRevision; return Balances.assetBalanceText(line.assetId) }
                font.pixelSize: 13
                font.weight: Font.Medium
                color: line.muted
                selectionColor: Theme.selection
            }
            AssetIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
                assetId: line.assetId
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: line.ticker
                font.pixelSize: 13
                font.weight: Font.Medium
                color: line.muted
            }
        }
    }
}
