// The tabbed panel under the assets of the home page and under the trading desk: the
// new-release notice while a newer desktop build is known, the unconfirmed transactions
// (not on the markets page), the working orders and the order history. A change in the
// number of tabs selects the first. The order tables are built when their tab shows
// and go when it is left, so showing the history again asks for its first page again.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

DBackgroundPanel {
    id: panel
    objectName: "DTxAndOrdersPanel"
    property bool withoutUnconfirmed: false
    /// The newer release ({version, changes}) while one is known and not answered.
    property var newRelease: null
    signal releaseAnswered(bool download)

    readonly property var tabs: {
        const list = []
        if (newRelease !== null)
            list.push("release")
        if (!withoutUnconfirmed)
            list.push("unconfirmed")
        list.push("orders", "history")
        return list
    }
    readonly property var titles: ({
        "release": qsTr("New app release"),
        "unconfirmed": qsTr("Unconfirmed transactions"),
        "orders": qsTr("Working orders"),
        "history": qsTr("Transactions")
    })
    property int current: 0
    onTabsChanged: current = 0
    implicitHeight: 6 + bar.height + 186

    // A refused edit of an order (from these tables or the book) is told while the
    // panel shows, on either page.
    EditOrderErrorListener {}

    // The titles scroll sideways when the panel is narrower than they are.
    Flickable {
        id: bar
        objectName: "tabBar"
        x: 16
        y: 6
        width: panel.width - 32
        height: 36
        contentWidth: titlesRow.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: titlesRow
            height: bar.height
            spacing: 24
            Repeater {
                model: panel.tabs
                Item {
                    id: tabButton
                    required property string modelData
                    required property int index
                    objectName: "tab:" + modelData
                    width: title.implicitWidth
                    height: bar.height
                    Label {
                        id: title
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.titles[tabButton.modelData]
                        color: panel.current === tabButton.index ? "white" : "#709EB9"
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                    Rectangle {
                        visible: panel.current === tabButton.index
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: panel.current = tabButton.index }
                }
            }
        }
    }

    Item {
        id: view
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        readonly property string tab: panel.tabs[panel.current] ?? ""
        DUnconfirmedTx {
            anchors.fill: parent
            visible: view.tab === "unconfirmed"
        }
        Flickable {
            visible: view.tab === "release"
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: releaseColumn.implicitHeight
            clip: true
            Column {
                id: releaseColumn
                width: parent.width
                spacing: 8
                Row {
                    anchors.left: parent.left
                    spacing: 12
                    Label {
                        objectName: "releaseText"
                        text: qsTr("New app version available: {}. Would you like to download it now?")
                              .replace("{}", panel.newRelease?.version ?? "")
                        color: "white"
                        font.pixelSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    DownloadNewReleaseButton { objectName: "releaseYes"; download: true; onClicked: panel.releaseAnswered(true) }
                    DownloadNewReleaseButton { objectName: "releaseNo"; download: false; onClicked: panel.releaseAnswered(false) }
                }
                Label {
                    visible: text !== ""
                    width: parent.width
                    text: panel.newRelease?.changes ?? ""
                    color: "#709EB9"
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                }
            }
        }
        Loader {
            objectName: "workingOrdersTab"
            anchors.fill: parent
            active: view.tab === "orders"
            // Loaded by file: Qt 6.4 makes no bound component of this file in a loader's context.
            source: Qt.resolvedUrl("../DWorkingOrders.qml")
        }
        Loader {
            objectName: "historyTab"
            anchors.fill: parent
            active: view.tab === "history"
            source: Qt.resolvedUrl("../DWorkingHistoryOrders.qml")
        }
    }
}
