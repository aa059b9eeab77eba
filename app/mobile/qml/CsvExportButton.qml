// The history's export: a round 42 x 42 button with the export image, enabled once the
// history has been loaded for the export (its first showing asks for the load); a tap
// shares the history as "data.csv".
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

DHoverButton {
    id: button
    implicitWidth: 42
    implicitHeight: 42
    enabled: Transactions.exportState === Transactions.ExportState.Loaded
    Accessible.name: qsTr("Export")
    Component.onCompleted: Transactions.exportOpened()
    onClicked: Wallet.shareCsvHistory()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.pressing ? Theme.withOpacity("white", 0.12) : "transparent"
    }
    KitIcon {
        anchors.centerIn: parent
        name: "export2"
        size: 23
        color: button.enabled ? "white" : "#2B6F95"
    }
}
