// The CSV export: loads the whole history, says how many transactions there are and
// writes them where the user chooses; a successful save closes it, a cancelled or
// failed one says why.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Core

DPopupWithClose {
    id: popup
    objectName: "DExportCsvPopup"
    signal closed(var result)
    panelWidth: 580
    panelHeight: 230
    onCloseRequested: closed(undefined)
    property bool saving: false

    Timer { running: true; interval: 0; onTriggered: Transactions.exportOpened() }
    Connections {
        target: Transactions
        function onCsvStateChanged() {
            if (popup.saving && Transactions.csvState === Transactions.CsvState.Success)
                popup.closed(undefined)
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 40
        width: 500
        spacing: 16
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Export CSV")
            color: "white"
            font.pixelSize: 22
            font.weight: Font.Medium
        }
        Label {
            objectName: "exportStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Transactions.exportState === Transactions.ExportState.Loaded
                  ? qsTr("Transactions loaded: {}").replace("{}", Transactions.historyCount)
                  : Transactions.exportState === Transactions.ExportState.Error
                    ? qsTr("Error loading transactions: {}").replace("{}", Transactions.loadError)
                    : qsTr("Loading transactions...")
            color: "white"
            font.pixelSize: 14
        }
        Label {
            objectName: "exportFailed"
            visible: popup.saving && Transactions.csvState === Transactions.CsvState.Error
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: Transactions.csvError
            color: Theme.error
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        ProgressBar {
            visible: Transactions.exportState !== Transactions.ExportState.Loaded
                     && Transactions.exportState !== Transactions.ExportState.Error
            indeterminate: true
            width: parent.width
            Accessible.name: qsTr("Loading transactions indicator")
        }
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 230 - 40 - 44
        spacing: 10
        DCustomButton {
            id: exportButton
            objectName: "exportButton"
            width: 245
            height: 44
            filled: true
            Accessible.name: qsTr("Export")
            Row {
                anchors.centerIn: parent
                spacing: 16
                KitIcon {
                    name: "export"
                    size: 18
                    color: exportButton.enabled ? "white" : Theme.disabledForeground
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: qsTr("Export")
                    color: exportButton.foreground
                    font: exportButton.look.font
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            enabled: Transactions.exportState === Transactions.ExportState.Loaded
                     && Transactions.csvState !== Transactions.CsvState.Loading
            onClicked: {
                popup.saving = true
                Wallet.exportCsv()
            }
        }
        DCustomButton {
            width: 245
            height: 44
            text: qsTr("Close")
            onClicked: popup.closed(undefined)
        }
    }
}
