// The hidden environment picker over the first page: the offered networks; the button
// stores the choice and ends the program (it takes effect at the next start). The close
// button stores nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Mobile

PhonePopup {
    id: dialog
    objectName: "selectEnvDialog"
    hideClose: false
    onCloseRequested: Wallet.goBack()
    readonly property bool unchanged: NetworkSettings.selectedEnv === Configuration.env

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        Label {
            anchors.left: parent.left
            text: qsTr("Select env")
            color: "white"
            font.pixelSize: 18
        }
        Repeater {
            model: NetworkSettings.envValues
            DRadioButton {
                required property var modelData
                objectName: "env" + modelData
                width: parent.width
                checked: NetworkSettings.selectedEnv === modelData
                text: NetworkSettings.envName(modelData)
                onToggled: NetworkSettings.selectedEnv = modelData
            }
        }
    }

    footer: [
        CustomBigButton {
            objectName: "envSwitchButton"
            width: parent ? parent.width : 0
            height: 54
            backgroundColor: "transparent"
            borderColor: "white"
            borderWidth: 1
            text: dialog.unchanged ? qsTr("CLOSE") : qsTr("SWITCH AND EXIT")
            onClicked: Wallet.confirmSelectedEnv()
        }
    ]
}
