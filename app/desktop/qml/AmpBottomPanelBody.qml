// The link row of an AMP service's pop-up: an optional lead text, then the web icon and
// the service's site, underlined; a tap asks for an application other than the browser.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Item {
    id: body
    property string leadText
    property string link
    property string linkLabel
    implicitHeight: 50

    Row {
        anchors.centerIn: parent
        spacing: 0
        Label {
            visible: body.leadText !== ""
            anchors.verticalCenter: parent.verticalCenter
            // The gap before the icon, on the side the row goes on.
            leftPadding: LayoutMirroring.enabled ? 24 : 0
            rightPadding: LayoutMirroring.enabled ? 0 : 24
            text: body.leadText
            color: "white"
            font.pixelSize: 13
        }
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
