// The tabbed panel under the assets: the new-release notice while a newer desktop
// build is known, the unconfirmed transactions (not on the markets page), working
// orders and the order history. A change in the number of tabs selects the first.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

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

    Row {
        id: bar
        x: 16
        y: 6
        height: 36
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
        Label {
            visible: view.tab === "orders" || view.tab === "history"
            anchors.centerIn: parent
            text: view.tab === "orders" ? qsTr("No working orders") : qsTr("No orders")
            color: "#709EB9"
            font.pixelSize: 14
        }
    }
}
