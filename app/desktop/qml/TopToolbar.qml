// The main page's top toolbar, 34 high: Send, Receive, Import, the requests' bell, the
// connected sessions and the settings, right-aligned.
import QtQuick
import Corvanta.Kit
import Corvanta.Desktop

Item {
    objectName: "topToolbar"
    implicitHeight: 34

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: parent.height
        DTopToolbarButton {
            objectName: "toolbarSend"
            text: qsTr("Send")
            icon: "toolbar_send"
            onClicked: {
                WalletScreens.startSend()
                DesktopDialog.showSendTx()
            }
        }
        DTopToolbarButton {
            objectName: "toolbarReceive"
            text: qsTr("Receive")
            icon: "toolbar_recv"
            onClicked: DesktopDialog.showGenerateAddress()
        }
        DTopToolbarButton {
            objectName: "toolbarImport"
            text: qsTr("Import")
            icon: "toolbar_import"
            onClicked: DesktopDialog.openTxImport()
        }
        DNotificationToolbarButton {}
        DTolvaneConnectionsButton {}
        DTopToolbarButton {
            objectName: "toolbarSettings"
            icon: "toolbar_settings"
            Accessible.name: qsTr("Settings")
            onClicked: WalletScreens.showPage("settingsPage")
        }
    }
}
