// The explorer link of a transaction: the link icon, disabled without a txid. A press
// opens the explorer's page of the transaction on Liquid or Bitcoin, with the Liquid
// unblinding data when `unblinded` asks for it.
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

DButton {
    id: button
    property string txid
    property bool liquid: true
    property bool unblinded: false
    implicitWidth: 28
    implicitHeight: 28
    kind: Theme.IconButton
    enabled: txid !== ""
    cursorShape: Qt.PointingHandCursor
    Accessible.name: qsTr("Link to explorer")
    onClicked: Explorer.openTxidUrl(button.txid, button.liquid, button.unblinded)
    KitIcon {
        anchors.centerIn: parent
        name: "link2"
        size: 14
        color: button.foreground
    }
}
