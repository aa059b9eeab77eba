// "Logs": one "Export" button whose menu hands the library's current or previous log to
// the platform's share. Opened from the settings it lies over them as a dialog and its
// back closes it; shown for the settingsLogs status it goes back through the wallet.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit

CorvantaScaffold {
    id: page
    objectName: "settingsLogsPage"
    withBackground: true
    /// Lies over the settings as their dialog (the page status stays the settings').
    property bool inDialog: false
    function back() {
        if (page.inDialog)
            page.closeRequested()
        else
            Wallet.goBack()
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Logs")
        onBackRequested: page.back()
    }
    Item {
        x: 16
        y: bar.height
        width: parent.width - 32
        height: parent.height - y
        Rectangle {
            id: exportButton
            objectName: "exportLogs"
            anchors.centerIn: parent
            width: parent.width
            height: 60
            radius: 8
            color: exportArea.pressed ? Theme.lerp(Theme.panel, "white", 0.1) : Theme.panel
            Accessible.role: Accessible.Button
            Accessible.name: exportLabel.text
            Accessible.onPressAction: exportMenu.popup(exportButton, 0, exportButton.height)
            Label {
                id: exportLabel
                objectName: "exportLogsLabel"
                anchors.centerIn: parent
                text: qsTr("Export")
                color: "white"
                font.pixelSize: 16
            }
            MouseArea {
                id: exportArea
                anchors.fill: parent
                onClicked: exportMenu.popup(exportButton, 0, exportButton.height)
            }
        }
        Menu {
            id: exportMenu
            objectName: "exportLogMenu"
            width: exportButton.width
            background: Rectangle { radius: 8; color: Theme.panel }
            component LogItem: MenuItem {
                id: logItem
                height: 48
                contentItem: Label {
                    text: logItem.text
                    color: "white"
                    font.pixelSize: 16
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { color: logItem.highlighted ? Theme.lerp(Theme.panel, "white", 0.1) : "transparent" }
            }
            LogItem {
                objectName: "exportLog"
                text: qsTr("Export log")
                onTriggered: Services.shareLogFile("corvanta.log")
            }
            LogItem {
                objectName: "exportPreviousLog"
                text: qsTr("Export previous log")
                onTriggered: Services.shareLogFile("corvanta_prev.log")
            }
        }
    }
}
