// One Jade found by the library: its port in a bordered card and, on the import page,
// REGISTER, which logs in with that device (enabled while no registration or server
// login runs).
import QtQuick
import QtQuick.Controls
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State

Rectangle {
    id: card
    property string jadeId
    property string port
    property bool showRegister: true

    width: 285
    height: content.implicitHeight + 64
    radius: 8
    color: "transparent"
    border.color: Theme.outline
    border.width: 1

    Column {
        id: content
        x: 32
        y: 32
        width: card.width - 64
        spacing: 0
        Label {
            anchors.left: parent.left
            text: qsTr("Details")
            color: Theme.accent
            font.pixelSize: 14
        }
        Item { width: 1; height: 6 }
        Item {
            // The details line: the name at the left, the value at the right end.
            width: parent.width
            height: portValue.implicitHeight + 12
            Label {
                anchors.left: parent.left
                y: 12
                // Shown as written.
                text: "Port"
                color: Theme.secondaryText
                font.pixelSize: 14
            }
            Label {
                id: portValue
                objectName: "jadePort"
                y: 12
                anchors.right: parent.right
                width: Math.min(implicitWidth, parent.width - 60)
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideMiddle
                text: card.port
                color: "white"
                font.pixelSize: 14
            }
        }
        Item { width: 1; height: 32; visible: card.showRegister }
        DCustomFilledBigButton {
            objectName: "jadeRegister"
            visible: card.showRegister
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(266, parent.width)
            height: 49
            enabled: Jade.registerEnabled
            text: qsTr("REGISTER")
            onClicked: Wallet.loginWithJade(card.jadeId)
        }
    }
}
