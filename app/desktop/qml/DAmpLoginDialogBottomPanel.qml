// The link bar at the bottom of an AMP login dialog: an optional lead text with its own
// link, then the service's web site.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: bar
    objectName: "ampLoginBottomPanel"
    property string leadText
    property string leadLinkText
    property string leadLink
    property string link
    property string linkLabel
    implicitHeight: 50
    radius: 8
    color: Qt.darker(Theme.dialogBackground, 1.25)

    // Square top corners: the bar closes the dialog's bottom only.
    Rectangle { width: parent.width; height: parent.radius; color: parent.color }

    component LinkText: Label {
        id: linkText
        property string url
        color: Theme.accent
        font.pixelSize: 13
        font.underline: linkArea.containsMouse
        MouseArea {
            id: linkArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: Services.openUrl(linkText.url)
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 6
        Label {
            visible: bar.leadText !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: bar.leadText
            color: "white"
            font.pixelSize: 13
        }
        LinkText {
            objectName: "ampLeadLink"
            visible: bar.leadLinkText !== ""
            anchors.verticalCenter: parent.verticalCenter
            url: bar.leadLink
            text: bar.leadLinkText
        }
        Item { width: bar.leadText !== "" ? 24 : 0; height: 1 }
        KitIcon { anchors.verticalCenter: parent.verticalCenter; name: "network"; size: 20; color: "white" }
        LinkText {
            objectName: "ampSiteLink"
            anchors.verticalCenter: parent.verticalCenter
            url: bar.link
            text: bar.linkLabel
        }
    }
}
