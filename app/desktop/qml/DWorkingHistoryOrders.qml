// The user's past orders and swaps, page by page: the first page when the table shows,
// the next one each time the list is scrolled to its very end. The pages live as long as
// the table: a table built again starts from the first page, so pages are never counted
// twice.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: table
    objectName: "dWorkingHistoryOrders"

    readonly property var weights: [184, 184, 184, 184, 184, 80]
    function cellWidth(i) { return (width - 16) * weights[i] / 1000 }
    readonly property int total: Number(Orders.historyTotal)
    readonly property bool moreToLoad: list.count > 0 && list.count < table.total

    StateScope { scope: StateScope.History }

    // The first page, once the table is built.
    Timer {
        interval: 0
        running: true
        onTriggered: Orders.requestHistory(0, 20)
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 8
        height: 43
        Repeater {
            model: [qsTr("Date"), qsTr("Type"), qsTr("Sent"), qsTr("Received"), qsTr("Status"), qsTr("Link")]
            Label {
                required property string modelData
                required property int index
                width: table.cellWidth(index)
                height: 43
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font: Theme.labelSmall.font
                color: Theme.secondaryText
            }
        }
    }
    Rectangle { y: 43; width: table.width; height: 1; color: Theme.outline }

    Label {
        objectName: "historyEmpty"
        visible: list.count === 0
        y: 44 + 63
        anchors.horizontalCenter: parent.horizontalCenter
        text: ClientState.serverConnected ? qsTr("No transactions history") : qsTr("Connecting ...")
        color: Theme.secondaryText
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "historyList"
        y: 44
        width: table.width
        height: table.height - y
        clip: true
        model: Orders.history
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        onContentYChanged: {
            if (count > 0 && atYEnd && count < table.total)
                Orders.requestMoreHistory()
        }
        // Room at the end for the progress entry while the server holds more.
        bottomMargin: table.moreToLoad ? 43 : 0
        // Each row shows the hover look of a borderless button; pressing it does nothing.
        delegate: DButton {
            id: row
            objectName: "historyOrder:" + row.index
            required property int index
            required property string date
            required property string tradeDirDescription
            required property string sentAssetId
            required property string sentAmountString
            required property string receivedAssetId
            required property string receivedAmountString
            required property string status
            required property string statusDescription
            required property string txId
            // Rows beyond the server's total (updates that arrived meanwhile) wait.
            visible: table.total === 0 || index < table.total
            width: list.width
            height: visible ? 43 : 0
            style: Theme.buttonWithoutBorderStyle
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            // Above the row's press area, so that the link button and the status tooltip
            // take the pointer.
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                z: 1001
                height: 43
                Label { objectName: "historyDate"; width: table.cellWidth(0); height: 43; verticalAlignment: Text.AlignVCenter; text: row.date; color: "white"; font: Theme.titleSmall.font }
                Label { objectName: "historyType"; width: table.cellWidth(1); height: 43; verticalAlignment: Text.AlignVCenter; text: row.tradeDirDescription; color: "white"; font: Theme.titleSmall.font }
                AssetCell { objectName: "historySent"; width: table.cellWidth(2); assetId: row.sentAssetId; text: row.sentAmountString }
                AssetCell { objectName: "historyReceived"; width: table.cellWidth(3); assetId: row.receivedAssetId; text: row.receivedAmountString }
                Label {
                    objectName: "historyStatus"
                    width: table.cellWidth(4); height: 43; verticalAlignment: Text.AlignVCenter
                    text: row.status; color: "white"; font: Theme.titleSmall.font
                    HoverHandler { id: statusHover }
                    HintToolTip { shown: statusHover.hovered && row.statusDescription !== ""; text: row.statusDescription }
                }
                Item {
                    width: table.cellWidth(5)
                    height: 43
                    DTxBlindedUrlIconButton {
                        objectName: "historyLink"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.txId !== ""
                        txid: row.txId
                        liquid: true
                        unblinded: false
                    }
                }
            }
        }
    }

    // The progress entry after the last row, in the room the list leaves at its end (a
    // list's own footer cannot be built from this file's bound components).
    Item {
        x: list.x
        y: list.y
        width: list.width
        height: list.height
        clip: true
        Item {
            objectName: "historyMoreEntry"
            visible: table.moreToLoad
            y: list.originY + list.contentHeight - list.contentY
            width: parent.width
            height: 43
            ProgressCircle {
                objectName: "historyMore"
                width: 32
                height: 32
                anchors.centerIn: parent
            }
        }
    }
}
