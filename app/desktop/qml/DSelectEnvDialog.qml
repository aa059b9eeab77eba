// The hidden environment picker of the first-launch page: the chosen environment is
// stored and the program ends, so that the next start runs on it.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

KitDialog {
    id: dialog
    objectName: "selectEnvDialog"
    dismissOnOutsideClick: false
    dialogWidth: 628

    readonly property bool unchanged: NetworkSettings.selectedEnv === Configuration.env

    DContentDialog {
        width: dialog.dialogWidth
        maximumWidth: 628
        maximumHeight: 329
        style: Theme.dialogTheme
        title: DContentDialogTitle {
            text: qsTr("Select env")
            hideClose: true
        }
        Column {
            width: parent.width
            spacing: 16
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Changes will take effect after application restart.")
                color: "white"
                font.pixelSize: 16
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Repeater {
                    model: NetworkSettings.envValues
                    DRadioButton {
                        required property var modelData
                        objectName: "env" + modelData
                        checked: NetworkSettings.selectedEnv === modelData
                        text: NetworkSettings.envName(modelData)
                        onToggled: NetworkSettings.selectedEnv = modelData
                    }
                }
            }
        }
        actions: [
            DCustomTextBigButton {
                objectName: "envSwitchButton"
                width: 266
                height: 49
                text: dialog.unchanged ? qsTr("CLOSE") : qsTr("SWITCH AND EXIT")
                onClicked: Wallet.confirmSelectedEnv()
            },
            DCustomFilledBigButton {
                objectName: "envCancelButton"
                width: 266
                height: 49
                text: qsTr("CANCEL")
                onClicked: {
                    dialog.close(DialogReturnValue.Cancelled)
                    Wallet.goBack()
                }
            }
        ]
    }
}
