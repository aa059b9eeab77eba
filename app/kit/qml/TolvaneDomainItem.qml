// The row of one connected session: a divider, the site (a local program's with a
// computer icon and "[local]") and a button that ends the session; for a local program
// also "Autosign". Ticking it asks the user to authenticate first and stays unticked on
// a refusal; unticking asks nothing. The row stays until the library reports the
// session gone.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Connect

Column {
    id: row
    required property string sessionId
    required property string domain
    required property bool isLocal
    required property bool autosign
    objectName: "session:" + sessionId
    spacing: 2

    Item {
        width: row.width
        height: 3
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: "#2B6F95" }
    }
    Item {
        width: row.width
        height: 36
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - disconnect.width - 8
            spacing: 6
            KitIcon {
                visible: row.isLocal
                anchors.verticalCenter: parent.verticalCenter
                name: "computer"
                size: 14
                color: Theme.accent
            }
            MiddleEllipsisText {
                objectName: "sessionDomain"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (row.isLocal ? 14 + 6 + localMark.implicitWidth + 6 : 0))
                softWrap: false
                fullText: row.domain
                font: Theme.titleSmall.font
            }
            Label {
                id: localMark
                objectName: "sessionLocal"
                visible: row.isLocal
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("[local]")
                font: Theme.labelSmall.font
                color: Theme.accent
            }
        }
        DIconButton {
            id: disconnect
            objectName: "sessionDisconnect"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: "link_off"
            Accessible.name: qsTr("Disconnect")
            onClicked: Connect.disconnectSession(row.sessionId)
        }
    }
    CustomCheckBoxRow {
        objectName: "sessionAutosign"
        visible: row.isLocal
        checked: row.autosign
        text: qsTr("Autosign")
        onToggled: (checked) => Connect.setAutosign(row.sessionId, checked)
    }
}
