// The second instruction of the Jade onboarding and the button that grants the
// Bluetooth permissions; a ring turns while the search runs.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Item {
    id: page

    Column {
        id: text
        width: page.width
        spacing: 0
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 215
            height: 155
            sourceSize.width: 215
            sourceSize.height: 155
            source: "qrc:/assets/instructions_jade.svg"
        }
        Item { width: 1; height: 30 }
        Label {
            width: page.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Step 2")
            color: Theme.accent
            font.pixelSize: 16
        }
        Item { width: 1; height: 8 }
        Label {
            width: page.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Follow the instructions on Jade")
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Item { width: 1; height: 12 }
        Label {
            width: page.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Select initialize and choose to create a New wallet")
            color: "white"
            font.pixelSize: 16
        }
    }
    JadeCircularProgressIndicator {
        objectName: "jadeSearching"
        visible: Jade.bluetoothPermission === Jade.BluetoothPermission.Request
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: permissionButton.top
        anchors.bottomMargin: 24
    }
    CustomBigButton {
        id: permissionButton
        objectName: "jadePermissionButton"
        anchors.bottom: parent.bottom
        width: page.width
        height: 54
        text: qsTr("GIVE BLUETOOTH PERMISSIONS")
        onClicked: Wallet.requestJadeBluetoothPermissions()
    }
}
