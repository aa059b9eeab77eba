// One Jade found: a wide button with its port; a tap logs in with it. Every device
// waits while a Jade login runs.
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Item {
    id: row
    property string jadeId
    property string port
    implicitHeight: 78 + 8

    CustomBigButton {
        objectName: "jadeDeviceButton"
        x: 16
        width: row.width - 32
        height: 78
        backgroundColor: "#135579"
        enabled: Jade.onboardingRegistration === Jade.Registration.Idle
        onClicked: Wallet.connectJade(row.jadeId)
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                sourceSize.width: 16
                sourceSize.height: 16
                source: "qrc:/assets/jade_connection_icon.svg"
            }
            Label {
                objectName: "jadeDevicePort"
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - 32 - 16 - 16 - 12 - 24 - 16 - 12
                elide: Text.ElideMiddle
                text: row.port
                color: "white"
                font: Theme.titleMedium.font
            }
        }
        Image {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize.width: 24
            sourceSize.height: 24
            source: "qrc:/assets/jade.svg"
        }
    }
}
