// Network access over the settings: the server set (a pending choice until SAVE; a
// change of network waits for the next start) and the proxy.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaScaffold {
    id: page
    objectName: "settingsNetwork"
    withBackground: true

    function save() {
        if (!NetworkSettings.needSave)
            Wallet.goBack()
        else if (NetworkSettings.needRestart)
            restart.open()
        else
            Wallet.applyNetworkSettings()
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Network access")
        onBackRequested: Wallet.goBack()
    }

    Flickable {
        y: bar.height
        width: parent.width
        height: parent.height - y - 96
        contentWidth: width
        contentHeight: content.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        DSettingsNetworkAccessContent {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    CustomBigButton {
        objectName: "networkSaveOrBack"
        x: 16
        width: parent.width - 32
        height: 54
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: NetworkSettings.needSave ? qsTr("SAVE") : qsTr("BACK")
        onClicked: page.save()
    }

    // A change of network is stored now and used from the next start.
    KitDialog {
        id: restart
        objectName: "needRestart"
        dialogWidth: page.width - 32
        Column {
            x: 24
            width: restart.dialogWidth - 48
            topPadding: 32
            bottomPadding: 24
            spacing: 24
            KitIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "restart"; size: 64; color: Theme.accent }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Network changes will take effect on restart")
                color: "white"
                font.pixelSize: 18
            }
            CustomBigButton {
                objectName: "needRestartOk"
                width: parent.width
                height: 54
                text: qsTr("OK")
                onClicked: {
                    restart.close(DialogReturnValue.Accepted)
                    NetworkSettings.save()
                    Wallet.showMainPage()
                }
            }
        }
    }
}
