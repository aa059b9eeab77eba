// The wallet's history, newest first, under day headings; a tap opens the entry's
// details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "transactions"
    withBackground: true
    Component.onCompleted: {
        Transactions.historyShown()
        // The export offers the whole history only: it waits for that load.
        Transactions.exportOpened()
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Transactions")
        onBackRequested: Wallet.goBack()
    }
    CustomBackButton {
        objectName: "exportCsv"
        anchors.right: parent.right
        anchors.verticalCenter: bar.verticalCenter
        icon: "settings_export"
        Accessible.name: qsTr("Export")
        enabled: Transactions.exportState === Transactions.ExportState.Loaded
        onClicked: Wallet.shareCsvHistory()
    }

    ListView {
        id: list
        objectName: "txList"
        y: bar.height
        width: parent.width
        height: parent.height - y
        clip: true
        model: Transactions.history
        delegate: Rectangle {
            id: row
            required property string id
            required property string typeName
            required property string dateTime
            required property string sent
            required property string received
            required property int kind
            required property string statusText
            required property bool showDate
            objectName: "txRow_" + id
            width: list.width
            height: 64 + (showDate ? 32 : 0)
            color: tap.pressed ? Theme.panel : "transparent"
            // The day's heading above its first entry.
            Label {
                visible: row.showDate
                x: 16
                height: 32
                verticalAlignment: Text.AlignBottom
                bottomPadding: 4
                text: row.dateTime.split(" at ")[0]
                color: Theme.secondaryText
                font.pixelSize: 14
            }
            Column {
                x: 16
                y: (row.showDate ? 32 : 0) + (64 - height) / 2
                width: parent.width / 2 - 16
                Label {
                    objectName: "typeName"
                    text: row.typeName
                    color: "white"
                    font.pixelSize: 16
                }
                Label {
                    text: row.statusText !== "" ? row.statusText : row.dateTime
                    color: Theme.secondaryText
                    font.pixelSize: 12
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: (row.showDate ? 32 : 0) + (64 - height) / 2
                Label {
                    objectName: "receivedText"
                    anchors.right: parent.right
                    // A payment out has nothing received to show, a receipt nothing sent.
                    visible: row.received !== "" && row.kind !== TransactionList.Kind.Sent
                    text: row.received
                    color: row.received.indexOf("+") >= 0 ? Theme.buy : "white"
                    font.pixelSize: 15
                }
                Label {
                    objectName: "sentText"
                    anchors.right: parent.right
                    visible: row.sent !== "" && row.kind !== TransactionList.Kind.Received
                    text: row.sent
                    color: row.sent.indexOf("+") >= 0 ? Theme.buy : "white"
                    font.pixelSize: 15
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.outline
            }
            TapHandler {
                id: tap
                onTapped: Wallet.openTxDetails(row.id)
            }
        }
        Label {
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTr("No transactions")
            color: Theme.secondaryText
            font.pixelSize: 16
        }
    }
}
