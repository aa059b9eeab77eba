// Network access ("/settingsNetwork"): the server set (a pending choice until SAVE; a
// change of network waits for the next start) and the proxy.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "settingsNetworkAccess"
    title: qsTr("Network access")
    maximumWidth: 580
    maximumHeight: 635
    onCloseRequested: Wallet.goBack()

    DSettingsNetworkAccessContent {
        anchors.horizontalCenter: parent.horizontalCenter
    }

    actions: [
        DCustomTextBigButton {
            objectName: "networkSaveOrBack"
            width: 266
            height: 49
            text: NetworkSettings.needSave ? qsTr("SAVE") : qsTr("BACK")
            onClicked: {
                if (!NetworkSettings.needSave)
                    Wallet.goBack()
                else if (NetworkSettings.needRestart)
                    DesktopDialog.showNeedRestartDialog()
                else
                    Wallet.applyNetworkSettings()
            }
        }
    ]
}
