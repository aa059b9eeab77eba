// The first-launch page's "Network" button (39 high, the network image and the text, in
// the outlined look): opens the network settings over every page, so a user behind a
// proxy or on other servers reaches them before any wallet exists.
import QtQuick
import QtQuick.Controls
import Corvanta.Kit
import Corvanta.Mobile

DHoverButton {
    id: button
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 39
    Accessible.name: qsTr("Network")
    onClicked: PhoneDialogs.show(PhoneDialogs.networkSettings)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: button.pressing ? Theme.withOpacity(Theme.accent, 0.15) : "transparent"
        border.width: 1
        border.color: Theme.accent
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        KitIcon { name: "network"; size: 24; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Label {
            text: qsTr("Network")
            color: "white"
            font.pixelSize: 16
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
