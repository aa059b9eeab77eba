// The settings' version header: a bordered panel with the logo at the left and, in the
// middle, "VERSION: {}" above the web site's host name, whose tap opens the site.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit

Rectangle {
    id: header
    implicitHeight: 72
    radius: 8
    color: "transparent"
    border.color: Theme.outline
    readonly property productLinks links: Services.productLinks
    Image {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        sourceSize.width: 32
        sourceSize.height: 32
        source: "qrc:/assets/logo.svg"
    }
    Column {
        anchors.centerIn: parent
        spacing: 4
        Label {
            objectName: "settingsVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("VERSION: {}").replace("{}", Qt.application.version)
            color: Theme.accent
            font.pixelSize: 14
            font.bold: true
        }
        DHoverButton {
            objectName: "settingsWebSite"
            anchors.horizontalCenter: parent.horizontalCenter
            width: site.implicitWidth
            height: site.implicitHeight
            Accessible.name: site.text
            onClicked: Services.openUrl(header.links.webSite)
            Label {
                id: site
                text: header.links.webSiteHost
                color: "white"
                font.pixelSize: 14
                font.underline: true
            }
        }
    }
}
