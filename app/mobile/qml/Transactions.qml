// The wallet's history, newest first: a date above the first card of each local day,
// one card per entry (a tap opens its details); ten placeholder cards while it is
// empty and a spinner over them while it loads. The top bar holds the export.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffold {
    id: page
    objectName: "transactions"
    Component.onCompleted: Transactions.historyShown()

    CustomAppBar {
        id: bar
        width: parent.width
        title: qsTr("Transactions")
        onBackRequested: Wallet.goBack()
    }

    CsvExportButton {
        objectName: "exportCsv"
        z: 2
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: bar.verticalCenter
    }

    ListView {
        id: list
        objectName: "txList"
        y: bar.height
        x: 16
        width: parent.width - 32
        height: parent.height - y
        clip: true
        visible: count > 0
        model: Transactions.history
        boundsBehavior: Flickable.DragOverBounds
        delegate: Column {
            id: row
            required property string id
            required property int kind
            required property string icon
            required property string typeName
            required property string statusText
            required property bool done
            required property bool showDate
            required property string createdAt
            required property string date
            required property string fromAction
            required property string toAction
            required property string sent
            required property string received
            required property string swapSent
            required property string swapReceived
            required property bool sentMultiple
            required property bool receivedMultiple
            required property string pegAmount
            required property string pegAddress
            objectName: "txRow_" + id
            width: list.width

            // The local day, as the language writes it ("Jan 5, 2024").
            Item {
                visible: row.showDate
                width: parent.width
                height: visible ? dateText.implicitHeight + 8 : 0
                Label {
                    id: dateText
                    objectName: "txItemDate"
                    anchors.left: parent.left
                    text: row.date
                    color: "white"
                    font.pixelSize: 14
                }
            }
            Rectangle {
                id: card
                width: parent.width
                height: content.implicitHeight
                radius: 6
                color: tap.pressed ? Qt.darker("#156591", 1.1) : "#156591"
                signal clicked()
                onClicked: Wallet.openTxDetails(row.id)
                Accessible.role: Accessible.Button
                Accessible.name: row.typeName + " " + row.statusText
                Accessible.onPressAction: card.clicked()
                TxItemTransaction {
                    id: content
                    width: parent.width
                    kind: row.kind
                    icon: row.icon
                    typeName: row.typeName
                    statusText: row.statusText
                    done: row.done
                    fromAction: row.fromAction
                    toAction: row.toAction
                    sent: row.sent
                    received: row.received
                    swapSent: row.swapSent
                    swapReceived: row.swapReceived
                    sentMultiple: row.sentMultiple
                    receivedMultiple: row.receivedMultiple
                    pegAmount: row.pegAmount
                    pegAddress: row.pegAddress
                }
                TapHandler {
                    id: tap
                    onTapped: card.clicked()
                }
            }
            Item { width: 1; height: 8 }
        }
    }

    // Nothing yet: placeholder cards.
    Flickable {
        objectName: "emptyTxList"
        visible: list.count === 0
        y: bar.height
        x: 16
        width: parent.width - 32
        height: parent.height - y
        contentHeight: placeholders.implicitHeight
        clip: true
        Column {
            id: placeholders
            width: parent.width
            spacing: 8
            Repeater {
                model: 10
                EmptyTxListItem {
                    required property int index
                    objectName: "emptyTxCard" + index
                    width: placeholders.width
                }
            }
        }
    }

    BusyIndicator {
        objectName: "txLoading"
        anchors.centerIn: parent
        width: 40
        height: 40
        running: Transactions.loadState === Transactions.LoadState.Loading
        visible: running
        palette.dark: "white"
    }
}
