// A connected site's request: the connect question ("Allow") or the sign question
// ("Broadcast"). The close button and the system back reject it (the question is
// answered false and the request refused once); the accept control stays disabled
// while an acceptance runs, so a second tap sends nothing more.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect
import Corvanta.Desktop
import Corvanta.Mobile

PhonePopup {
    id: dialog
    objectName: "tolvaneDialog"
    property int promptId: 0
    property string reqId
    property string origin
    hideClose: false
    fullHeight: true
    onCloseRequested: Prompts.answer(dialog.promptId, false)

    function systemBack() { Prompts.answer(dialog.promptId, false) }

    // The request's row: its notification id and kind.
    property int notificationId: 0
    property int kind: Notifications.RequestKind.Connect
    property string networkFee
    readonly property bool isSign: kind === Notifications.RequestKind.Sign
    readonly property var acceptingIds: Notifications.acceptingReqIds
    readonly property bool accepting: acceptingIds.indexOf(dialog.reqId) >= 0
    // A request answered, expired or withdrawn elsewhere closes its dialog; nothing more
    // is sent for it.
    property int matches: 0
    function checkGone() {
        if (dialog.matches === 0)
            Prompts.answer(dialog.promptId, true)
    }
    Timer {
        id: goneCheck
        interval: 0
        onTriggered: dialog.checkGone()
    }
    Connections {
        target: Notifications
        function onRequestsChanged() { goneCheck.restart() }
    }
    Component.onCompleted: goneCheck.start()

    Repeater {
        model: Notifications.requests
        Item {
            id: row
            required property int id
            required property string reqId
            required property int kind
            required property string networkFee
            readonly property bool mine: reqId === dialog.reqId
            property bool counted: false
            function take() {
                if (mine !== counted) {
                    dialog.matches += mine ? 1 : -1
                    counted = mine
                }
                if (!mine)
                    return
                dialog.notificationId = id
                dialog.kind = kind
                dialog.networkFee = networkFee
            }
            onMineChanged: row.take()
            Component.onCompleted: row.take()
            Component.onDestruction: if (row.counted) dialog.matches -= 1
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        Label {
            anchors.left: parent.left
            objectName: "tolvaneTitle"
            text: dialog.kind === Notifications.RequestKind.Sign ? qsTr("Pendrel: Signature Required") : qsTr("Pendrel")
            color: "white"
            font.pixelSize: 18
            font.weight: Font.Medium
        }
        Label {
            visible: dialog.kind === Notifications.RequestKind.Connect
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Do you want to connect to this website?")
            color: "white"
            font.pixelSize: 16
        }
        // A sign request: the site, then what the transaction does to the wallet.
        Label {
            objectName: "tolvaneSignOrigin"
            visible: dialog.isSign
            width: parent.width
            elide: Text.ElideMiddle
            text: dialog.origin
            color: "white"
            font.pixelSize: 13
        }
        Column {
            visible: dialog.isSign
            width: parent.width
            spacing: 8
            DNotificationSignBalances {
                width: parent.width
                balances: dialog.isSign && dialog.notificationId !== 0 ? Notifications.signBalances(dialog.notificationId) : []
            }
            DNotificationsSignRecipients {
                width: parent.width
                recipients: dialog.isSign && dialog.notificationId !== 0 ? Notifications.signRecipients(dialog.notificationId) : []
            }
            DNotificationsNetworkFee {
                width: parent.width
                fee: dialog.isSign && dialog.notificationId !== 0 ? Notifications.networkFee(dialog.notificationId) : "0"
            }
        }
        Rectangle {
            visible: !dialog.isSign
            width: parent.width
            height: siteColumn.implicitHeight + 24
            radius: 8
            color: Theme.panel
            Column {
                id: siteColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                Item {
                    width: parent.width
                    height: 20
                    Label { anchors.left: parent.left; text: qsTr("Site:"); color: Theme.accent; font.pixelSize: 14 }
                    Label {
                        objectName: "tolvaneOrigin"
                        anchors.right: parent.right
                        width: parent.width - 80
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideMiddle
                        text: dialog.origin
                        color: "white"
                        font.pixelSize: 14
                    }
                }
                Item {
                    width: parent.width
                    height: 20
                    Label {
                        anchors.left: parent.left
                        text: dialog.kind === Notifications.RequestKind.Sign ? qsTr("Network fee:") : qsTr("Scope:")
                        color: Theme.accent
                        font.pixelSize: 14
                    }
                    Label {
                        anchors.right: parent.right
                        text: dialog.kind === Notifications.RequestKind.Sign ? dialog.networkFee : qsTr("read-only (watch-only)")
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }
        }
        Label {
            visible: dialog.kind === Notifications.RequestKind.Connect
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This site can see balances, assets, and history for the accounts you share. It can't spend or sign.")
            color: "white"
            font.pixelSize: 14
        }
        Label {
            visible: dialog.kind === Notifications.RequestKind.Connect
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: "<b>" + qsTr("Privacy note: ") + "</b>" + qsTr("Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.")
            color: "#c6e8fd"
            font.pixelSize: 13
        }
    }

    // The time the request has left, counted down once a second; nothing without one.
    readonly property int secondsLeft: { void Notifications.countdownTick; return dialog.notificationId === 0 ? -1 : Notifications.secondsLeft(dialog.notificationId) }

    bottomStrip: [
        Rectangle {
            objectName: "tolvaneOriginStrip"
            width: parent ? parent.width : 0
            height: 50
            color: "#0A3B5C"
            radius: 8
            Rectangle { width: parent.width; height: parent.radius; color: parent.color }
            Row {
                anchors.centerIn: parent
                spacing: 6
                width: Math.min(implicitWidth, parent.width - 32)
                KitIcon { name: "web_icon_transparent"; size: 20; color: "transparent"; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "tolvaneStripOrigin"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, dialog.width - 32 - 32 - 26)
                    elide: Text.ElideMiddle
                    text: dialog.origin
                    color: "white"
                    font.pixelSize: 14
                }
            }
        }
    ]

    footer: [
        Label {
            objectName: "tolvaneTtl"
            visible: dialog.secondsLeft >= 0
            width: parent ? parent.width : 0
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Time-to-live: %n seconds", "", Math.max(0, dialog.secondsLeft))
            color: "white"
            font.pixelSize: 13
        },
        CustomBigButton {
            objectName: "tolvaneAccept"
            width: parent ? parent.width : 0
            height: 54
            enabled: !dialog.accepting && dialog.notificationId !== 0
            backgroundColor: Theme.accent
            text: dialog.kind === Notifications.RequestKind.Sign ? qsTr("Broadcast") : qsTr("Allow")
            onClicked: Connect.accept(dialog.notificationId, dialog.reqId)
        }
    ]
}
