// The foot of a transaction's details: "View in external explorer" (251 x 54) and the
// share button (60 x 54) at the two ends; each opens the explorer sheet, whose choices
// open or share the explorer's address of `txid` with or without its unblinding data.
// Without `buttonsEnabled` both are disabled.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: buttons
    property string txid
    property bool isLiquid: true
    /// false: only the unblinded link is offered.
    property bool bothOffered: true
    property bool buttonsEnabled: true
    implicitHeight: 54

    CustomBigButton {
        objectName: "viewInExplorer"
        anchors.left: parent.left
        width: 251
        height: 54
        enabled: buttons.buttonsEnabled
        Accessible.name: qsTr("View in external explorer")
        onClicked: sheet.openAs(false)
        Row {
            anchors.centerIn: parent
            spacing: 12
            opacity: parent.enabled ? 1 : 0.5
            Label {
                text: qsTr("View in external explorer")
                color: "white"
                font.pixelSize: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            KitIcon {
                name: "back_arrow"
                size: 15
                color: Theme.accent
                // The back arrow turned to point forward, along the reading direction.
                mirror: !LayoutMirroring.enabled
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    CustomBigButton {
        objectName: "shareExplorer"
        anchors.right: parent.right
        width: 60
        height: 54
        enabled: buttons.buttonsEnabled
        Accessible.name: qsTr("Share")
        onClicked: sheet.openAs(true)
        KitIcon {
            anchors.centerIn: parent
            opacity: parent.enabled ? 1 : 0.5
            name: "share2"
            size: 26
            color: Theme.accent
        }
    }

    ShareExternalExplorerDialog {
        id: sheet
        bothOffered: buttons.bothOffered
        function openAs(sharing) {
            share = sharing
            open()
        }
        function ask(unblinded) {
            if (share)
                Explorer.shareTxidUrl(buttons.txid, buttons.isLiquid, unblinded)
            else
                Explorer.openTxidUrl(buttons.txid, buttons.isLiquid, unblinded)
        }
        onBlindedChosen: ask(false)
        onUnblindedChosen: ask(true)
    }
}
