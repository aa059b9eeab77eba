// The card of a connected site's sign request: "Pendrel: Signature Required" and the
// site, the balance changes, the recipients, the network fee, the seconds left,
// "Cancel" and "Broadcast". A withdrawn request shows only its title, site and
// "Cancelled" until it leaves the list.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

NotificationCard {
    id: card
    look: Theme.notificationItemSignRequestStyle
    acceptText: qsTr("Broadcast")

    implicitHeight: canceled ? 110 : 475

    Column {
        id: body
        x: 12
        y: 14
        width: card.width - 24
        spacing: 8

        Label {
            anchors.left: parent.left
            objectName: "notificationTitle"
            text: qsTr("Pendrel: Signature Required")
            font: card.look.title.font
            color: "white"
        }
        MiddleEllipsisText {
            objectName: "notificationOrigin"
            width: body.width
            fullText: card.origin
            color: Theme.secondaryText
            font.pixelSize: 14
        }
        Rectangle { visible: card.canceled; width: body.width; height: 1; color: card.look.color }
        Label {
            objectName: "notificationCancelled"
            visible: card.canceled
            width: body.width
            horizontalAlignment: Text.AlignRight
            // Shown as the library's state name, untranslated.
            text: "Cancelled"
            font: card.look.texts[0].font
            color: card.look.texts[0].color
        }
        DNotificationSignBalances {
            visible: !card.canceled
            width: body.width
            balances: card.canceled ? [] : Notifications.signBalances(card.entryId)
        }
        DNotificationsSignRecipients {
            visible: !card.canceled
            width: body.width
            recipients: card.canceled ? [] : Notifications.signRecipients(card.entryId)
        }
        DNotificationsNetworkFee {
            visible: !card.canceled
            width: body.width
            fee: card.canceled ? "0" : Notifications.networkFee(card.entryId)
        }
    }
}
