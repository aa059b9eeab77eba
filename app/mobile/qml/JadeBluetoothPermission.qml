// The Jade onboarding's first page: two instructions the user swipes between, the
// Bluetooth permission on the second, and the search for devices while it is granted.
// The program moves on to the device list once a Jade is found.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "jadeBluetoothPermission"
    withBackground: true

    JadeRescanListener {
        active: Jade.bluetoothPermission === Jade.BluetoothPermission.Request
    }

    CustomAppBar {
        id: bar
        width: parent.width
        onBackRequested: Wallet.goBack()
    }

    SwipeView {
        id: pager
        objectName: "jadePermissionPager"
        x: 16
        y: bar.height
        width: parent.width - 32
        height: Math.min(550, page.height - bar.height - footer.implicitHeight - marks.height - 16)
        clip: true
        JadePermissionPageOne {}
        JadePermissionPageTwo {}
    }
    Row {
        id: marks
        anchors.top: pager.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        height: 8
        spacing: 8
        Repeater {
            model: pager.count
            Rectangle {
                required property int index
                width: 8
                height: 8
                radius: 4
                color: index === pager.currentIndex ? "white" : "#7A8FA0"
            }
        }
    }

    Column {
        id: footer
        x: 16
        width: parent.width - 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.")
            color: "white"
            font.pixelSize: 16
            font.weight: Font.Medium
        }
        Label {
            objectName: "jadeMoreInfo"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("More info")
            color: Theme.accent
            font.pixelSize: 16
            font.underline: true
        }
    }
}
