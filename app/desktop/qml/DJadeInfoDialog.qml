// What the Jade is waiting for while it works (connecting, the PIN, a signature, the
// blinding-key export) and, while an order's quote runs, the seconds it has left. The
// program opens it when the device leaves idle and closes it when it is idle again;
// nothing here closes it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State

Item {
    id: dialog
    objectName: "jadeInfoDialog"
    property int promptId: 0
    readonly property bool orderRunning: Quotes.previewTtlSeconds > 0

    function statusText(status) {
        switch (status) {
        case Jade.Status.SignMessage: return qsTr("Please sign to continue")
        case Jade.Status.SignSwapOutput: return qsTr("Create swap output")
        case Jade.Status.SignSwap: return qsTr("Sign swap transaction")
        case Jade.Status.SignOfflineSwap: return qsTr("Sign offline swap transaction")
        case Jade.Status.MasterBlindingKey: return qsTr("Please allow master blinding key export")
        case Jade.Status.SignTx: return qsTr("Please sign tx")
        case Jade.Status.AuthUser: return qsTr("Please enter PIN")
        case Jade.Status.ReadStatus: return qsTr("Connecting...")
        case Jade.Status.Idle: return qsTr("Idle")
        }
        return ""
    }

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }
    // Clicks beside the box go nowhere: the device decides when this closes.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.max(200, content.implicitWidth + 48)
        height: Math.min(124, Math.max(100, content.implicitHeight + 32))
        radius: 8
        color: Theme.dialogBackground
        border.color: "#00C5FF"
        border.width: 1

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 16
            JadeBusyCircle {
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                color: "white"
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Label {
                    anchors.left: parent.left
                    objectName: "jadeStatusText"
                    text: dialog.statusText(Jade.status)
                    color: "white"
                    font.pixelSize: 16
                }
                Item {
                    anchors.left: parent.left
                    visible: dialog.orderRunning
                    width: 120
                    height: ttl.implicitHeight
                    Label {
                        anchors.left: parent.left
                        text: qsTr("Time-to-live")
                        color: "#00C5FF"
                        font.pixelSize: 14
                    }
                    Label {
                        id: ttl
                        objectName: "jadeTtl"
                        anchors.right: parent.right
                        text: Quotes.previewSecondsLeft + " s."
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
