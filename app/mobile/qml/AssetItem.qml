// One asset's row: its icon, name and balance, then its ticker (with the "AMP" chip for
// an AMP asset) and its value in the default currency. The whole row is one button,
// inert and greyed when disabled.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Rectangle {
    id: row
    required property string assetId
    property bool disabled: false
    property color disabledColor: "#034569"
    property color normalColor: "#135579"
    signal tapped(string assetId)

    readonly property assetInfo info: {
        void Balances.balancesRevision
        void Balances.pricesRevision
        return WalletScreens.assetInfo(row.assetId)
    }
    readonly property color textColor: disabled ? "#AAAAAA" : "white"

    objectName: "assetItem_" + assetId
    height: 80
    radius: 8
    color: disabled ? disabledColor : tap.pressed ? Qt.darker(normalColor, 1.15) : normalColor
    Accessible.role: Accessible.Button
    Accessible.name: info.name ?? ""
    Accessible.onPressAction: if (row.enabled) row.tapped(row.assetId)

    TapHandler {
        id: tap
        enabled: !row.disabled
        onTapped: row.tapped(row.assetId)
    }
    AssetIcon {
        id: icon
        objectName: "assetItemIcon"
        // Anchored, so that a right-to-left layout mirrors it.
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        sourceSize.width: 48
        sourceSize.height: 48
        fillMode: Image.PreserveAspectFit
        assetId: row.assetId
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Item {
            width: parent.width
            height: balance.implicitHeight
            Label {
                objectName: "assetItemName"
                anchors.left: parent.left
                width: parent.width - balance.implicitWidth - 12
                clip: true
                // Set, so that it mirrors: a name in Latin letters would otherwise keep
                // to the left, away from the icon, in a right-to-left layout.
                horizontalAlignment: Text.AlignLeft
                text: row.info.name ?? ""
                color: row.textColor
                font.pixelSize: 17
            }
            Label {
                id: balance
                objectName: "assetBalance"
                anchors.right: parent.right
                text: {
                    void Balances.balancesRevision
                    return Balances.assetBalanceText(row.assetId)
                }
                color: row.textColor
                font.pixelSize: 17
            }
        }
        Item {
            width: parent.width
            height: Math.max(ticker.implicitHeight, 20)
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Label {
                    id: ticker
                    objectName: "assetItemTicker"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.info.ticker ?? ""
                    color: Theme.secondaryText
                    font.pixelSize: 14
                }
                AmpFlag {
                    visible: row.info.amp === true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Label {
                objectName: "assetItemValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: (row.info.fiat ?? "") + " " + (row.info.currency ?? "")
                color: Theme.secondaryText
                font.pixelSize: 14
            }
        }
    }
}
