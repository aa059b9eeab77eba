// The logs page ("/settingsLogs"): "Export" opens a menu of the library's current and
// previous log; the chosen one is saved where the user picks. A failed copy says so; a
// cancelled dialog says nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaPopupPage {
    id: page
    objectName: "settingsLogs"
    title: qsTr("Logs")
    maximumWidth: 580
    maximumHeight: 693
    onCloseRequested: Wallet.goBack()

    /// "corvanta" or "corvanta_prev": its ".log" file, suggested as ".txt".
    function saveLog(name) {
        if (Services.shareLogFile(name + ".log") === Services.ShareFailed)
            exportError.open()
    }

    Item {
        width: 580
        height: 206
        DButton {
            id: exportButton
            objectName: "exportLogs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 344
            height: 44
            style: Theme.buttonDefaultStyle
            text: qsTr("Export")
            onClicked: exportMenu.popup(exportButton, 244, 46)
        }
        Menu {
            id: exportMenu
            objectName: "exportLogMenu"
            // From 244 right and 46 down of the button's corner to its far corner.
            width: exportButton.width - 244 > 0 ? Math.max(exportButton.width - 244, implicitWidth) : implicitWidth
            MenuItem {
                objectName: "exportLog"
                height: 48
                text: qsTr("Export log")
                onTriggered: page.saveLog("corvanta")
            }
            MenuItem {
                objectName: "exportPreviousLog"
                height: 48
                text: qsTr("Export previous log")
                onTriggered: page.saveLog("corvanta_prev")
            }
        }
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
