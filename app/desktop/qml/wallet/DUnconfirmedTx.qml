// The home panel's "Unconfirmed transactions" tab: the latest update's transactions
// and the pegs still waiting for their payout, newest first.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Desktop

Item {
    id: tab
    objectName: "DUnconfirmedTx"
    readonly property list<int> flexes: [183, 97, 205, 205, 105, 46]

    DTxHistoryHeader {
        id: header
        flexes: tab.flexes
        x: 16
        width: tab.width - 32
        height: 43
    }
    Rectangle { id: line; anchors.top: header.bottom; width: tab.width; height: 1; color: Theme.outline }

    Label {
        objectName: "noUnconfirmed"
        visible: list.count === 0
        anchors.top: line.bottom
        anchors.topMargin: 63 - 43
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("No unconfirmed transactions")
        color: "white"
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "unconfirmedList"
        anchors.top: line.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: WalletScreens.unconfirmed
        boundsBehavior: Flickable.StopAtBounds
        delegate: DButton {
            id: entry
            required property txRow modelData
            objectName: "unconfirmedEntry"
            width: ListView.view.width
            height: 40
            style: Theme.buttonWithoutBorderStyle
            onClicked: DesktopDialog.showTx(entry.modelData.id, entry.modelData.isPeg)
            // Above the row's own press area, so that its link button takes its clicks.
            DTxHistoryRow {
                objectName: "unconfirmedRow"
                z: 1001
                x: 16
                width: parent.width - 32
                height: parent.height
                flexes: tab.flexes
                fontSize: 13
                row: entry.modelData
            }
        }
    }
}
