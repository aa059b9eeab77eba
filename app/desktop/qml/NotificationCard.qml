// The frame of a request's card in the notifications menu: the style's rounded panel
// and, while the request is open, its foot (the seconds left, "Cancel" and the
// acceptance) along the bottom. The card's own content lies above the foot.
import QtQuick
import Corvanta.Kit

Rectangle {
    id: card
    required property int entryId
    required property string reqId
    required property string origin
    required property bool canceled
    property notificationStyle look
    property alias acceptText: actions.acceptText

    radius: look.radius
    color: look.background

    NotificationCardActions {
        id: actions
        // Over the card's content, as if declared after it.
        z: 1
        visible: !card.canceled
        x: 12
        width: card.width - 24
        height: implicitHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        entryId: card.entryId
        reqId: card.reqId
    }
}
