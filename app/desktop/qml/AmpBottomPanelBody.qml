// The link row of an AMP service's pop-up: the web icon and the service's site,
// underlined; a tap asks for an application other than the browser.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: body
    property string link
    property string linkLabel
    implicitHeight: 50

    Row {
        anchors.centerIn: parent
        spacing: 0
        KitIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "web_icon_transparent"
            size: 20
            color: "white"
        }
        Item { width: 6; height: 1 }
        Label {
            objectName: "ampBottomLink"
            anchors.verticalCenter: parent.verticalCenter
            text: body.linkLabel
            color: Theme.accent
            font.pixelSize: 13
            font.underline: true
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Services.openUrl(body.link, Services.ExternalApplication)
            }
        }
    }
}
