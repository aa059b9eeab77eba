// The logs page ("/settingsLogs"): the library's current and previous log saved where
// the user chooses. A failed copy says so; a cancelled dialog says nothing.
import QtQuick
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "settingsLogs"
    title: qsTr("Logs")
    maximumWidth: 580
    maximumHeight: 400
    onCloseRequested: Wallet.goBack()

    function exportLog(fileName) {
        if (Services.shareLogFile(fileName) === Services.ShareFailed)
            exportError.open()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 344
        spacing: 8
        DSettingsButton {
            objectName: "currentLog"
            width: 344; height: 44
            label: qsTr("Current log"); icon: "logs"; arrow: true
            onClicked: page.exportLog("corvanta.log")
        }
        DSettingsButton {
            objectName: "previousLog"
            width: 344; height: 44
            label: qsTr("Previous log"); icon: "logs"; arrow: true
            onClicked: page.exportLog("corvanta_prev.log")
        }
        Item { width: 1; height: 16 }
    }

    actions: [
        DCustomTextBigButton {
            width: 266
            height: 49
            text: qsTr("BACK")
            onClicked: Wallet.goBack()
        }
    ]

    ErrorDialog {
        id: exportError
        message: qsTr("The log could not be saved.")
        buttonText: qsTr("OK")
    }
}
