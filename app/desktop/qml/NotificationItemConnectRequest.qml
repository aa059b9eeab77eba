// The card of a site's connect request: the site and the read-only scope, what the
// site may see, the privacy note, the seconds left, "Cancel" and "Connect". A request
// the site withdrew shows "Cancelled" at half opacity until it leaves the list.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

NotificationCard {
    id: card
    look: Theme.notificationItemConnectRequestStyle
    acceptText: qsTr("Connect")

    implicitHeight: canceled ? 182 : 358
    opacity: canceled ? 0.5 : 1

    Column {
        id: body
        x: 12
        y: 14
        width: card.width - 24
        spacing: 10

        Label {
            anchors.left: parent.left
            objectName: "notificationTitle"
            text: qsTr("Connect request")
            font: card.look.title.font
            color: "white"
        }
        Rectangle { width: body.width; height: 1; color: card.look.color }
        Item {
            width: body.width
            height: siteValue.height
            Label {
                id: siteLabel
                anchors.left: parent.left
                text: qsTr("Site:")
                font: card.look.texts[0].font
                color: card.look.texts[0].color
            }
            MiddleEllipsisText {
                id: siteValue
                objectName: "notificationOrigin"
                anchors.right: parent.right
                width: Math.min(implicitWidth, body.width - siteLabel.width - 12)
                horizontalAlignment: Text.AlignRight
                fullText: card.origin
                font: card.look.texts[1].font
            }
        }
        Item {
            width: body.width
            height: scopeLabel.height
            Label {
                id: scopeLabel
                anchors.left: parent.left
                text: qsTr("Scope:")
                font: card.look.texts[0].font
                color: card.look.texts[0].color
            }
            Label {
                anchors.right: parent.right
                text: qsTr("read-only (watch-only)")
                font: card.look.texts[1].font
                color: "white"
            }
        }
        Rectangle { width: body.width; height: 1; color: card.look.color }
        Label {
            objectName: "notificationCancelled"
            visible: card.canceled
            width: body.width
            horizontalAlignment: Text.AlignRight
            // Shown as the library's state name, untranslated.
            text: "Cancelled"
            font: card.look.texts[5].font
            color: card.look.texts[5].color
        }
        Label {
            visible: !card.canceled
            width: body.width
            wrapMode: Text.WordWrap
            text: qsTr("This site can see balances, assets, and history for the accounts you share. It can't spend or sign.")
            font: card.look.texts[2].font
            color: "white"
        }
        Label {
            visible: !card.canceled
            width: body.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: "<b>" + qsTr("Privacy note: ") + "</b>"
                  + qsTr("Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.")
            font: card.look.texts[4].font
            color: card.look.texts[4].color
        }
    }
}
