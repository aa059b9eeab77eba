// A row of a sign request's section, 40 high: its content 16 in from both sides, the
// asset's amount and its icon and ticker, with a thin divider under every row but the
// last. Amounts keep all the asset's decimals.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: line
    required property int index
    /// The line: the recipient's address ("" for a balance), the asset and the amount in
    /// its smallest unit (decimal text).
    property string address
    property string assetId
    property string amount
    /// A recipient whose amount the wallet cannot read.
    property bool amountUnknown: false
    /// The number of rows of the section.
    property int rowCount: 0
    /// The ticker after the amount (recipients) instead of beside the icon.
    property bool tickerInAmount: false
    /// The recipient's address at the left, before the amount.
    property bool showAddress: false
    objectName: "signDetailsRow"
    height: 40

    AssetAmount {
        id: asset
        assetId: line.assetId
        amount: line.amount
    }
    // All the asset's decimals; the recipients' amounts carry the ticker.
    readonly property string ticker: asset.ticker
    readonly property int precision: asset.precision
    readonly property string amountText: line.amountUnknown ? qsTr("Unknown amount")
        : line.tickerInAmount && line.ticker !== ""
        ? Amounts.amountToStringNamed(line.amount, line.ticker, line.precision)
        : Amounts.amountToString(line.amount, line.precision, false, true)

    Item {
        id: content
        x: 16
        width: line.width - 32
        height: line.height
        MiddleEllipsisText {
            anchors.left: parent.left
            objectName: "recipientAddress"
            visible: line.showAddress
            anchors.verticalCenter: parent.verticalCenter
            // At most 170, and never under the amount.
            width: Math.max(0, Math.min(170, content.width - amountRow.width - 12))
            softWrap: false
            fullText: line.showAddress ? line.address : ""
            font.pixelSize: 14
        }
        // The amount (and the icon) read left to right in every language; the row sits at
        // the end, or at the start without an address, mirrored in a mirrored layout.
        LeftToRightRow {
            id: amountRow
            anchors.verticalCenter: parent.verticalCenter
            readonly property real startX: line.showAddress ? content.width - width - 6 : 0
            x: LayoutMirroring.enabled ? content.width - startX - width : startX
            spacing: 6
            Label {
                objectName: "rowAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: line.amountText
                color: "white"
                font.pixelSize: 14
            }
            AssetIcon {
                visible: line.showAddress
                assetId: asset.assetId
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
            }
        }
        Row {
            visible: !line.showAddress
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AssetIcon {
                assetId: asset.assetId
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
            }
            Label {
                objectName: "rowTicker"
                anchors.verticalCenter: parent.verticalCenter
                text: line.ticker
                color: "white"
                font.pixelSize: 14
            }
        }
    }
    Rectangle {
        visible: line.index < line.rowCount - 1
        anchors.bottom: parent.bottom
        x: 16
        width: line.width - 32
        height: 1
        color: "#2B6F95"
    }
}
