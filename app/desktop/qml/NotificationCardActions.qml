// The foot of an open request's card: the seconds left (only for a request with a
// lifetime; it stays at 0 until the request leaves the list) and the two answers,
// "Cancel" at the left and the acceptance at the right. The acceptance is disabled
// while it runs (the user authenticates meanwhile); a second press does nothing. It
// never takes the keyboard focus by itself; after an acceptance that the user started
// from the keyboard and that did not go through, the focus comes back to it.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Connect

FocusScope {
    id: actions
    required property int entryId
    required property string reqId
    property string acceptText
    implicitHeight: ttl.height + 12 + 34

    readonly property var accepting: Notifications.acceptingReqIds
    readonly property bool inFlight: accepting.indexOf(actions.reqId) >= 0
    // Read again on every tick of the shared countdown.
    readonly property int secondsLeft: Notifications.countdownTick >= 0 ? Notifications.secondsLeft(actions.entryId) : -1
    property bool refocus: false

    onInFlightChanged: {
        if (!inFlight && refocus) {
            refocus = false
            if (actions.activeFocus && accept.enabled)
                accept.forceActiveFocus()
        }
    }
    onReqIdChanged: {
        refocus = false
        actions.focus = false
    }

    Label {
        id: ttl
        objectName: "notificationTtl"
        width: actions.width
        height: actions.secondsLeft >= 0 ? implicitHeight : 0
        visible: actions.secondsLeft >= 0
        text: qsTr("Time-to-live: %n seconds", "", Math.max(0, actions.secondsLeft))
        color: Theme.secondaryText
        font.pixelSize: 12
    }
    DCustomButton {
        objectName: "notificationReject"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 160
        height: 34
        text: qsTr("Cancel")
        onClicked: Connect.reject(actions.entryId, actions.reqId)
    }
    DCustomButton {
        id: accept
        objectName: "notificationAccept"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 160
        height: 34
        filled: true
        text: actions.acceptText
        enabled: !actions.inFlight
        onClicked: {
            actions.refocus = accept.activeFocus
            Connect.accept(actions.entryId, actions.reqId)
        }
    }
}
