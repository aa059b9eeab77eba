// The transactions page: the whole history, newest first, one lazily made row per
// visible entry; a click opens the entry's pop-up. The first showing loads the history.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: page
    objectName: "DTxHistory"
    readonly property list<int> flexes: [183, 117, 210, 210, 102, 46]
    property bool errorShown: false

    StateScope { scope: StateScope.TransactionsLoad }
    // Right after the first showing, not while the page is being made.
    Timer { running: true; interval: 0; onTriggered: Transactions.historyShown() }

    DTxHistoryHeader {
        id: header
        flexes: page.flexes
        x: 32
        y: 12
        width: page.width - 64
    }

    Column {
        visible: list.count === 0
        x: 32
        y: header.y + header.height + 12
        width: page.width - 64
        spacing: 12
        Rectangle { width: parent.width; height: 1; color: Theme.outline }
        Label { anchors.left: parent.left; objectName: "noTransactions"; text: qsTr("No transactions"); color: "white"; font.pixelSize: 14 }
    }

    ListView {
        id: list
        // Back where the page was left (the position outlives the page).
        property bool restored: false
        onCountChanged: restore()
        Component.onCompleted: restore()
        function restore() {
            if (restored || count === 0)
                return
            restored = true
            // After the list has laid itself out (it starts at the top).
            restoreLater.start()
        }
        Component.onDestruction: if (restored) WalletScreens.keepScroll("transactions", contentY)
        Timer {
            id: restoreLater
            interval: 0
            // Rows are 42 high: the content is known before the rows are made.
            onTriggered: list.contentY = Math.min(WalletScreens.scrollOf("transactions"), Math.max(0, list.count * 42 - list.height))
        }
        objectName: "txList"
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: Transactions.history
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        delegate: Item {
            id: entry
            objectName: "txEntry"
            required property string id
            required property string statusText
            required property string sent
            required property string received
            required property bool isPeg
            width: ListView.view.width
            height: 42
            // Under the row: a click anywhere but on the link button opens the pop-up.
            MouseArea {
                objectName: "rowArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: DesktopDialog.showTx(entry.id, entry.isPeg)
            }
            Rectangle { x: 32; width: parent.width - 64; height: 1; color: Theme.outline }
            DTxHistoryRow {
                objectName: "txRow"
                flexes: page.flexes
                x: 32
                y: 1
                width: parent.width - 64
                height: 40
                // Re-read when the entry's texts change (a confirmation, an asset named).
                row: { entry.statusText; entry.sent; entry.received; return WalletScreens.txRow(entry.id) }
            }
        }
    }

    ProgressCircle {
        objectName: "historyBusy"
        anchors.centerIn: list
        width: 40
        height: 40
        running: Transactions.loadState === Transactions.LoadState.Loading
        visible: running
    }

    // A failed load: a notice for 3 seconds, once per change into the error state.
    Connections {
        target: Transactions
        function onLoadStateChanged() {
            if (Transactions.loadState === Transactions.LoadState.Error) {
                notice.text = qsTr("Error loading transactions: {}").replace("{}", Transactions.loadError)
                notice.visible = true
                noticeTimer.restart()
            }
        }
    }
    Rectangle {
        id: notice
        property alias text: noticeLabel.text
        objectName: "loadErrorNotice"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 64, noticeRow.implicitWidth + 32)
        height: 44
        radius: 6
        color: "#1E2A36"
        Row {
            id: noticeRow
            anchors.centerIn: parent
            spacing: 8
            ErrorIcon { anchors.verticalCenter: parent.verticalCenter }
            Label { id: noticeLabel; color: "white"; font.pixelSize: 14; anchors.verticalCenter: parent.verticalCenter }
        }
        TapHandler { onTapped: notice.visible = false }
        Timer { id: noticeTimer; interval: 3000; onTriggered: notice.visible = false }
    }
}
