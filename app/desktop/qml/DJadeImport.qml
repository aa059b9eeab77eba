// The Jade import page ("/jadeImport"): the ports are searched every second while no
// device is listed; each device found gets a card whose REGISTER logs in with it. What
// follows the login (the device's dialogs, the main page or the error) belongs to the
// login flow.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

CorvantaScaffoldPage {
    id: page
    objectName: "jadeImport"
    onEscapePressed: Wallet.goBack()

    JadeRescanListener {
        active: !waiting.available
    }

    component TextIconButton: DHoverButton {
        id: button
        property string icon
        property string text
        height: 40
        width: row.implicitWidth
        cursorShape: Qt.PointingHandCursor
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            opacity: button.pressing ? 0.6 : button.hovering ? 0.8 : 1
            KitIcon { anchors.verticalCenter: parent.verticalCenter; name: button.icon; size: 16; color: "white" }
            Label { anchors.verticalCenter: parent.verticalCenter; text: button.text; color: "white"; font.pixelSize: 16 }
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: 24

        TextIconButton {
            anchors.left: parent.left
            objectName: "jadeBack"
            icon: "arrow_back3"
            text: qsTr("Back")
            onClicked: Wallet.goBack()
        }
        Row {
            anchors.right: parent.right
            spacing: 12
            TextIconButton {
                objectName: "jadeGuide"
                icon: "help"
                text: qsTr("Quick start guide")
                onClicked: Services.openUrl(Jade.guideUrl)
            }
            TextIconButton {
                objectName: "jadeShop"
                icon: "jade"
                text: qsTr("Get Jade")
                onClicked: Services.openUrl(Jade.shopUrl)
            }
        }

        Flickable {
            id: scroller
            objectName: "jadeImportScroll"
            anchors.fill: parent
            anchors.topMargin: 40
            contentWidth: width
            contentHeight: waiting.y + waiting.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            JadeWaiting {
                id: waiting
                y: Math.max(24, Math.min(100, (scroller.height - implicitHeight) / 2))
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(scroller.width, 520)
                showRegister: true
            }
        }
    }
}
