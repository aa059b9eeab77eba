// Network access before any wallet exists ("/networkAccessOnboarding", over the first
// launch page): the settings' server and proxy tabs with their own SAVE or BACK.
import QtQuick
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

CorvantaPopupPage {
    id: page
    objectName: "networkAccessOnboarding"
    signal closed(var result)
    title: qsTr("Network access")
    maximumWidth: 580
    maximumHeight: 635
    onCloseRequested: page.closed(undefined)

    DSettingsNetworkAccessContent {
        anchors.horizontalCenter: parent.horizontalCenter
    }

    actions: [
        DCustomTextBigButton {
            id: saveOrBack
            objectName: "onboardingSaveOrBack"
            width: 266
            height: 49
            text: NetworkSettings.needSave ? qsTr("SAVE") : qsTr("BACK")
            onClicked: {
                if (!NetworkSettings.needSave) {
                    page.closed(undefined)
                } else if (NetworkSettings.needRestart) {
                    DesktopDialog.showNeedRestartDialog(() => {
                        if (saveOrBack.visible && PageStatus.status === PageStatus.Status.NoWallet)
                            page.closed(undefined)
                    })
                } else {
                    Wallet.applyNetworkSettings()
                    page.closed(undefined)
                }
            }
        }
    ]
}
