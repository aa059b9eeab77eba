// The log files, each handed to the platform's share.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaScaffold {
    id: page
    objectName: "settingsLogs"
    withBackground: true

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Logs")
        onBackRequested: Wallet.goBack()
    }
    Column {
        x: 16
        y: bar.height + 16
        width: parent.width - 32
        spacing: 8
        DSettingsButton {
            objectName: "currentLog"
            width: parent.width; height: 60
            label: qsTr("Current log"); icon: "logs"; arrow: true
            onClicked: Services.shareLogFile("corvanta.log")
        }
        DSettingsButton {
            objectName: "previousLog"
            width: parent.width; height: 60
            label: qsTr("Previous log"); icon: "logs"; arrow: true
            onClicked: Services.shareLogFile("corvanta_prev.log")
        }
    }
}
